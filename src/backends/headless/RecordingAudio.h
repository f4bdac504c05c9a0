#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/IAudioOutput.h"

namespace backends {

// A sound device without a speaker: remembers what was played, in order.
class RecordingAudio final : public engine::IAudioOutput {
  public:
    struct Voice {
        std::string clip;
        float volume = 1.0F;
        bool loop = false;
        bool paused = false;
    };

    std::uint32_t Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume,
                       bool loop) override;
    void Pause(std::uint32_t voice) override;
    void Resume(std::uint32_t voice) override;
    void Stop(std::uint32_t voice) override;
    void SetVolume(std::uint32_t voice, float volume) override;

    // Clip names in the order they were started.
    const std::vector<std::string>& played() const { return played_; }
    const std::map<std::uint32_t, Voice>& voices() const { return voices_; }

  private:
    std::vector<std::string> played_;
    std::map<std::uint32_t, Voice> voices_;
    std::uint32_t next_ = 1;
};

}  // namespace backends
