#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/IInputSource.h"

namespace backends {

// Input from a test or a script: fingers are put down, moved and lifted between frames, and
// each Poll reports their state once. A lift is reported in the next frame only.
class ScriptedInput final : public engine::IInputSource {
  public:
    void Down(int finger, engine::Vec2 position);
    void Move(int finger, engine::Vec2 position);
    void Up(int finger);
    void Cancel(int finger);
    void Scroll(float delta) { scroll_ += delta; }
    void Key(engine::KeyPress key) { keys_.push_back(std::move(key)); }
    // A mouse resting at `position` with no button held, until EndHover. Finger 0 stands for
    // the mouse's button, so while it is down (or lifting) there is no hover, as in a window.
    void Hover(engine::Vec2 position) { hover_ = position; }
    void EndHover() { hover_.reset(); }
    bool IsDown(int finger) const;

    engine::InputFrame Poll() override;

  private:
    struct Finger {
        engine::Vec2 position;
        bool down = true;
        bool cancelled = false;
    };
    std::map<int, Finger> fingers_;
    float scroll_ = 0.0F;
    std::vector<engine::KeyPress> keys_;
    std::optional<engine::Vec2> hover_;
};

}  // namespace backends
