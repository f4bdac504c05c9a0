#include "game/tutorial/TutorialController.h"

#include "game/controllers/GridController.h"

namespace numbers {

namespace {
constexpr int kTutorialDigits[27] = {2, 2, 1, 9, 4, 5, 5, 1, 1,  //
                                     1, 3, 4, 6, 7, 8, 2, 2, 2,  //
                                     1, 5, 5, 9, 1, 1, 1, 9, 4};
}  // namespace

void TutorialController::Awake() {
    if (instance_.IsGone()) {
        instance_ = this;
    }
}

GridModel TutorialController::TutorBoard() {
    GridModel board(0, 0);
    for (const int digit : kTutorialDigits) {
        board.AddCell(digit);
    }
    return board;
}

GridModel& TutorialController::CreateTutorGridModel() {
    GridModel& model = gridController->SetGridModel(GridModel(0, 0));
    for (const int digit : kTutorialDigits) {
        model.AddCell(digit);
    }
    return model;
}

}  // namespace numbers
