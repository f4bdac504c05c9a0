#include "game/controllers/GridController.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/achievements/NearestAchive.h"
#include "game/data/PrefsController.h"
#include "game/helpers/AudioSourcePlayer.h"
#include "game/score/DynamicScore.h"
#include "game/score/Score.h"
#include "game/scriptables/StaticData.h"
#include "game/views/CellView.h"
#include "game/views/GridGenerator.h"

namespace numbers {

// The moves: a selected pair, the points it earns, numbers added to the board, emptied rows
// faded and the board slid up over them.

namespace {

void Play(AudioSourcePlayer* player, AudioData AudioFilesSO::*clip) {
    if (player == nullptr) {
        return;
    }
    if (const auto audio = StaticData::GetAudio()) {
        player->PlayClip((*audio).*clip);
    }
}

}  // namespace

void GridController::OnSelectedTwoCells(CellView& cellView1, CellView& cellView2) {
    engine::TweenManager::Get().SetDefaultAutoKill(true);
    const PrefsController::SaveBatch oneMoment;
    if (gridModel.Calculate(cellView1.Index(), cellView2.Index())) {
        boardIsPlayers_ = true;
        Play(sourcePlayer.Get(), &AudioFilesSO::CollectPair);
        PlusScore(cellView2.transform().position(), kPairPoints);
        RemoveRow(true);
        RecordSnapshot();
    }
    if (gridModel.CellCount() <= kAddNumbersOnAt && PrefsController::Tutorial() == 1 &&
        addNewNumbers != nullptr) {
        addNewNumbers->set_interactable(true);
    }
}

void GridController::PlusScore(engine::Vec2 spawnTransform, int plusScore) {
    if (DynamicScoreTemplate) {
        engine::GameObject* parent = GridTransform != nullptr ? GridTransform->parent() : nullptr;
        parent = parent != nullptr && parent->parent() != nullptr ? parent->parent() : parent;
        engine::GameObject& label = gameObject().world().Instantiate(DynamicScoreTemplate, parent);
        label.transform().SetPosition(spawnTransform);
        label.transform().localRotation = 0.0F;
        if (auto* floating = label.GetComponent<DynamicScore>()) {
            floating->SetScoreInt(plusScore);
        }
    }
    if (Score* score = Score::Instance()) {
        score->Add(plusScore);
    }
    if (NearestAchive* bar = NearestAchive::Instance()) {
        bar->LocalScore += static_cast<float>(plusScore);
    }
}

void GridController::AddNewNumbers() {
    // An emptied board is a won level whose last row may still fade: nothing is left to add.
    if (gridModel.Grid.empty()) {
        return;
    }
    const PrefsController::SaveBatch oneMoment;
    const std::vector<CellModel*> added = gridModel.AddNewNumbers();
    if (_gridGenerator != nullptr) {
        for (const engine::Ref<CellView>& view : _gridGenerator->AddNewCellViews(added)) {
            _cellViews.push_back(view);
        }
    }
    RecordSnapshot();
    ApplyAddNumbersCap();
    // A move that earns no points flushes nothing by itself; a kill must not take it back.
    PrefsController::Save();
}

void GridController::ApplyAddNumbersCap() {
    if (gridModel.CellCount() >= kAddNumbersOffAt && addNewNumbers != nullptr) {
        addNewNumbers->set_interactable(false);
    }
}

void GridController::RemoveRow(bool addScore) {
    const std::vector<int> rows = gridModel.FindEmptyRow();
    if (rows.empty()) {
        return;
    }
    // One removal's own bookkeeping: another may start before this one's animations end.
    struct Removal {
        std::size_t rowsToRemove = 0;
        std::size_t rowsFinished = 0;
        float topPosition = 0.0F;
        float cellHeight = 0.0F;
    };
    auto removal = std::make_shared<Removal>();
    removal->rowsToRemove = rows.size();
    if (const auto* layout = GridTransform != nullptr
                                 ? GridTransform->GetComponent<engine::GridLayoutGroup>()
                                 : nullptr) {
        removal->cellHeight = layout->cellSize.y;
    }
    if (const CellView* first = TileAt(0)) {
        removal->topPosition = first->transform().localPosition.y;
    }
    const engine::Ref<GridController> self(this);
    auto rowFinished = [self, removal] {
        GridController* controller = self.Get();
        if (controller == nullptr || ++removal->rowsFinished < removal->rowsToRemove) {
            return;
        }
        // Rows go down the screen here (y grows downwards), so row r sits r cells below the top.
        bool moved = false;
        for (const engine::Ref<CellView>& tile : controller->_cellViews) {
            CellView* view = tile.Get();
            if (view == nullptr) {
                continue;
            }
            const int row = view->Index() / GridModel::kColumns;
            view->DoMove({view->transform().localPosition.x,
                          removal->topPosition + removal->cellHeight * static_cast<float>(row)},
                         kSlideSeconds);
            moved = true;
        }
        // Restarting the clip once per moved tile on one source is heard as one sound.
        if (moved) {
            Play(controller->sourcePlayer.Get(), &AudioFilesSO::DeleteLine);
        }
        controller->CheckGameEnd();
    };
    for (const int row : rows) {
        SetLayoutEnabled(false);
        SetFitterEnabled(false);
        const int first = GetFirstIndexCellInRow(row);
        engine::Vec2 at;
        if (const CellView* view = TileAt(first)) {
            at = view->transform().position();
        }
        const auto rowTiles = std::min(_cellViews.size(), static_cast<std::size_t>(first));
        const auto rowEnd = std::min(_cellViews.size(),
                                     rowTiles + static_cast<std::size_t>(gridModel.RowLength(row)));
        gridModel.DestroyRowView(row, rowFinished);
        gridModel.ChangeIndexAfterRowDestroy(row);
        gridModel.RemoveBadIndex(row);
        --gridModel.Rows;
        // The fading tiles are the row removal's now; the board's tiles close up like its cells.
        _cellViews.erase(_cellViews.begin() + static_cast<std::ptrdiff_t>(rowTiles),
                         _cellViews.begin() + static_cast<std::ptrdiff_t>(rowEnd));
        // Points after the row has left the board: a flush they cause stores the board without it.
        if (addScore) {
            PlusScore(at, kRowPoints);
        }
    }
}

}  // namespace numbers
