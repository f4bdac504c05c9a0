#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/IInputSource.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The touches of the current frame, with their phases. A touch that ended (or was cancelled)
// is reported in the frame it lifts and is gone the frame after.
class Input {
public:
    static Input& Get();  // the running engine's

    static int touchCount() { return static_cast<int>(Get().touches_.size()); }
    static Touch GetTouch(int index) { return Get().touches_.at(static_cast<std::size_t>(index)); }

    const std::vector<Touch>& touches() const { return touches_; }
    float scrollDelta() const { return scrollDelta_; }
    bool hasHover() const { return hasHover_; }
    Vec2 hoverPosition() const { return hoverPosition_; }

    // The frame loop's step: turns the backend's raw pointers into this frame's touches.
    void BeginFrame(const InputFrame& frame);

    // The UI's registry rides on Input, the one UI service every engine world is handed, so
    // that widgets can register without a global.
    UiRegistry& uiRegistry() { return uiRegistry_; }

private:
    std::vector<Touch> touches_;
    float scrollDelta_ = 0.0F;
    bool hasHover_ = false;
    Vec2 hoverPosition_;
    UiRegistry uiRegistry_;
};

}  // namespace engine
