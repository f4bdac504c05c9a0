/*
 * Drives one voice on the sound device and keeps its own play state beside it, timed by the
 * unscaled clock. Because the state does not depend on the device, a world without sound still
 * reports clips as playing and finishing. Voice 0 means there is nothing on the device to control.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/World.h"
#include "engine/platform/IAudioOutput.h"

namespace engine {

namespace {
IAudioOutput* Output(const Component& c) {
    return c.gameObject().world().services().audio;
}
}  // namespace

double AudioSource::Now() const {
    return gameObject().world().time().unscaledTime();
}

void AudioSource::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Play() {
    // Before the clip test, so playing with no clip still silences the old voice.
    Stop();
    if (!clip) {
        return;
    }
    if (IAudioOutput* out = Output(*this)) {
        voice_ = out->Play(clip, volume, loop);
    }
    state_ = State::Playing;
    startedAt_ = Now();
}

void AudioSource::Pause() {
    // A clip that has run out keeps the state Playing, so the clock is asked too; pausing it then
    // does nothing.
    if (state_ != State::Playing || !isPlaying()) {
        return;
    }
    if (IAudioOutput* out = Output(*this); out != nullptr && voice_ != 0) {
        out->Pause(voice_);
    }
    state_ = State::Paused;
    pausedAt_ = Now();
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) {
        return;
    }
    if (IAudioOutput* out = Output(*this); out != nullptr && voice_ != 0) {
        out->Resume(voice_);
    }
    state_ = State::Playing;
    // Leaves the pause out of the elapsed time: started at 10, paused at 12 and resumed at 15
    // gives 13, so 2 seconds have played.
    startedAt_ += Now() - pausedAt_;
}

void AudioSource::Stop() {
    if (state_ == State::Stopped) {
        return;
    }
    if (IAudioOutput* out = Output(*this); out != nullptr && voice_ != 0) {
        out->Stop(voice_);
    }
    voice_ = 0;
    state_ = State::Stopped;
}

bool AudioSource::isPlaying() const {
    if (state_ != State::Playing || !clip) {
        return false;
    }
    return loop || Now() - startedAt_ < clip->length();
}

void AudioSource::SetVolume(float value) {
    // Kept for the next Play as well. Setting the field directly does not reach a voice that is
    // already sounding.
    volume = value;
    if (IAudioOutput* out = Output(*this); out != nullptr && voice_ != 0) {
        out->SetVolume(voice_, value);
    }
}

}  // namespace engine
