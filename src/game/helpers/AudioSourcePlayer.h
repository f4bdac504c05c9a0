#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/PlayerSettings.h"
#include "game/scriptables/AudioFilesSO.h"

namespace numbers {

// Plays entries of the sound table on the audio source of its own object, unless the player
// turned its kind of sound off: then it stays quiet, and a looping clip it was given (the music)
// starts again once its kind is back on.
class AudioSourcePlayer final : public engine::Component {
  public:
    enum class Channel { Sound, Music };
    Channel channel = Channel::Sound;

    void Awake() override;
    void OnDestroy() override;

    // A new clip replaces whatever was playing.
    void PlayClip(const AudioData& data);
    void OnPause();
    void OnReturn();
    // The player's settings let this player be heard now.
    bool Audible() const { return channel == Channel::Music ? musicOn_ : soundOn_; }

    engine::AudioSource* source() const { return _source.Get(); }

  private:
    void FollowSettings();

    engine::Ref<engine::AudioSource> _source;
    std::unique_ptr<PlayerSettings::Listener> settings_;
    bool soundOn_ = true;
    bool musicOn_ = true;
};

}  // namespace numbers
