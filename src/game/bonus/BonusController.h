#pragma once

#include <memory>
#include <optional>
#include <vector>
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "game/bonus/Bonus.h"
#include "game/bonus/BonusRemoveAllDigits.h"
#include "game/bonus/BonusRemoveNineCell.h"
#include "game/bonus/BonusTips.h"
#include "game/bonus/BonusUndo.h"
#include "game/scriptables/EventBusSO.h"
#include "libs/ads/CommandAdsFactory.h"
#include "libs/ads/IAdsService.h"

namespace numbers {

class AudioSourcePlayer;

// Finds the four booster buttons under it (in the order Tip, Bomb, Clear, Undo), names them,
// loads their stored counts and gives each what using it does.
class BonusController final : public engine::Component, public engine::IInjectable {
  public:
    engine::Ref<AudioSourcePlayer> sourcePlayer;
    std::vector<engine::Ref<Bonus>> ListBonus;
    std::shared_ptr<EventBusSO> eventBus;

    static BonusController* Instance() { return instance_.Get(); }
    static std::string StoreKey(BonusName name);

    void SetBonusActive(Bonus& bonus);
    Bonus* GetBonusActive() const;
    Bonus* GetBonusByName(BonusName name) const;
    // Null while the inventory is not set up (a scene without boosters).
    Bonus* At(BonusName name) const;
    // Any one of the boosters, each as likely; null with none.
    Bonus* GetRandomBonus() const;
    // A rewarded ad that, once shown, gives one more of every booster.
    void ShowAdsAndGetAllBonuses();

    void Constructor(std::shared_ptr<Morvane::Ads::CommandAdsFactory> commandAdsFactory,
                     std::shared_ptr<Morvane::Ads::IAdsService> adsService);
    void Construct(engine::DiContainer& container) override;
    const std::shared_ptr<Morvane::Ads::IAdsService>& AdsService() const { return adsService_; }

    void Awake() override;
    void Start() override;

  private:
    // The use callback of a booster: refuses a use it cannot make, counts it down and runs its
    // effect. Always about the booster of that name, whichever button the caller holds.
    void Use(BonusName name, GridModel* model, int i, GridController* gridController,
             CellView* senderCellView);
    // The Tip's effect runs before it is counted, and a board with nothing to show keeps it.
    // The pair shown, or none (the alert says so).
    std::optional<TipData> TipFindsPair(Bonus& tip, GridModel* model, int i,
                                        GridController* gridController);
    void PlayUseSound(BonusName name) const;

    BonusRemoveAllDigits bonusRemoveAllDigits;
    BonusUndo bonusUndo;
    BonusTips bonusTips;
    BonusRemoveNineCell bonusRemoveNineCell;
    std::shared_ptr<Morvane::Ads::CommandAdsFactory> commandAdsFactory_;
    std::shared_ptr<Morvane::Ads::IAdsService> adsService_;
    static inline engine::Ref<BonusController> instance_;
};

}  // namespace numbers
