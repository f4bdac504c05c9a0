#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/bonus/BonusName.h"

namespace numbers {

class CellView;
class GridController;
class GridModel;

// The use callback of a booster: what callers have of (model, board index, new model,
// controller, tile); null where they have nothing.
using BonusDo = std::function<void(GridModel* model, int i, GridModel* newModel,
                                   GridController* gridController, CellView* senderCellView)>;

// One booster button: its count, whether it is selected, and what using it does.
class Bonus final : public engine::Component {
  public:
    bool isLog = false;
    engine::GameObject* Border = nullptr;  // the selection frame, if any
    engine::Text* CountText = nullptr;
    bool Active = false;
    BonusName bonusName = BonusName::Tip;

    int Count() const { return count_; }
    // Never below 0; shows the count on its label, hidden at 0. A badge sized for two digits
    // grows into a pill to the left for more, so a large count stays legible.
    void SetCount(int value);

    // What the badge shows for a count: the number, or "9999+" beyond four digits.
    static std::string BadgeLabel(int count);
    bool IsUsedLastBonus() const { return isUsedLastBonus_; }
    void SetIsUsedLastBonus(bool value) { isUsedLastBonus_ = value; }
    const BonusDo& Do() const { return do_; }
    void SetDo(BonusDo action);

    bool GetActive() const { return Active; }
    // Selects or deselects; a booster with nothing left is never selected.
    void SetActive(bool active);

  private:
    struct BadgeShape {
        engine::Vec2 size;
        engine::Vec2 localPosition;
    };

    void FitBadge(const std::string& label);

    int count_ = 0;
    std::optional<BadgeShape> badge_;  // as the scene made it, for two digits
    bool isUsedLastBonus_ = false;
    BonusDo do_;
};

}  // namespace numbers
