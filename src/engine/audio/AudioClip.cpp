/*
 * Renders a list of tones into one mono buffer on the first request and hands out that same buffer
 * afterwards. Each tone's wave is shaped by its fades and added to what is already there, and the
 * sum is clamped at the end.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<Tone> tones, float length)
    : name_(std::move(name)), tones_(std::move(tones)), length_(length) {
    // The given length can only grow: 0 with a tone from 0.1 lasting 0.2 becomes 0.3.
    for (const Tone& t : tones_) {
        length_ = std::max(length_, t.start + t.duration);
    }
}

namespace {
float Oscillator(Tone::Wave wave, double phase, std::minstd_rand& noise) {
    switch (wave) {
        case Tone::Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        // Starts at -1, reaches 1 at half a cycle and falls back; phase 0.25 gives 0.
        case Tone::Wave::Triangle: {
            const double f = phase - std::floor(phase);
            return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
        }
        case Tone::Wave::Square:
            return phase - std::floor(phase) < 0.5 ? 0.6F : -0.6F;
        case Tone::Wave::Noise:
            return std::uniform_real_distribution<float>(-1.0F, 1.0F)(noise);
    }
    return 0.0F;
}
}  // namespace

const std::vector<float>& AudioClip::Samples() const {
    // A flag, not a test for an empty buffer, because a clip of length 0 has no samples even when
    // made.
    if (synthesized_) {
        return samples_;
    }
    synthesized_ = true;
    const auto total = static_cast<std::size_t>(std::ceil(length_ * kSampleRate));
    samples_.assign(total, 0.0F);
    // All noise tones draw from this one generator in turn, so reordering them changes their
    // samples.
    std::minstd_rand noise(7);  // fixed: the same clip sounds the same every run
    for (const Tone& t : tones_) {
        const auto first = static_cast<std::size_t>(t.start * kSampleRate);
        const auto count = static_cast<std::size_t>(t.duration * kSampleRate);
        for (std::size_t i = 0; i < count && first + i < total; ++i) {
            const double at = static_cast<double>(i) / kSampleRate;
            const double left = t.duration - at;
            float envelope = 1.0F;
            if (t.attack > 0 && at < t.attack) {
                envelope = static_cast<float>(at / t.attack);
            }
            // The lower of the two fades wins. A tone of 0.04 s with attack 0.005 and release 0.05
            // thus peaks at about 0.73 of its gain.
            if (t.release > 0 && left < t.release) {
                envelope = std::min(envelope, static_cast<float>(left / t.release));
            }
            samples_[first + i] += t.gain * envelope * Oscillator(t.wave, at * t.frequency, noise);
        }
    }
    // Overlapping tones may add up past full scale: two peaks of 0.8 make 1.6, cut to 1.
    for (float& s : samples_) {
        s = std::clamp(s, -1.0F, 1.0F);
    }
    return samples_;
}

}  // namespace engine
