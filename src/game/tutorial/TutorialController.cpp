/*
 * Drives the first game's lessons and later the hint finger as a state machine stepped once per
 * Update. The stage field picks the handler, and _once marks that the stage's entry work is still
 * to do: a handler does it, clears the flag, then watches the board until the stage is over, sets
 * the flag again and moves on. Dialog answers arrive later through callbacks, which check that
 * their stage is still current before starting the finger. Handlers read the grid model to judge
 * progress and use the tiles to lock or unlock taps.
 */
#include "game/tutorial/TutorialController.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/alerts/Alerts.h"
#include "game/analytics/AnalyticController.h"
#include "game/controllers/GridController.h"
#include "game/data/PrefsController.h"
#include "game/localization/Res.h"
#include "game/views/BoardTiles.h"

namespace numbers {

namespace {
// LessonOf refers to these digits by index, so the two must change together: cells 0 and 1 hold 2
// and 2, cells 2 and 3 hold 1 and 9, cells 4 and 26 hold 4 and 4, and cells 8 and 9 hold 1 and 1
// across the end of the first row of nine.
constexpr int kTutorialDigits[27] = {2, 2, 1, 9, 4, 5, 5, 1, 1,  //
                                     1, 3, 4, 6, 7, 8, 2, 2, 2,  //
                                     1, 5, 5, 9, 1, 1, 1, 9, 4};
// The first row goes once cells 8 and 9 clear it: two rows are left.
constexpr int kCellsAfterTheFirstRow = 18;
constexpr float kTutorialDone = 99.0F;
// Continues the progress values 1 to 5 that the lessons report when done.
constexpr float kAddNeeded = 6.0F;

}  // namespace

void TutorialController::Awake() {
    if (instance_.IsGone()) {
        instance_ = this;
    }
}

void TutorialController::Start() {
    // Zero means the tutorial has not been finished; Finish stores 1, so later starts go straight
    // to None.
    stage = PrefsController::Tutorial() == 0 ? Stages::Odinakovie : Stages::None;
    if (engine::Image* f = finger.Get()) {
        f->gameObject().SetActive(false);
    }
}

void TutorialController::OnDestroy() {
    // Stops the endless sequence, which would otherwise have no one left to end it.
    KillFingerMove();
}

GridModel TutorialController::TutorBoard() {
    GridModel board(0, 0);
    for (const int digit : kTutorialDigits) {
        board.AddCell(digit);
    }
    return board;
}

GridModel& TutorialController::CreateTutorGridModel() {
    // Stores an empty model first and fills it through the returned reference, so the cells land
    // in the controller's own model rather than in a copy.
    GridModel& model = gridController->SetGridModel(GridModel(0, 0));
    for (const int digit : kTutorialDigits) {
        model.AddCell(digit);
    }
    return model;
}

// ---- The lessons -----------------------------------------------------------------------------

std::optional<TutorialController::Lesson> TutorialController::LessonOf(Stages stage) {
    switch (stage) {
        case Stages::Odinakovie:
            return Lesson{{0, 1}, 0, 2, true, 1.0F, Stages::Desyat};
        case Stages::Desyat:
            return Lesson{{2, 3}, 1, 1, true, 2.0F, Stages::FirstNLast};
        case Stages::FirstNLast:
            return Lesson{{4, 26}, 2, 3, true, 3.0F, Stages::Repeat};
        case Stages::Repeat:
            return Lesson{{5, 6, 7, 25}, 3, 1, false, 4.0F, Stages::FirstNlastRow};
        case Stages::FirstNlastRow:
            return Lesson{{8, 9}, 4, 4, true, 5.0F, Stages::End};
        // The remaining stages have no fixed cells to clear; Update handles them itself.
        default:
            return std::nullopt;
    }
}

void TutorialController::Update() {
    if (gridController == nullptr) {
        return;
    }
    // Runs before the stage handler, so a finger stopped in this frame is not placed again
    // afterwards.
    fingerLoop_.Follow();
    if (const std::optional<Lesson> lesson = LessonOf(stage)) {
        RunLesson(*lesson);
    } else if (stage == Stages::End) {
        RunEnd();
    } else if (stage == Stages::Add) {
        RunAdd();
    } else if (stage == Stages::Tip) {
        // In this stage _once is already false, so the empty keys are not read and the call only
        // checks whether the hint still holds.
        Tip({}, {});
    }
}

void TutorialController::RunLesson(const Lesson& lesson) {
    // Entry work, done on the stage's first frame only; repeating it would open the dialog anew
    // each frame.
    if (_once) {
        if (stage == Stages::Odinakovie) {
            // Once is enough: these buttons stay off through the later lessons until RunEnd turns
            // them on again.
            SetInteractableForOFFButtons(false);
        }
        OnlyCells(lesson.cells);
        if (stage == Stages::Odinakovie) {
            Controllers::AnalyticController::TutorialStageChange(0.0F);
        }
        std::function<void()> action;
        if (lesson.finger) {
            // The dialog may outlive this component, so the callback holds a reference it can test
            // instead of a bare this.
            const engine::Ref<TutorialController> self(this);
            const int a = lesson.cells[0];
            const int b = lesson.cells[1];
            const Stages shownFor = stage;
            action = [self, a, b, shownFor] {
                TutorialController* tutorial = self.Get();
                // The lesson may be over by the time its dialog is answered.
                if (tutorial == nullptr || tutorial->stage != shownFor) {
                    return;
                }
                if (const BoardTiles* tiles = tutorial->Tiles()) {
                    // The cells are looked up by index when the dialog is answered; from then on
                    // the finger tracks their keys, not their positions.
                    tutorial->SetFingerMoveFromTo(tutorial->PointOn(tiles->KeyAt(a)),
                                                  tutorial->PointOn(tiles->KeyAt(b)));
                }
            };
        }
        ShowAlert(lesson.text, lesson.caption, std::move(action));
        _once = false;
    }
    if (LessonDone(lesson)) {
        if (lesson.finger) {
            KillFingerMove();
        }
        Controllers::AnalyticController::TutorialStageChange(lesson.doneAnalytics);
        // Arms the entry work of the next stage, which runs on the next Update.
        _once = true;
        stage = lesson.next;
    }
}

bool TutorialController::LessonDone(const Lesson& lesson) const {
    const GridModel& board = gridController->gridModel;
    // Clearing cells 8 and 9 removes the first row, after which those indexes name other cells.
    // The count tells instead: 27 cells less a row of 9 leaves 18.
    if (stage == Stages::FirstNlastRow) {
        return board.CellCount() <= kCellsAfterTheFirstRow;
    }
    for (const int cell : lesson.cells) {
        // An index past the end of the board counts as cleared.
        if (cell < board.CellCount() && board.GetCellByIndex(cell).IsLive()) {
            return false;
        }
    }
    return true;
}

void TutorialController::RunEnd() {
    if (_once) {
        ShowAlert(5, 0, nullptr);
        // Restart and plus stay off even with true here, so the player can only clear pairs for
        // now.
        SetInteractableForOFFButtons(true);
        const GridModel& board = gridController->gridModel;
        if (BoardTiles* tiles = Tiles()) {
            // Lifts the locks that OnlyCells set for the last lesson.
            for (int p = 0; p < board.CellCount(); ++p) {
                tiles->SetLocked(p, false);
            }
        }
        _once = false;
    }
    const int live = LiveCells();
    if (live == 0) {
        Finish();
    } else if (live == 1) {
        // One digit has no partner, so the stage changes to Add with its entry work armed. With
        // two or more live digits, free play goes on.
        _once = true;
        Controllers::AnalyticController::TutorialStageChange(kAddNeeded);
        stage = Stages::Add;
        if (plus != nullptr) {
            plus->set_interactable(true);
        }
    }
}

void TutorialController::RunAdd() {
    if (_once) {
        const engine::Ref<TutorialController> self(this);
        ShowAlert(6, 0, [self] {
            TutorialController* tutorial = self.Get();
            if (tutorial == nullptr || tutorial->stage != Stages::Add ||
                tutorial->LiveCells() != 1) {
                return;  // the digits were added before the dialog was answered
            }
            // Pointed at the add-numbers button itself, wherever the layout puts it.
            const engine::Ref<engine::Button> addButton(tutorial->plus);
            tutorial->SetFingerMoveFromTo([addButton]() -> std::optional<engine::Vec2> {
                if (const engine::Button* button = addButton.Get()) {
                    return button->transform().WorldRect().Center();
                }
                // Used when the button is gone: centred across the screen, at 90 percent of its
                // height.
                const engine::Screen& screen = engine::Screen::Get();
                return engine::Vec2{static_cast<float>(screen.width) * 0.5F,
                                    static_cast<float>(screen.height) * 0.9F};
            });
        });
        _once = false;
    }
    const int live = LiveCells();
    // Two or more live digits mean the add has happened. The finger goes, and plus is switched off
    // with the other buttons, so the digits cannot be added again while a pair is open.
    if (live >= 2) {
        KillFingerMove();
        SetInteractableForOFFButtons(false);
    } else if (live == 1) {
        // Back to one digit without adding (an undo, then a pair): adding is again the only
        // way on, so its button must work, or the board could never be finished.
        if (plus != nullptr && !plus->interactable()) {
            plus->set_interactable(true);
        }
    } else {
        Finish();
    }
}

void TutorialController::Finish() {
    // Must come before the two buttons below are enabled, because it switches both of them off
    // whatever its argument.
    SetInteractableForOFFButtons(true);
    Controllers::AnalyticController::TutorialStageChange(kTutorialDone);
    // Saved at once, so that the next Start finds the tutorial done.
    PrefsController::SetTutorial(1);
    PrefsController::Save();
    if (restart != nullptr) {
        restart->set_interactable(true);
    }
    if (plus != nullptr) {
        plus->set_interactable(true);
    }
    KillFingerMove();
    stage = Stages::None;
    // Lets Tip start a hint; with the flag false it would take its checking branch instead.
    _once = true;
}

// ---- The hint display ------------------------------------------------------------------------

void TutorialController::Tip(CellKey view1, CellKey view2) {
    // The flag splits the two uses: true starts a hint, false checks the one that is showing.
    if (_once) {
        // A serial of zero stands for no cell. Returning here leaves the flag set, so a later call
        // with a real pair can still start.
        if (view1.serial == 0 || view2.serial == 0) {
            return;
        }
        stage = Stages::Tip;
        SetFingerMoveFromTo(PointOn(view1), PointOn(view2));
        _once = false;
        _tipData.emplace(true, view1, view2);
        tipView1_ = view1;
        tipView2_ = view2;
        if (gridController != nullptr) {
            // Takes the snapshot in the same call that starts the finger, so later checks compare
            // against the board the pair was shown on.
            hintedBoard_.emplace(gridController->gridModel, view1, view2);
        }
        return;
    }
    if (HintStillHolds()) {
        return;
    }
    KillFingerMove();
    _tipData.reset();
    hintedBoard_.reset();
    stage = Stages::None;
    // Arms the next hint; the stage is back at None, so Update leaves Tip alone until someone
    // calls it with a pair.
    _once = true;
}

bool TutorialController::HintStillHolds() const {
    // A cell that is gone takes no taps either.
    const BoardTiles* tiles = Tiles();
    // The order matters: Holds confirms that both keys are still at their positions before those
    // positions are asked whether they take taps. Missing tiles or a missing snapshot end the
    // hint.
    return tiles != nullptr && hintedBoard_ && gridController != nullptr &&
           hintedBoard_->Holds(gridController->gridModel, *tiles) &&
           tiles->IsInteractable(tipView1_.position) && tiles->IsInteractable(tipView2_.position);
}

// ---- Helpers ---------------------------------------------------------------------------------

BoardTiles* TutorialController::Tiles() const {
    return gridController != nullptr ? gridController->Tiles() : nullptr;
}

FingerLoop::Point TutorialController::PointOn(CellKey cell) const {
    // Captures a reference and the key, and searches the tiles on each call, so the answer follows
    // a cell that changes position. While nothing is found, FingerLoop keeps the last place it
    // had.
    return [board = engine::Ref<GridController>(gridController.Get()),
            cell]() -> std::optional<engine::Vec2> {
        const GridController* controller = board.Get();
        const BoardTiles* tiles = controller != nullptr ? controller->Tiles() : nullptr;
        const std::optional<int> at = tiles != nullptr ? tiles->Find(cell) : std::nullopt;
        if (!at) {
            return std::nullopt;
        }
        return tiles->CellWorldRect(*at).Center();
    };
}

int TutorialController::LiveCells() const {
    int live = 0;
    for (const CellModel& cell : gridController->gridModel.Grid) {
        live += cell.IsLive() ? 1 : 0;
    }
    return live;
}

void TutorialController::OnlyCells(const std::vector<int>& cells) {
    // A live digit outside the lesson stays readable, so the player can tell it from a cleared
    // one; neither takes a tap.
    const GridModel& board = gridController->gridModel;
    BoardTiles* tiles = Tiles();
    if (tiles == nullptr) {
        return;
    }
    for (int p = 0; p < board.CellCount(); ++p) {
        tiles->SetLocked(p, board.GetCellByIndex(p).IsLive());
    }
    // Comes after the loop that locks the live cells; the other way round, the lesson's own cells
    // would be locked again.
    for (const int p : cells) {
        tiles->SetLocked(p, false);
    }
}

// Only the listed buttons follow the argument. Restart and plus are switched off either way, so a
// caller that wants them on must enable them afterwards.
void TutorialController::SetInteractableForOFFButtons(bool inter) {
    for (const engine::Ref<engine::Button>& ref : buttonsForOFF) {
        if (engine::Button* button = ref.Get()) {
            button->set_interactable(inter);
        }
    }
    if (restart != nullptr) {
        restart->set_interactable(false);
    }
    if (plus != nullptr) {
        plus->set_interactable(false);
    }
}

void TutorialController::ShowAlert(std::size_t text, std::size_t caption,
                                   std::function<void()> action) {
    Alerts* alerts = Alerts::AlertCall();
    // Without an alerts object the action is dropped too, so the finger does not start, but the
    // lesson can still be completed on the board.
    if (alerts == nullptr) {
        return;
    }
    const Languages& lang = Res::lang();
    alerts->CallWithText("", std::move(action), Languages::Entry(lang.Tutorial, text),
                         Languages::Entry(lang.Confirmation, caption), false);
}

// ---- The finger ------------------------------------------------------------------------------

bool TutorialController::FingerVisible() const {
    return finger != nullptr && finger->gameObject().activeInHierarchy();
}

const std::string& TutorialController::FingerSprite() const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return finger != nullptr ? finger->sprite : none;
}

void TutorialController::SetFingerMoveFromTo(FingerLoop::Point firstPoint,
                                             FingerLoop::Point secondPoint) {
    // With the image gone no loop starts, and any loop already running is left as it is.
    if (engine::Image* f = finger.Get()) {
        fingerLoop_.Start(*f, {fingerMove, fingerClick},
                          {std::move(firstPoint), std::move(secondPoint)});
    }
}

void TutorialController::SetFingerMoveFromTo(FingerLoop::Point firstPoint) {
    if (engine::Image* f = finger.Get()) {
        fingerLoop_.Start(*f, {fingerMove, fingerClick}, {std::move(firstPoint)});
    }
}

void TutorialController::KillFingerMove() {
    fingerLoop_.Stop();
    // Hidden even when no loop ran: the scene shows it at its design place until one does.
    if (engine::Image* f = finger.Get()) {
        f->transform().localScale = {1.0F, 1.0F};
        f->gameObject().SetActive(false);
    }
}

}  // namespace numbers
