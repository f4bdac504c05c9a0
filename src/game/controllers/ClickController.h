#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/views/CellRecord.h"
#include "libs/core_module/collections/LQueue.h"

namespace numbers {

class AudioSourcePlayer;
class BoardTiles;
class CellClickController;

// Keeps the selection: one cell between taps; a second cell makes a pair for the board; the
// selected cell tapped again deselects. While the bomb waits for its drag taps select nothing;
// while the digit remover is armed a tap uses it. It also owns the bomb's aim as a whole, so
// that however an aim ends the board can scroll again.
class ClickController final : public engine::Component {
  public:
    engine::Ref<AudioSourcePlayer> sourcePlayer;
    // The two positions of a pair, the earlier tap first.
    std::function<void(int, int)> OnSelectedTwoCell;

    // While a dialog is on screen, opening, closing or waiting, the board takes no input: its
    // decision comes first.
    static bool DialogHoldsBoard();

    void OnClick(int position);
    std::size_t SelectionSize() const { return _queueIndexQlicks.Count(); }

    // A tile the armed bomb aims at: the board stops scrolling under the drag.
    void BeginAim(CellClickController& tile);
    // Scroll back on; `cancel` also puts out the reach and drops the aimed tile, for an aim
    // that ends without the lift that would set the bomb off.
    void EndAim(bool cancel);

    void Update() override;

  private:
    void DropSelection();
    static BoardTiles* Tiles();

    // Cells by key: a row removed between two taps moves the first, or takes it away.
    Morvane::Modules::CoreModule::LQueue<CellKey> _queueIndexQlicks;
    engine::Ref<CellClickController> aimed_;
    bool aiming_ = false;
};

}  // namespace numbers
