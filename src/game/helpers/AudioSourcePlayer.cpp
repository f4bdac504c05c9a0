#include "game/helpers/AudioSourcePlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace numbers {

void AudioSourcePlayer::Awake() {
    _source = GetComponent<engine::AudioSource>();
    if (_source == nullptr) {
        engine::Debug::LogWarning("AudioSourcePlayer on \"" + gameObject().name() +
                                  "\" has no audio source");
    }
    // Read once here and on each change, not at every clip: a stored value the game cannot use
    // is reported once, not with every tap.
    if (gameObject().world().services().store != nullptr) {
        soundOn_ = PlayerSettings::Sound();
        musicOn_ = PlayerSettings::Music();
    }
    settings_ = std::make_unique<PlayerSettings::Listener>([this] { FollowSettings(); });
}

void AudioSourcePlayer::OnDestroy() {
    settings_.reset();
}

void AudioSourcePlayer::FollowSettings() {
    const bool was = Audible();
    soundOn_ = PlayerSettings::Sound();
    musicOn_ = PlayerSettings::Music();
    if (_source == nullptr || was == Audible()) {
        return;
    }
    if (!Audible()) {
        _source->Stop();
    } else if (_source->loop && _source->clip) {
        _source->Play();  // a one-shot that was muted is over; a loop goes on from its start
    }
}

void AudioSourcePlayer::PlayClip(const AudioData& data) {
    if (_source == nullptr) {
        return;
    }
    _source->clip = data.clip;
    _source->volume = data.volume;
    _source->loop = data.loop;
    if (Audible()) {
        _source->Play();
    } else {
        _source->Stop();
    }
}

void AudioSourcePlayer::OnPause() {
    if (_source != nullptr) {
        _source->Pause();
    }
}

void AudioSourcePlayer::OnReturn() {
    if (_source != nullptr) {
        _source->Stop();
    }
}

}  // namespace numbers
