#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/platform/IRenderer.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace scenes {

// Small helpers that keep the scene descriptions readable. Rectangles are given relative to
// the parent's top-left corner, in screen units.
engine::GameObject& MakeRect(engine::GameObject* parent, const std::string& name,
                             const engine::Rect& area);
engine::Image& AddImage(engine::GameObject& object, engine::Color color, float cornerRadius = 0.0F,
                        const std::string& sprite = "");
engine::Text& AddText(engine::GameObject& object, const std::string& text, float fontSize,
                      engine::Color color,
                      engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A rounded button with a centred label as its first child.
engine::Button& MakeButton(engine::GameObject* parent, const std::string& name,
                           const engine::Rect& area, const std::string& label, engine::Color fill,
                           engine::Color ink, float fontSize = 22.0F);

}  // namespace scenes
