#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Places the active children of its object in cells of one size, in reading order (left to
// right, then the next row) from the start corner, and gives each child the cell's size.
// Columns: as many as fit in the object's width (Flexible), or exactly constraintCount
// (FixedColumnCount). A full layout runs only when the children (which, their order, which are
// active, their size), the settings or the object's size changed, or after SetDirty.
class GridLayoutGroup final : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount };

    Vec2 cellSize{100.0F, 100.0F};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // The columns the current settings and width give (at least 1).
    std::size_t ColumnCount() const;

    Vec2 PreferredSize() const override;
    void ApplyLayout() override;

  private:
    struct Settings {
        Vec2 cellSize;
        Vec2 spacing;
        RectOffset padding;
        Corner startCorner = Corner::UpperLeft;
        Constraint constraint = Constraint::Flexible;
        int constraintCount = 0;
        Vec2 size;
        Vec2 pivot;
        bool operator==(const Settings&) const = default;
    };
    struct ChildKey {
        const GameObject* object = nullptr;
        bool active = false;
        Vec2 size;
        Vec2 pivot;
        bool operator==(const ChildKey&) const = default;
    };

    Settings Current() const;
    Vec2 SizeFor(std::size_t columns, std::size_t count) const;
    void Place(std::size_t columns);
    void RememberChildren();

    Settings applied_;
    std::vector<ChildKey> children_;
    std::vector<Transform*> active_;  // reused between runs
    bool warnedConstraint_ = false;
};

}  // namespace engine
