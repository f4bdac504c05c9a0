#include "game/controllers/GridController.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"
#include "game/achievements/NearestAchive.h"
#include "game/data/PrefsController.h"
#include "game/helpers/AudioSourcePlayer.h"
#include "game/score/DynamicScore.h"
#include "game/score/Score.h"
#include "game/scriptables/StaticData.h"
#include "game/views/BoardTiles.h"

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

void GridController::OnSelectedTwoCells(int position1, int position2) {
    engine::TweenManager::Get().SetDefaultAutoKill(true);
    const PrefsController::SaveBatch oneMoment;
    // Where the second cell is drawn, taken before the pair may empty its row.
    const engine::Vec2 at =
        tiles_ != nullptr ? tiles_->CellWorldRect(position2).Center() : engine::Vec2{};
    if (gridModel.Calculate(position1, position2)) {
        boardIsPlayers_ = true;
        Play(sourcePlayer.Get(), &AudioFilesSO::CollectPair);
        PlusScore(at, kPairPoints);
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
    gridModel.AddNewNumbers();
    if (BoardTiles* tiles = tiles_.Get()) {
        tiles->Refresh();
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
    // One removal's own bookkeeping: another may start before this one's fades end.
    struct Removal {
        std::size_t rowsToRemove = 0;
        std::size_t rowsFinished = 0;
    };
    auto removal = std::make_shared<Removal>();
    removal->rowsToRemove = rows.size();
    const engine::Ref<GridController> self(this);
    auto rowFinished = [self, removal] {
        GridController* controller = self.Get();
        if (controller == nullptr || ++removal->rowsFinished < removal->rowsToRemove) {
            return;
        }
        // The cells below close the gap; restarting the clip once per cell on one source was
        // always heard as one sound.
        if (BoardTiles* tiles = controller->tiles_.Get()) {
            tiles->SlideHome();
        }
        if (controller->gridModel.CellCount() > 0) {
            Play(controller->sourcePlayer.Get(), &AudioFilesSO::DeleteLine);
        }
        controller->CheckGameEnd();
    };
    for (const int row : rows) {
        const int first = GetFirstIndexCellInRow(row);
        const int end = std::min(gridModel.CellCount(), first + gridModel.RowLength(row));
        BoardTiles* tiles = tiles_.Get();
        const engine::Vec2 at =
            tiles != nullptr ? tiles->CellWorldRect(first).Center() : engine::Vec2{};
        std::vector<int> digits;
        for (int p = std::max(0, first); p < end; ++p) {
            digits.push_back(gridModel.GetCellByIndex(p).Weight());
        }
        gridModel.DestroyRowView(row, rowFinished);
        gridModel.ChangeIndexAfterRowDestroy(row);
        gridModel.RemoveBadIndex(row);
        --gridModel.Rows;
        // The row fades on the view's own tiles; the cells below wait for the slide.
        if (tiles != nullptr) {
            tiles->RowRemoved(first, digits);
        }
        // Points after the row has left the board: a flush they cause stores the board without it.
        if (addScore) {
            PlusScore(at, kRowPoints);
        }
    }
}

}  // namespace numbers
