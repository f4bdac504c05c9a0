#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

// Keeps a layout made for one screen height fitted to the screen's height as it is now, and as
// it changes while the game runs (a window or a page resized): each object named here holds to
// its parent's top, middle or bottom, or stretches with it. Only heights change; a scroll
// view's content may be named too, since only its offset moves, never where it was scrolled to.
// Put it on an object that stays active, and name parents before their children: a child
// follows the size its parent had when the child's turn came.
class ScreenAnchors final : public Component {
  public:
    enum class Anchor { Top, Middle, Bottom, Stretch };

    // The screen height the named objects were laid out for.
    float designHeight = static_cast<float>(Screen::kDesignHeight);

    // `object` is placed as made for its parent's height now; a root, for `designHeight`.
    void Add(GameObject& object, Anchor anchor);
    // Fits every named object to the screen's height now; Update does it when that changes.
    void Fit();
    void Update() override;

  private:
    struct Entry {
        Ref<GameObject> object;
        Anchor anchor;
        float parentHeight;  // its parent's (or the screen's) height when it was last placed
    };
    float ScreenHeight() const;
    static float ParentHeight(const GameObject& object, float screenHeight);

    std::vector<Entry> entries_;
    float fittedHeight_ = 0.0F;
};

}  // namespace engine
