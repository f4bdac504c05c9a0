#include "backends/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "OffscreenPlatform.h"
#include "engine/audio/AudioClip.h"

namespace {

using backends::sdl::SdlAudio;
using namespace std::chrono_literals;

std::shared_ptr<const engine::AudioClip> Clip(const char* name, float seconds) {
    return std::make_shared<engine::AudioClip>(name,
                                               std::vector{engine::Tone{440.0F, 0.0F, seconds}});
}

// The real mixer on SDL's dummy device, which plays into nothing at the real pace.
class SdlAudioVoices : public testing_support::OffscreenTest {
  protected:
    void SetUp() override {
        auto options = Options();
        options.audio = true;
        options.audioDriver = "dummy";
        Open(options);
        if (platform != nullptr) {
            audio = dynamic_cast<SdlAudio*>(platform->audio());
            ASSERT_NE(audio, nullptr);
        }
    }

    // The mixer plays on its own thread at the real pace, which a busy machine slows down: the
    // tests wait for what the mixer did, and the bound only stops a voice that never ends.
    bool WaitUntilSilent(std::uint32_t voice) {
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        while (audio->IsPlaying(voice) && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(5ms);
        }
        return !audio->IsPlaying(voice);
    }

    SdlAudio* audio = nullptr;
};

TEST_F(SdlAudioVoices, VoicesLoopPauseAndStopOnTheirOwn) {
    const auto music = Clip("music", 0.2F);
    const auto once = Clip("once", 0.2F);
    const auto tap = Clip("tap", 120.0F);  // sounds for the whole test, however slow it runs
    const std::uint32_t a = audio->Play(music, 0.5F, true);
    const std::uint32_t b = audio->Play(tap, 1.0F, false);
    const std::uint32_t c = audio->Play(once, 1.0F, false);
    ASSERT_NE(a, 0U);
    ASSERT_NE(b, 0U);
    EXPECT_NE(a, b);
    // The same length played once has ended, so the mixer has gone past the loop's end.
    ASSERT_TRUE(WaitUntilSilent(c));
    EXPECT_TRUE(audio->IsPlaying(a)) << "the loop goes round again";
    audio->Pause(a);
    EXPECT_TRUE(audio->IsPlaying(a));  // paused is not ended
    audio->Resume(a);
    audio->Stop(a);
    EXPECT_FALSE(audio->IsPlaying(a));
    EXPECT_TRUE(audio->IsPlaying(b));
    // Voices of nothing are ignored, and a null clip gets no voice.
    audio->Stop(0);
    audio->Stop(12345);
    EXPECT_EQ(audio->Play(nullptr, 1.0F, false), 0U);
    EXPECT_TRUE(audio->IsPlaying(b));
}

TEST_F(SdlAudioVoices, AnEndedVoiceNeverTouchesTheNextSoundOnItsChannel) {
    const auto blip = Clip("blip", 0.01F);
    const std::uint32_t old = audio->Play(blip, 1.0F, false);
    ASSERT_TRUE(WaitUntilSilent(old));
    const std::uint32_t fresh = audio->Play(Clip("music", 0.5F), 1.0F, true);  // same channel
    audio->Stop(old);
    audio->Pause(old);
    EXPECT_TRUE(audio->IsPlaying(fresh));
    // The blip is converted once, however often it plays.
    audio->Play(blip, 1.0F, false);
    audio->Play(blip, 1.0F, false);
    EXPECT_EQ(audio->cachedClips(), 2U);
}

}  // namespace
