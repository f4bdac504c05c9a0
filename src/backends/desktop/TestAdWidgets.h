#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/platform/IRenderer.h"
#include "engine/ui/UiBuild.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace backends::test_ad_widgets {

// The test ad network draws with the engine's interface builders, and this one of its own.
using engine::ui_build::AddImage;
using engine::ui_build::AddText;

// A child of `parent` covering `area` of it.
inline engine::GameObject& MakeArea(engine::GameObject& parent, const std::string& name,
                                    const engine::Rect& area) {
    return engine::ui_build::MakeRect(parent.world(), &parent, name, area);
}
// A rounded fill that is also a button.
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                           const engine::Rect& area, engine::Color fill, float cornerRadius);

}  // namespace backends::test_ad_widgets
