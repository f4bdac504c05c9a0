/*
 * Drives AudioSourcePlayer on a headless engine and watches three places: the fields of its
 * AudioSource, the voices the audio backend is sounding, and the backend's list of clips played.
 * Time moves only through Advance, so the end of a clip can be tested exactly. A separate test
 * covers a player on an object that has no AudioSource.
 */
#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "game/helpers/AudioSourcePlayer.h"

namespace {

class AudioSourcePlayerTest : public testing::Test {
  protected:
    AudioSourcePlayerTest() {
        // The AudioSource is added before the player, so it is already there whenever the player
        // looks for it.
        engine::GameObject& o = host.world().CreateObject("Audio");
        source = &o.AddComponent<engine::AudioSource>();
        player = &o.AddComponent<numbers::AudioSourcePlayer>();
        loop.clip = std::make_shared<engine::AudioClip>("Loop", std::vector<engine::Tone>{}, 1.0F);
        loop.loop = true;
        loop.volume = 0.4F;
        // Volume and loop keep their defaults; the tests rely on this clip ending by itself after
        // 0.1 s.
        blip.clip = std::make_shared<engine::AudioClip>("Blip", std::vector<engine::Tone>{}, 0.1F);
    }

    backends::HeadlessEngine host;
    engine::AudioSource* source = nullptr;
    numbers::AudioSourcePlayer* player = nullptr;
    numbers::AudioData loop;
    numbers::AudioData blip;
};

TEST_F(AudioSourcePlayerTest, PlayClipSetsClipVolumeAndLoopThenPlays) {
    player->PlayClip(loop);
    EXPECT_EQ(source->clip, loop.clip);
    EXPECT_FLOAT_EQ(source->volume, 0.4F);
    EXPECT_TRUE(source->loop);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(host.audio().voices().size(), 1U);
    EXPECT_FLOAT_EQ(host.audio().voices().begin()->second.volume, 0.4F);
}

TEST_F(AudioSourcePlayerTest, ALoopPlaysOnUntilReplacedPausedOrStopped) {
    player->PlayClip(loop);
    // Five times the length of the 1 s clip, so only looping can keep it playing.
    host.Advance(5.0);
    EXPECT_TRUE(source->isPlaying());
    player->PlayClip(blip);  // replaces the loop
    EXPECT_EQ(host.audio().voices().size(), 1U);
    // The 0.2 s step passes the end of the 0.1 s blip. It also shows that the loop setting left by
    // the previous clip was replaced.
    host.Advance(0.2);
    EXPECT_FALSE(source->isPlaying()) << "a one-shot ends by itself";

    player->PlayClip(loop);
    // Pausing keeps the voice resumable: isPlaying turns false but isPaused is true, and UnPause
    // carries on. OnReturn below stops it for good and leaves no voice behind.
    player->OnPause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    player->OnReturn();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(host.audio().voices().empty());
    // Three PlayClip calls give three entries; resuming with UnPause does not count as a new play.
    EXPECT_EQ(host.audio().played(), (std::vector<std::string>{"Loop", "Blip", "Loop"}));
}

TEST(AudioSourcePlayer, WithoutAnAudioSourceItWarnsAndStaysQuiet) {
    backends::HeadlessEngine host;
    // Set up before the component is added, so the warning is caught whether it comes on creation
    // or on PlayClip.
    engine::LogCapture log;
    auto& player = host.world().CreateObject("Mute").AddComponent<numbers::AudioSourcePlayer>();
    player.PlayClip(numbers::AudioData{});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no audio source"));
    EXPECT_TRUE(host.audio().played().empty());
}

}  // namespace
