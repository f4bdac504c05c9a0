#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <chrono>

#include "OffscreenPlatform.h"
#include "backends/sdl/FramePacer.h"

namespace {

class SdlFrameWait : public testing_support::OffscreenTest {};

// What a mouse moving over the window puts on the queue, a few of them a frame.
void MoveThePointer() {
    for (int i = 0; i < 4; ++i) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = 10 + i;
        event.motion.y = 20;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
}

TEST_F(SdlFrameWait, InputAtRestStartsFramesNoFasterThanTheFrameRate) {
    // A frame well inside the resting tick, so only the input can end each wait early.
    constexpr int kRate = 50;
    const auto period = backends::sdl::FramePacer::Period(kRate);
    ASSERT_LT(period, backends::sdl::FramePacer::kIdlePeriod);
    const engine::FrameActivity atRest{};

    const auto start = std::chrono::steady_clock::now();
    platform->WaitForNextFrame(kRate, atRest, false);  // the loop's first frame
    constexpr int kFrames = 10;
    for (int frame = 0; frame < kFrames; ++frame) {
        MoveThePointer();
        platform->WaitForNextFrame(kRate, atRest, false);
        platform->PumpEvents();
    }
    // Every wait ends a frame or more after the one before, however early the input came:
    // sleeping never ends before its time, so this holds however loaded the machine is.
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, kFrames * period);
}

}  // namespace
