#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace backends {

// The test banner on the screen: a strip across the bottom of its parent that reads "Test
// banner" and is the banner's click.
class TestBannerStrip final : public engine::Component {
  public:
    static constexpr float kHeight = 60.0F;

    // Builds the strip as the first child of `parent`, so a full-screen ad covers it.
    static TestBannerStrip& Create(engine::GameObject& parent, const std::string& networkName);

    std::function<void()> onClicked;

    // Each refresh brings a new creative; its number shows, so a refresh can be seen.
    void ShowCreative(int serial);
    std::string Caption() const;
    // What a tap on the strip does; false while it is hidden.
    bool Press();

    // Deaf from now on; off the screen at once, gone at the end of the frame.
    void Dismiss();

  private:
    std::string networkName_;
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Text> caption_;
};

}  // namespace backends
