#pragma once

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace tween_test {

// Runs a piece of test code from inside a frame's Update, once.
class RunInUpdate final : public engine::Component {
  public:
    std::function<void()> action;

    void Update() override {
        if (action) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

class PlainGraphic final : public engine::Graphic {
  public:
    void Draw(engine::IRenderer& /*renderer*/, const engine::Rect& /*rect*/) override {}
};

}  // namespace tween_test
