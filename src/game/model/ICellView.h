#pragma once

#include <functional>
#include <memory>

namespace numbers {

// What a board cell asks of its tile. The board model talks to tiles only through this, so it
// runs (and is tested) with no scene at all.
class ICellView {
  public:
    virtual ~ICellView() = default;

    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
    virtual void SetWeight(int weight) = 0;
    // Shows the tile cleared: dimmed digit, not clickable.
    virtual void Disable() = 0;
    virtual void DoDeleteCell(float duration, std::function<void()> onComplete) = 0;
    virtual void DestroyCurrView() = 0;
    virtual int ViewInstanceId() const = 0;
    // Dies with the tile, so a cell can tell that its tile is gone.
    virtual std::weak_ptr<const void> ViewLifeToken() const = 0;
};

}  // namespace numbers
