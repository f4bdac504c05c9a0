#pragma once

#include <optional>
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
    // The keys pressed since the last frame.
    const std::vector<KeyPress>& keys() const { return keys_; }

    // A tap at this screen point by a finger of its own: down in the next frame, lifted in the
    // one after, so whatever a real tap there would reach (a dialog on top, a disabled button,
    // an armed booster) decides what it does. A second request before the first lands is
    // dropped: one key press, one tap.
    void Tap(Vec2 position);
    // A requested tap that has not lifted yet: the frame loop must not rest.
    bool TapPending() const { return tapAt_.has_value(); }
    static constexpr int kTapFinger = 1000;  // clear of the mouse's and the touch screen's ids

    // The frame loop's step: turns the backend's raw pointers into this frame's touches.
    void BeginFrame(const InputFrame& frame);

    // The UI's registry rides on Input, the one UI service every engine world is handed, so
    // that widgets can register without a global.
    UiRegistry& uiRegistry() { return uiRegistry_; }

  private:
    void Apply(const RawPointer& raw, std::vector<Touch>& next) const;

    std::vector<Touch> touches_;
    std::vector<KeyPress> keys_;
    std::optional<Vec2> tapAt_;
    bool tapDown_ = false;
    float scrollDelta_ = 0.0F;
    bool hasHover_ = false;
    Vec2 hoverPosition_;
    UiRegistry uiRegistry_;
};

}  // namespace engine
