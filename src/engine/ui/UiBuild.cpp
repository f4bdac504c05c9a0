/*
 * Sets up interface objects in code: MakeRect creates one placed inside its parent, and AddImage
 * or AddText then puts a configured component on it and returns that component for further
 * changes.
 */
#include "engine/ui/UiBuild.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui_build {

GameObject& MakeRect(World& world, GameObject* parent, const std::string& name, const Rect& area) {
    GameObject& object = world.CreateObject(name, parent);
    Transform& t = object.transform();
    t.size = {area.width, area.height};
    t.pivot = {0.5F, 0.5F};
    // Without a parent both stay zero, so the area is measured from the origin. Under a parent 200
    // wide with pivot 0.5, an area at x 10 and 40 wide gets a local x of 10 + 20 - 100 = -70.
    const Vec2 parentSize = parent != nullptr ? parent->transform().size : Vec2{};
    const Vec2 parentPivot = parent != nullptr ? parent->transform().pivot : Vec2{0.0F, 0.0F};
    // The offset of this centre from the parent's pivot.
    t.localPosition = {area.x + area.width / 2 - parentSize.x * parentPivot.x,
                       area.y + area.height / 2 - parentSize.y * parentPivot.y};
    return object;
}

Image& AddImage(GameObject& object, Color color, float cornerRadius, const std::string& sprite) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.sprite = sprite;
    return image;
}

Text& AddText(GameObject& object, const std::string& text, float fontSize, Color color,
              TextAlign align) {
    auto& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    label.raycastTarget = false;
    return label;
}

}  // namespace engine::ui_build
