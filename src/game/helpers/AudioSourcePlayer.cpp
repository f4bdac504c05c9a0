#include "game/helpers/AudioSourcePlayer.h"

#include "engine/core/Log.h"

namespace numbers {

void AudioSourcePlayer::Awake() {
    _source = GetComponent<engine::AudioSource>();
    if (_source == nullptr) {
        engine::Debug::LogWarning("AudioSourcePlayer on \"" + gameObject().name() +
                                  "\" has no audio source");
    }
}

void AudioSourcePlayer::PlayClip(const AudioData& data) {
    if (_source == nullptr) {
        return;
    }
    _source->clip = data.clip;
    _source->volume = data.volume;
    _source->loop = data.loop;
    _source->Play();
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
