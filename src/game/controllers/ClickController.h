#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "libs/core_module/collections/LQueue.h"

namespace numbers {

class AudioSourcePlayer;
class CellView;

// Keeps the selection: one tile between taps; a second tile makes a pair for the board; the
// selected tile tapped again deselects. While the bomb waits for its drag taps select nothing;
// while the digit remover is armed a tap uses it.
class ClickController final : public engine::Component {
  public:
    AudioSourcePlayer* sourcePlayer = nullptr;
    std::function<void(CellView&, CellView&)> OnSelectedTwoCell;

    void OnClick(CellView& cellView);
    std::size_t SelectionSize() const { return _queueIndexQlicks.Count(); }

  private:
    Morvane::Modules::CoreModule::LQueue<engine::Ref<CellView>> _queueIndexQlicks;
};

}  // namespace numbers
