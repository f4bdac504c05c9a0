#include "backends/desktop/TestAdWidgets.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace backends::test_ad_widgets {

engine::GameObject& MakeArea(engine::GameObject& parent, const std::string& name,
                             const engine::Rect& area) {
    engine::GameObject& object = parent.world().CreateObject(name, &parent);
    engine::Transform& t = object.transform();
    t.size = {area.width, area.height};
    t.pivot = {0.5F, 0.5F};
    const engine::Vec2 parentSize = parent.transform().size;
    const engine::Vec2 parentPivot = parent.transform().pivot;
    // The offset of this centre from the parent's pivot.
    t.localPosition = {area.x + area.width / 2 - parentSize.x * parentPivot.x,
                       area.y + area.height / 2 - parentSize.y * parentPivot.y};
    return object;
}

engine::Image& AddFill(engine::GameObject& object, engine::Color color, float cornerRadius) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

engine::Text& AddLabel(engine::GameObject& object, const std::string& text, float fontSize,
                       engine::Color color, engine::TextAlign align) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    label.raycastTarget = false;
    return label;
}

engine::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                           const engine::Rect& area, engine::Color fill, float cornerRadius) {
    engine::GameObject& object = MakeArea(parent, name, area);
    AddFill(object, fill, cornerRadius);
    return object.AddComponent<engine::Button>();
}

}  // namespace backends::test_ad_widgets
