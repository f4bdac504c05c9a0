#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/model/IBoardEffects.h"

namespace testing_support {

// Stands in for the world around a board: counts the taps and keeps the delayed calls, which a
// test runs when it likes (all of them, in order of their delay).
class RecordingBoardEffects final : public numbers::IBoardEffects {
  public:
    void LightTap() override { ++lightTaps; }
    void After(float seconds, std::function<void()> call) override {
        pending.emplace_back(seconds, std::move(call));
    }

    // Runs the waiting calls, earliest first (equal delays in the order they were asked for);
    // calls asked for meanwhile wait for the next run.
    void RunPending() {
        auto due = std::exchange(pending, {});
        std::stable_sort(due.begin(), due.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [seconds, call] : due) {
            if (call) {
                call();
            }
        }
    }

    int lightTaps = 0;
    std::vector<std::pair<float, std::function<void()>>> pending;
};

}  // namespace testing_support
