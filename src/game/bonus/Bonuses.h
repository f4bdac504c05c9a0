#pragma once

namespace numbers {

class GridController;
class GridModel;

// What a booster does to the board. The booster manager checks selection and count first; an
// effect only acts. `newGrid` is part of the shape every booster shares, and no effect reads it.
class Bonuses {
  public:
    virtual ~Bonuses() = default;
    virtual void Activate(GridModel* grid, int indexCell, GridModel* newGrid,
                          GridController* gridController);
};

}  // namespace numbers
