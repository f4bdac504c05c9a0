#include "game/bonus/BonusController.h"

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "game/scriptables/StaticData.h"

namespace numbers {

std::string BonusController::StoreKey(BonusName name) {
    return "Bonus" + std::string(ToString(name));
}

void BonusController::Awake() {
    if (instance_.IsGone()) {
        instance_ = this;
    }
    eventBus = StaticData::GetEvents();
    if (eventBus) {
        eventBus->onBonusUsing.Subscribe([](BonusName name, CellView* /*sender*/) {
            engine::Debug::Log(std::string(ToString(name)) + " using");
        });
    }
}

void BonusController::Start() {
    ListBonus = gameObject().GetComponentsInChildren<Bonus>();
    if (ListBonus.size() != 4) {
        engine::Debug::LogError("BonusController expects four boosters, found " +
                                std::to_string(ListBonus.size()));
    }
    const engine::KeyValueStore& store = engine::KeyValueStore::Get();
    for (std::size_t k = 0; k < ListBonus.size() && k < 4; ++k) {
        const auto name = static_cast<BonusName>(k);
        ListBonus[k]->bonusName = name;
        ListBonus[k]->SetCount(store.GetInt(StoreKey(name), 0));
    }
}

void BonusController::SetBonusActive(Bonus& bonus) {
    for (Bonus* b : ListBonus) {
        b->SetActive(false);
    }
    bonus.SetActive(true);
}

Bonus* BonusController::GetBonusActive() const {
    for (Bonus* b : ListBonus) {
        if (b->Active) {
            return b;
        }
    }
    return nullptr;
}

Bonus* BonusController::GetBonusByName(BonusName name) const {
    for (Bonus* b : ListBonus) {
        if (b->bonusName == name) {
            return b;
        }
    }
    return nullptr;
}

Bonus* BonusController::At(BonusName name) const {
    const auto index = static_cast<std::size_t>(name);
    return index < ListBonus.size() ? ListBonus[index] : nullptr;
}

}  // namespace numbers
