#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/bonus/TipData.h"
#include "game/model/GridModel.h"
#include "game/tutorial/FingerLoop.h"
#include "game/tutorial/HintedBoard.h"
#include "game/tutorial/Stages.h"

namespace numbers {

class BoardTiles;
class GridController;

// The guided first game on a fixed board: one lesson at a time, only that lesson's tiles take
// taps, a dialog explains it, and a finger loops between the two tiles to tap. Once the board
// is empty the tutorial is done for good. Later the same finger shows the hint's pair.
class TutorialController final : public engine::Component {
  public:
    static constexpr float kFingerMoveSeconds = FingerLoop::kMoveSeconds;
    static constexpr float kFingerPressSeconds = FingerLoop::kPressSeconds;
    static constexpr float kFingerPressScale = FingerLoop::kPressScale;

    engine::Ref<GridController> gridController;
    std::vector<engine::Ref<engine::Button>> buttonsForOFF;
    engine::Ref<engine::Button> restart;
    engine::Ref<engine::Button> plus;
    std::string fingerMove;             // the finger while it moves
    std::string fingerClick;            // the finger while it presses
    engine::Ref<engine::Image> finger;  // null once it is gone (the scene closing)
    Stages stage = Stages::None;

    static TutorialController* Instance() { return instance_.Get(); }

    // The 27-cell tutorial board, stored as the board controller's current model.
    GridModel& CreateTutorGridModel();
    // The same board on its own, for a controller that has no tutorial component beside it.
    static GridModel TutorBoard();

    // Starts the hint's finger between the two cells; called again each frame while it shows,
    // with no cells, it stops the finger once either cell no longer takes taps or the board
    // has changed under it.
    void Tip(CellKey view1, CellKey view2);

    // Whether the finger shows now, and its sprite.
    bool FingerVisible() const;
    const std::string& FingerSprite() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Lesson {
        std::vector<int> cells;  // the only tiles that take taps
        std::size_t text;        // entry of the Tutorial list
        std::size_t caption;     // entry of the Confirmation list
        bool finger;             // the dialog's button starts the finger between cells 0 and 1
        float doneAnalytics;
        Stages next;
    };
    static std::optional<Lesson> LessonOf(Stages stage);

    void RunLesson(const Lesson& lesson);
    bool LessonDone(const Lesson& lesson) const;
    void RunEnd();
    void RunAdd();
    void Finish();

    void OnlyCells(const std::vector<int>& cells);
    void SetInteractableForOFFButtons(bool inter);
    int LiveCells() const;
    BoardTiles* Tiles() const;
    // The middle of the cell wherever it is drawn now; nothing once it has left the board.
    FingerLoop::Point PointOn(CellKey cell) const;
    void ShowAlert(std::size_t text, std::size_t caption, std::function<void()> action);

    // The finger's endless loop between two points, or pressing one, in place of any running.
    void SetFingerMoveFromTo(FingerLoop::Point firstPoint, FingerLoop::Point secondPoint);
    void SetFingerMoveFromTo(FingerLoop::Point firstPoint);
    void KillFingerMove();
    bool HintStillHolds() const;

    FingerLoop fingerLoop_;
    bool _once = true;
    std::optional<TipData> _tipData;
    CellKey tipView1_;
    CellKey tipView2_;
    std::optional<HintedBoard> hintedBoard_;
    static inline engine::Ref<TutorialController> instance_;
};

}  // namespace numbers
