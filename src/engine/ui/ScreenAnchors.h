#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

// Keeps a layout made for one screen size fitted to the screen as it is now, and as it changes
// while the game runs (a window or a page resized): each object named here holds to its
// parent's top, middle or bottom (left, middle or right across), or stretches with it. A
// scroll view's content may be named too, since only its offset moves, never where it was
// scrolled to. Put it on an object that stays active, and name parents before their children:
// a child follows the size its parent had when the child's turn came.
class ScreenAnchors final : public Component {
  public:
    // Across, Top reads as the left edge and Bottom as the right one.
    enum class Anchor { Top, Middle, Bottom, Stretch };

    // The screen size the named objects were laid out for.
    float designWidth = static_cast<float>(Screen::kWidth);
    float designHeight = static_cast<float>(Screen::kDesignHeight);

    // `object` is placed as made for its parent's size now; a root, for the design size.
    // Across, what stretches down stretches across too and anything else keeps the middle, so
    // a full-screen layer fills a wide screen and what lies on it stays centred.
    void Add(GameObject& object, Anchor anchor);
    void Add(GameObject& object, Anchor down, Anchor across);
    // Fits every named object to the screen and to its parent now; Update does it when the
    // screen changes. Fitting twice changes nothing, so whoever moves a parent may call it.
    void Fit();
    void Update() override;

  private:
    struct Entry {
        Ref<GameObject> object;
        Anchor down;
        Anchor across;
        Vec2 parentSize;  // its parent's (or the screen's) size when it was last placed
    };
    Vec2 ScreenSize() const;
    static Vec2 ParentSize(const GameObject& object, Vec2 screenSize);

    std::vector<Entry> entries_;
    Vec2 fitted_{0.0F, 0.0F};
};

}  // namespace engine
