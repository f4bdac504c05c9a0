#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

// Voices of the sound device. An AudioSource owns one voice at a time.
class IAudioOutput {
  public:
    virtual ~IAudioOutput() = default;

    // Starts the clip from its beginning on a new voice and returns the voice id (0 = none).
    virtual std::uint32_t Play(const std::shared_ptr<const AudioClip>& clip, float volume,
                               bool loop) = 0;
    virtual void Pause(std::uint32_t voice) = 0;
    virtual void Resume(std::uint32_t voice) = 0;
    virtual void Stop(std::uint32_t voice) = 0;
    virtual void SetVolume(std::uint32_t voice, float volume) = 0;
};

}  // namespace engine
