#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/daily_puzzle/DailyDealer.h"
#include "game/daily_puzzle/DailyPuzzlePlay.h"

namespace numbers {

class AudioSourcePlayer;
class BoardTiles;

// The daily puzzle's screen: today's board on a view of its own, taps that clear pairs, rows
// that vanish, the moves, today's result and the streak. It keeps to its own keys in the store
// and never touches the levels, the main board or its score.
class DailyPuzzleController final : public engine::Component {
  public:
    // Design data.
    engine::Ref<BoardTiles> tiles;
    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::Text> movesText;
    engine::Ref<engine::Text> streakText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> restart;
    engine::Ref<engine::Button> back;
    engine::Ref<engine::GameObject> returnTo;  // the screen the way back leads to
    // Taps on one player and the board's pairs and rows on another, so neither cuts the other.
    engine::Ref<AudioSourcePlayer> tapSounds;
    engine::Ref<AudioSourcePlayer> boardSounds;
    daily_puzzle::DailyDifficulty difficulty;
    daily_puzzle::Clearable clearable;

    // What the day stands at, for the protocol and the labels.
    struct Status {
        int date = 0;
        bool cleared = false;
        int moves = 0;
        int streak = 0;
        int best = 0;
    };

    // Shows this screen with today's puzzle: the one in progress, or a fresh deal.
    void Open();
    void Close();
    bool Shown() const;
    // Today's board dealt again, from no moves.
    void StartOver();
    Status Current() const;
    // The puzzle on screen; null before the screen was first opened.
    const daily_puzzle::DailyPuzzlePlay* Play() const { return play_ ? &*play_ : nullptr; }
    // Today's date on the wall clock, as yyyymmdd.
    static int Today();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Load(int today);
    const std::vector<int>& DealFor(int today);
    void Begin(daily_puzzle::DailyPuzzlePlay play);
    void OnTap(int position);
    void SaveProgress();
    void ShowLabels();

    int today_ = 0;
    std::optional<daily_puzzle::DailyPuzzlePlay> play_;
    int dealtDate_ = 0;
    std::vector<int> dealt_;
    // When the rows removed last have faded and the cells below may slide up.
    double slideAt_ = std::numeric_limits<double>::infinity();
};

}  // namespace numbers
