#pragma once

#include "engine/core/Component.h"
#include "game/model/GridModel.h"

namespace numbers {

class GridController;

// The guided first game. Here: the fixed tutorial board the first run is played on; the lessons
// that walk the player through it build on this.
class TutorialController final : public engine::Component {
  public:
    GridController* gridController = nullptr;

    static TutorialController* Instance() { return instance_.Get(); }

    // The 27-cell tutorial board, stored as the board controller's current model.
    GridModel& CreateTutorGridModel();
    // The same board on its own, for a controller that has no tutorial component beside it.
    static GridModel TutorBoard();

    void Awake() override;

  private:
    static inline engine::Ref<TutorialController> instance_;
};

}  // namespace numbers
