#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// One note of a synthesized clip.
struct Tone {
    enum class Wave { Sine, Triangle, Square, Noise };
    float frequency = 440.0F;  // Hz
    float start = 0.0F;        // seconds from the clip's start
    float duration = 0.1F;     // seconds
    float gain = 0.5F;         // 0..1
    Wave wave = Wave::Sine;
    float attack = 0.005F;  // seconds of fade-in
    float release = 0.05F;  // seconds of fade-out, inside the duration
};

// A sound. Ours are synthesized from a list of tones, so the assets stay small and the samples
// are made only when a sound device asks for them.
class AudioClip final : public Object {
  public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<Tone> tones, float length = 0.0F);

    const std::string& name() const { return name_; }
    // Seconds; at least the end of the last tone.
    float length() const { return length_; }
    const std::vector<Tone>& tones() const { return tones_; }

    // Mono float samples at kSampleRate, made on first use.
    const std::vector<float>& Samples() const;

  private:
    std::string name_;
    std::vector<Tone> tones_;
    float length_;
    mutable std::vector<float> samples_;
    mutable bool synthesized_ = false;
};

}  // namespace engine
