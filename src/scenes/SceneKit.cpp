/*
 * Forwards rectangle, image and text creation to engine::ui_build and combines the three into a
 * button. MakeRect passes in the current world, so callers name only a parent.
 */
#include "scenes/SceneKit.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"

namespace scenes {

engine::GameObject& MakeRect(engine::GameObject* parent, const std::string& name,
                             const engine::Rect& area) {
    return engine::ui_build::MakeRect(engine::World::Current(), parent, name, area);
}

engine::Image& AddImage(engine::GameObject& object, engine::Color color, float cornerRadius,
                        const std::string& sprite) {
    return engine::ui_build::AddImage(object, color, cornerRadius, sprite);
}

engine::Text& AddText(engine::GameObject& object, const std::string& text, float fontSize,
                      engine::Color color, engine::TextAlign align) {
    return engine::ui_build::AddText(object, text, fontSize, color, align);
}

engine::Button& MakeButton(engine::GameObject* parent, const std::string& name,
                           const engine::Rect& area, const std::string& label, engine::Color fill,
                           engine::Color ink, float fontSize) {
    engine::GameObject& object = MakeRect(parent, name, area);
    // Half the height as corner radius rounds the short ends fully: a button 48 high gets a radius
    // of 24.
    AddImage(object, fill, area.height / 2);
    auto& button = object.AddComponent<engine::Button>();
    // Child rectangles are relative to the button, so the caption starts at 0, 0 and spans its
    // full size; AddText's default MiddleCenter then centres the label.
    engine::GameObject& caption = MakeRect(&object, "Label", {0, 0, area.width, area.height});
    AddText(caption, label, fontSize, ink);
    return button;
}

}  // namespace scenes
