/*
 * Answers a bomb's use on the event bus by spawning the explosion template under this object and
 * moving it to the tile that was hit.
 */
#include "game/screens/UIParticlesController.h"

#include "game/scriptables/StaticData.h"
#include "game/views/CellView.h"

namespace numbers {

void UIParticlesController::Awake() {
    const auto bus = StaticData::GetEvents();
    if (!bus) {
        return;
    }
    // The bus outlives the scene; this handler goes with the component.
    bus->onBonusUsing.Subscribe(*this, [this](BonusName bonus, CellView* sender) {
        if (bonus != BonusName::Bomb || sender == nullptr || !vfxNumberExplosionTemplate) {
            return;
        }
        engine::GameObject& boom =
            gameObject().world().Instantiate(vfxNumberExplosionTemplate, &gameObject());
        // The copy's parent is this object, not the tile, so it does not depend on the tile
        // staying.
        boom.transform().SetPosition(sender->transform().position());
        boom.transform().localRotation = 0.0F;
    });
}

}  // namespace numbers
