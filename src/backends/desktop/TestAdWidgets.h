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

namespace backends::test_ad_widgets {

// The few user-interface pieces the test ad network draws with. Areas are relative to the
// parent's top-left corner, in screen units; every object is centred on its own pivot.
engine::GameObject& MakeArea(engine::GameObject& parent, const std::string& name,
                             const engine::Rect& area);
engine::Image& AddFill(engine::GameObject& object, engine::Color color, float cornerRadius = 0.0F);
// A label that lets the pointer through to whatever lies below it.
engine::Text& AddLabel(engine::GameObject& object, const std::string& text, float fontSize,
                       engine::Color color,
                       engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A rounded fill that is also a button.
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                           const engine::Rect& area, engine::Color fill, float cornerRadius);

}  // namespace backends::test_ad_widgets
