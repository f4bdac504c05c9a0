#pragma once

#include <cstdint>

#include "backends/headless/RecordingAudio.h"
#include "engine/platform/IAudioOutput.h"

namespace backends::web {

// The game's sounds through the page's WebAudio. Every clip is also recorded, as headless runs
// record it, so the automation protocol's state lists the sounds played in the page too. The
// page holds the voices back until the player's first touch, as browsers ask.
class WebAudio final : public engine::IAudioOutput {
  public:
    // The recorder is the headless host's, made after this: until it is given, nothing is
    // recorded.
    void RecordInto(RecordingAudio* recorder) { recorder_ = recorder; }

    std::uint32_t Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume,
                       bool loop) override;
    void Pause(std::uint32_t voice) override;
    void Resume(std::uint32_t voice) override;
    void Stop(std::uint32_t voice) override;
    void SetVolume(std::uint32_t voice, float volume) override;

  private:
    RecordingAudio own_;  // voices' ids before the host's recorder is given
    RecordingAudio* recorder_ = nullptr;
};

}  // namespace backends::web
