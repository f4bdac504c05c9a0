#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/scriptables/AudioFilesSO.h"

namespace numbers {

// Plays entries of the sound table on the audio source of its own object.
class AudioSourcePlayer final : public engine::Component {
  public:
    void Awake() override;

    // A new clip replaces whatever was playing.
    void PlayClip(const AudioData& data);
    void OnPause();
    void OnReturn();

    engine::AudioSource* source() const { return _source.Get(); }

  private:
    engine::Ref<engine::AudioSource> _source;
};

}  // namespace numbers
