#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Text.h"
#include "game/bonus/BonusName.h"
#include "libs/ads/CommandAdsFactory.h"
#include "libs/ads/IAdsService.h"

namespace numbers {

class CellView;
class GridController;
class GridModel;

// The use callback of a booster: what callers have of (model, board index, new model,
// controller, tile); null where they have nothing.
using BonusDo = std::function<void(GridModel* model, int i, GridModel* newModel,
                                   GridController* gridController, CellView* senderCellView)>;

// One booster button: its count, whether it is selected, and what using it does. Tapped with
// nothing left, it offers a rewarded ad for one more.
class Bonus final : public engine::Component, public engine::IInjectable {
  public:
    bool isLog = false;
    std::string cry;                         // the picture beside the offer of an empty booster
    engine::Ref<engine::GameObject> Border;  // the selection frame, if any
    engine::Ref<engine::Text> CountText;
    std::string MainSprite;  // this booster's picture in dialogs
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

    void Constructor(std::shared_ptr<Morvane::Ads::CommandAdsFactory> commandAdsFactory,
                     std::shared_ptr<Morvane::Ads::IAdsService> adsService);
    void Construct(engine::DiContainer& container) override;

    // The placement a rewarded ad for this booster is shown at: "Bonus " and its name.
    std::string AdPlacement() const;

    void Awake() override;
    void Start() override;

  private:
    struct BadgeShape {
        engine::Vec2 size;
        engine::Vec2 localPosition;
    };

    void FitBadge(const std::string& label);
    // Runs after the selection and the use: a tap on an empty booster opens the offer, except
    // the tap that used the last one.
    void OnTapped();
    void WatchAdForOneMore();

    int count_ = 0;
    std::optional<BadgeShape> badge_;  // as the scene made it, for two digits
    bool isUsedLastBonus_ = false;
    BonusDo do_;
    std::shared_ptr<Morvane::Ads::CommandAdsFactory> commandAdsFactory_;
    std::shared_ptr<Morvane::Ads::IAdsService> adsService_;
};

}  // namespace numbers
