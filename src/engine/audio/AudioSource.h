#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time on the world's sound device (if it has one). A clip that does not
// loop stops by itself once its length has played, on the real clock.
class AudioSource final : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0F;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;
    bool isPaused() const { return state_ == State::Paused; }
    void SetVolume(float value);

    void Awake() override;
    void OnDestroy() override;

  private:
    enum class State { Stopped, Playing, Paused };
    double Now() const;

    State state_ = State::Stopped;
    std::uint32_t voice_ = 0;
    double startedAt_ = 0.0;  // unscaled seconds; moved forward by pauses
    double pausedAt_ = 0.0;
};

}  // namespace engine
