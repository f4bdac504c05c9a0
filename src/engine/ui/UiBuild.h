#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/platform/IRenderer.h"

namespace engine {
class Image;
class Text;
class World;
}  // namespace engine

// Building interface trees by hand, for scene descriptions and for backends that draw their own
// interface. Areas are relative to the parent's top-left corner, in screen units; every object
// is centred on its own pivot.
namespace engine::ui_build {

GameObject& MakeRect(World& world, GameObject* parent, const std::string& name, const Rect& area);
Image& AddImage(GameObject& object, Color color, float cornerRadius = 0.0F,
                const std::string& sprite = "");
// A label that lets the pointer through to whatever lies below it.
Text& AddText(GameObject& object, const std::string& text, float fontSize, Color color,
              TextAlign align = TextAlign::MiddleCenter);

}  // namespace engine::ui_build
