#include "game/screens/UIParticlesController.h"

#include "game/scriptables/StaticData.h"
#include "game/views/CellView.h"

namespace numbers {

void UIParticlesController::Awake() {
    const auto bus = StaticData::GetEvents();
    if (!bus) {
        return;
    }
    // The bus outlives the scene and this handler stays: it holds the component by a liveness
    // handle and does nothing once the component is gone.
    const engine::Ref<UIParticlesController> self(this);
    bus->onBonusUsing.Subscribe([self](BonusName bonus, CellView* sender) {
        UIParticlesController* controller = self.Get();
        if (controller == nullptr || bonus != BonusName::Bomb || sender == nullptr ||
            !controller->vfxNumberExplosionTemplate) {
            return;
        }
        engine::GameObject& boom = controller->gameObject().world().Instantiate(
            controller->vfxNumberExplosionTemplate, &controller->gameObject());
        boom.transform().SetPosition(sender->transform().position());
        boom.transform().localRotation = 0.0F;
    });
}

}  // namespace numbers
