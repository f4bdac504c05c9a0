#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/bonus/Bonus.h"
#include "game/scriptables/EventBusSO.h"

namespace numbers {

// Finds the four booster buttons under it (in the order Tip, Bomb, Clear, Undo), names them and
// loads their stored counts.
class BonusController final : public engine::Component {
  public:
    std::vector<Bonus*> ListBonus;
    std::shared_ptr<EventBusSO> eventBus;

    static BonusController* Instance() { return instance_.Get(); }
    static std::string StoreKey(BonusName name);

    void SetBonusActive(Bonus& bonus);
    Bonus* GetBonusActive() const;
    Bonus* GetBonusByName(BonusName name) const;
    // Null while the inventory is not set up (a scene without boosters).
    Bonus* At(BonusName name) const;

    void Awake() override;
    void Start() override;

  private:
    static inline engine::Ref<BonusController> instance_;
};

}  // namespace numbers
