#include "game/model/CellModel.h"

namespace numbers {

namespace {
constexpr float kDeleteStagger = 0.05F;
constexpr float kDeleteDuration = 0.3F;
}  // namespace

CellModel::CellModel(int value, int currentIndex) {
    SetValue(value);
    SetCurrentIndex(currentIndex);
}

void CellModel::SetWeight(int weight) {
    _weight = weight;
    if (ICellView* view = GetView()) {
        view->SetWeight(weight);
    }
}

void CellModel::SetValue(int value) {
    _value = value;
    if (value == kCleared) {
        if (ICellView* view = GetView()) {
            view->Disable();
        }
    }
}

void CellModel::SetCurrentIndex(int index) {
    _currentIndex = index;
    if (ICellView* view = GetView()) {
        view->SetIndex(index);
    }
}

void CellModel::SetView(ICellView* view) {
    view_ = view;
    viewLife_ = view != nullptr ? view->ViewLifeToken() : std::weak_ptr<const void>{};
    _cellView.instanceID = view != nullptr ? view->ViewInstanceId() : 0;
    if (view != nullptr) {
        _currentIndex = view->Index();
    }
}

ICellView* CellModel::GetView() const {
    return viewLife_.expired() ? nullptr : view_;
}

void CellModel::DeleteAnimation(int indexDelay, IBoardEffects& effects,
                                std::function<void()> onComplete) {
    // The wait outlives this cell (rows are copied out of the board before they fade), so it
    // holds the tile by its life token, not the cell.
    ICellView* view = view_;
    std::weak_ptr<const void> life = viewLife_;
    effects.After(static_cast<float>(indexDelay) * kDeleteStagger,
                  [view, life, done = std::move(onComplete)]() mutable {
                      if (!life.expired()) {
                          view->DoDeleteCell(kDeleteDuration, std::move(done));
                      } else if (done) {
                          done();
                      }
                  });
}

void CellModel::DestroyCell() {
    if (ICellView* view = GetView()) {
        view->DestroyCurrView();
    }
    view_ = nullptr;
    viewLife_.reset();
}

}  // namespace numbers
