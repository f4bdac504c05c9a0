#pragma once

#include "engine/core/GameObject.h"
#include "game/daily_puzzle/DailyDealer.h"

namespace engine {
class ScreenAnchors;
}

namespace scenes {

// The daily puzzle: its button on the achievements screen, and its own screen.
struct DailyPuzzleScreen {
    static constexpr const char* kButtonName = "DailyPuzzle";
    static constexpr const char* kScreenName = "DailyPuzzleScreen";
    // The complexity level whose weights deal every day's board: past the curves' first stretch,
    // so pairs hide behind one another, with the level's little noise.
    static constexpr int kLevel = 15;
    // Searches that run longer count the board as not clearing, and the next seed is dealt.
    static constexpr unsigned kMaxSolverStates = 2'000'000;

    // The button, right of the achievements screen's title.
    static void AddButton(engine::GameObject& achievementsScreen, engine::ScreenAnchors& anchors);
    // The screen, wired to the button made by AddButton; the way back leads to that screen.
    static void Build(engine::GameObject& canvas, engine::ScreenAnchors& anchors,
                      engine::GameObject& achievementsScreen);

    // The generator's weights at kLevel, as a level's own board gets them.
    static numbers::daily_puzzle::DailyDifficulty Difficulty();
    // Whether a board clears by pairs alone, as the deal asks it.
    static numbers::daily_puzzle::Clearable Clearable();
};

}  // namespace scenes
