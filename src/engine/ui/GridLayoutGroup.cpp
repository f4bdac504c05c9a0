/*
 * Places active children in equal cells, row by row, and sets their size to the cell's.
 * ApplyLayout compares the children and settings with those remembered from the last placement and
 * returns early when nothing differs. An enabled ContentSizeFitter on the same object resizes the
 * group before that comparison, so a new size counts as a change. What was applied is remembered
 * after placing, because placing itself changes the children.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/ContentSizeFitter.h"

namespace engine {

// Returns at least 1, which SizeFor and Place rely on when they divide by it.
std::size_t GridLayoutGroup::ColumnCount() const {
    if (constraint == Constraint::FixedColumnCount) {
        return static_cast<std::size_t>(std::max(1, constraintCount));
    }
    const float step = cellSize.x + spacing.x;
    if (step <= 0.0F) {
        return 1;
    }
    // The small allowance keeps a width that is an exact fit from losing a column to rounding.
    const float fit =
        std::floor((transform().size.x - padding.horizontal() + spacing.x + 0.001F) / step);
    return fit >= 1.0F ? static_cast<std::size_t>(fit) : 1;
}

Vec2 GridLayoutGroup::SizeFor(std::size_t columns, std::size_t count) const {
    // Rounds up, so 7 children in 3 columns need (7 + 2) / 3 = 3 rows. The width below covers all
    // the columns, even with fewer children than columns.
    const std::size_t rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const auto cols = static_cast<float>(columns);
    const auto rowCount = static_cast<float>(rows);
    return {
        padding.horizontal() + cols * cellSize.x + std::max(0.0F, cols - 1.0F) * spacing.x,
        padding.vertical() + rowCount * cellSize.y + std::max(0.0F, rowCount - 1.0F) * spacing.y};
}

// Counts the children afresh instead of reading active_, which holds the result of the last
// ApplyLayout.
Vec2 GridLayoutGroup::PreferredSize() const {
    const Transform& self = transform();
    std::size_t count = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        if (self.GetChild(i).gameObject().activeSelf()) {
            ++count;
        }
    }
    return SizeFor(ColumnCount(), count);
}

GridLayoutGroup::Settings GridLayoutGroup::Current() const {
    const Transform& self = transform();
    return {cellSize,   spacing,         padding,   startCorner,
            constraint, constraintCount, self.size, self.pivot};
}

void GridLayoutGroup::ApplyLayout() {
    if (constraint == Constraint::FixedColumnCount && constraintCount < 1 && !warnedConstraint_) {
        warnedConstraint_ = true;
        Debug::LogWarning("GridLayoutGroup on '" + gameObject().name() + "': constraint count " +
                          std::to_string(constraintCount) + " is below 1; using 1 column");
    }
    Transform& self = transform();
    const ChildList& children = gameObject().children();
    const std::size_t childCount = children.size();
    // A different child count sets this before the loop, which keeps children_[i] below within
    // range.
    bool changed = dirty_ || children_.size() != childCount;
    active_.clear();
    for (std::size_t i = 0; i < childCount; ++i) {
        GameObject& object = *children[i];
        Transform& child = object.transform();
        // The position is not part of the key, so moving a child does not by itself cause a new
        // layout.
        const ChildKey key{&object, object.activeSelf(), child.size, child.pivot};
        if (!changed && !(children_[i] == key)) {
            changed = true;
        }
        if (key.active) {
            active_.push_back(&child);
        }
    }

    std::size_t columns = ColumnCount();
    const ContentSizeFitter* fitter = GetComponent<ContentSizeFitter>();
    if (fitter != nullptr && fitter->isActiveAndEnabled()) {
        const Vec2 preferred = SizeFor(columns, active_.size());
        if (fitter->horizontalFit == ContentSizeFitter::FitMode::PreferredSize) {
            self.size.x = preferred.x;
        }
        if (fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize) {
            self.size.y = preferred.y;
        }
        // ColumnCount reads the width, which the fitter may just have changed.
        columns = ColumnCount();
    }

    const Settings now = Current();
    if (!changed && now == applied_) {
        return;
    }
    Place(columns);
    applied_ = now;
    dirty_ = false;
    // Must follow Place: keys taken earlier would hold the old child sizes, and the next pass
    // would see a change.
    RememberChildren();
}

void GridLayoutGroup::Place(std::size_t columns) {
    const Transform& self = transform();
    const std::size_t count = active_.size();
    // Also keeps usedColumns - 1 below from wrapping around at zero.
    if (count == 0) {
        return;
    }
    // Mirroring uses the columns in use, so 2 children in 4 columns starting from the right take
    // columns 1 and 0, not 3 and 2.
    const std::size_t usedColumns = std::min(columns, count);
    const std::size_t usedRows = (count + columns - 1) / columns;
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    // Local positions are offsets from this object's pivot.
    const Vec2 origin{-self.size.x * self.pivot.x + padding.left,
                      -self.size.y * self.pivot.y + padding.top};
    const Vec2 step = cellSize + spacing;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t column = i % columns;
        std::size_t row = i / columns;
        if (fromRight) {
            column = usedColumns - 1 - std::min(column, usedColumns - 1);
        }
        if (fromBottom) {
            row = usedRows - 1 - row;
        }
        Transform& child = *active_[i];
        child.size = cellSize;
        // A child's position marks its pivot, hence the last term. A 300 by 200 group with centred
        // pivot and padding 10 has its origin at (-140, -90); a 100 by 100 cell with centred pivot
        // then goes to (-90, -40).
        child.localPosition =
            origin + Vec2{static_cast<float>(column) * step.x, static_cast<float>(row) * step.y} +
            cellSize * child.pivot;
    }
}

// Builds the same key as ApplyLayout's loop; the two must stay in step or changes would be missed
// or seen on every pass.
void GridLayoutGroup::RememberChildren() {
    const ChildList& children = gameObject().children();
    children_.resize(children.size());
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const GameObject& object = *children[i];
        const Transform& child = object.transform();
        children_[i] = {&object, object.activeSelf(), child.size, child.pivot};
    }
}

}  // namespace engine
