/*
 * Checks the conversion of float samples to signed 16-bit ones, first on hand-picked values and
 * then on a generated tone. ToPcm16 returns one output sample for each input sample, in the same
 * order.
 */
#include "backends/sdl/Pcm16.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

using backends::sdl::ToPcm16;

TEST(Pcm16, ScalesRoundsAndClipsInsteadOfWrapping) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> in{0.0F, 1.0F, -1.0F, 0.5F, -0.25F, 1.5F, -7.0F, nan, 1e-6F};
    // Full scale is 32767 both ways, so -1 gives -32767; 0.5 is 16383.5 and rounds away from zero
    // to 16384, and NaN becomes silence.
    const std::vector<std::int16_t> want{0, 32767, -32767, 16384, -8192, 32767, -32767, 0, 0};
    EXPECT_EQ(ToPcm16(in), want);
}

TEST(Pcm16, AClipKeepsItsLengthAndShape) {
    const engine::AudioClip clip("beep", {engine::Tone{440.0F, 0.0F, 0.25F, 0.5F}});
    const std::vector<float>& samples = clip.Samples();
    const std::vector<std::int16_t> pcm = ToPcm16(samples);
    ASSERT_EQ(pcm.size(), samples.size());
    EXPECT_NEAR(static_cast<double>(pcm.size()), 0.25 * engine::AudioClip::kSampleRate, 2.0);
    for (std::size_t i = 0; i < pcm.size(); i += 97) {
        // Rounding costs at most half a step, so one whole step leaves room for float error.
        EXPECT_NEAR(pcm[i] / 32767.0, samples[i], 1.0 / 32767.0) << i;
    }
}

}  // namespace
