#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "libs/core_module/collections/LQueue.h"

namespace numbers {

class AudioSourcePlayer;
class CellClickController;
class CellView;

// Keeps the selection: one tile between taps; a second tile makes a pair for the board; the
// selected tile tapped again deselects. While the bomb waits for its drag taps select nothing;
// while the digit remover is armed a tap uses it. It also owns the bomb's aim as a whole, so
// that however an aim ends the board can scroll again.
class ClickController final : public engine::Component {
  public:
    engine::Ref<AudioSourcePlayer> sourcePlayer;
    std::function<void(CellView&, CellView&)> OnSelectedTwoCell;

    // While a dialog is on screen, opening, closing or waiting, the board takes no input: its
    // decision comes first.
    static bool DialogHoldsBoard();

    void OnClick(CellView& cellView);
    std::size_t SelectionSize() const { return _queueIndexQlicks.Count(); }

    // A tile the armed bomb aims at: the board stops scrolling under the drag.
    void BeginAim(CellClickController& tile);
    // Scroll back on; `cancel` also puts out the reach and drops the aimed tile, for an aim
    // that ends without the lift that would set the bomb off.
    void EndAim(bool cancel);

    void Update() override;

  private:
    void DropSelection();

    Morvane::Modules::CoreModule::LQueue<engine::Ref<CellView>> _queueIndexQlicks;
    engine::Ref<CellClickController> aimed_;
    bool aiming_ = false;
};

}  // namespace numbers
