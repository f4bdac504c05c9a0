/*
 * Builds a tappable panel from three layers on one new child object: its area, a rounded fill, and
 * the button, which is returned for the caller to wire up.
 */
#include "backends/desktop/TestAdWidgets.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace backends::test_ad_widgets {

engine::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                           const engine::Rect& area, engine::Color fill, float cornerRadius) {
    engine::GameObject& object = MakeArea(parent, name, area);
    AddImage(object, fill, cornerRadius);
    return object.AddComponent<engine::Button>();
}

}  // namespace backends::test_ad_widgets
