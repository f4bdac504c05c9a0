#include "scenes/SceneKit.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scenes {

engine::GameObject& MakeRect(engine::GameObject* parent, const std::string& name,
                             const engine::Rect& area) {
    engine::World& world = engine::World::Current();
    engine::GameObject& object = world.CreateObject(name, parent);
    engine::Transform& t = object.transform();
    t.size = {area.width, area.height};
    t.pivot = {0.5F, 0.5F};
    const engine::Vec2 parentSize = parent != nullptr ? parent->transform().size : engine::Vec2{};
    const engine::Vec2 parentPivot =
        parent != nullptr ? parent->transform().pivot : engine::Vec2{0.0F, 0.0F};
    // The offset of this centre from the parent's pivot.
    t.localPosition = {area.x + area.width / 2 - parentSize.x * parentPivot.x,
                       area.y + area.height / 2 - parentSize.y * parentPivot.y};
    return object;
}

engine::Image& AddImage(engine::GameObject& object, engine::Color color, float cornerRadius,
                        const std::string& sprite) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.sprite = sprite;
    return image;
}

engine::Text& AddText(engine::GameObject& object, const std::string& text, float fontSize,
                      engine::Color color, engine::TextAlign align) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    label.raycastTarget = false;
    return label;
}

engine::Button& MakeButton(engine::GameObject* parent, const std::string& name,
                           const engine::Rect& area, const std::string& label, engine::Color fill,
                           engine::Color ink, float fontSize) {
    engine::GameObject& object = MakeRect(parent, name, area);
    AddImage(object, fill, area.height / 2);
    auto& button = object.AddComponent<engine::Button>();
    engine::GameObject& caption = MakeRect(&object, "Label", {0, 0, area.width, area.height});
    AddText(caption, label, fontSize, ink);
    return button;
}

}  // namespace scenes
