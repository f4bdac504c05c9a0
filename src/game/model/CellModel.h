#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "engine/io/Json.h"
#include "game/model/IBoardEffects.h"
#include "game/model/ICellView.h"

namespace numbers {

// How the board text refers to a cell's tile: nothing in it is read back.
struct ObjectReference {
    int instanceID = 0;

    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("instanceID", &ObjectReference::instanceID)};
    }
};

// One board cell: the printed digit, the live digit (−1 once cleared) and its position. Every
// change is pushed to the linked tile at once.
class CellModel {
  public:
    static constexpr int kCleared = -1;

    CellModel() = default;
    CellModel(int value, int currentIndex);

    int Weight() const { return _weight; }
    void SetWeight(int weight);
    int Value() const { return _value; }
    void SetValue(int value);
    int CurrentIndex() const { return _currentIndex; }
    void SetCurrentIndex(int index);

    bool IsLive() const { return _value >= 1; }

    // Links the tile and takes this cell's position from it (nothing is pushed back).
    void SetView(ICellView* view);
    // Null when there is none or it has been destroyed.
    ICellView* GetView() const;

    void Remove() { SetValue(kCleared); }
    // After indexDelay × 0.05 s, the tile's 0.3 s delete animation; onComplete when it ends
    // (straight after the delay for a cell without a tile). The delay runs on `effects`.
    void DeleteAnimation(int indexDelay, IBoardEffects& effects, std::function<void()> onComplete);
    void DestroyCell();

    // Cells compare by their live digit, as the pair rules do.
    bool operator==(const CellModel& other) const { return _value == other._value; }

    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("_weight", &CellModel::_weight),
                          engine::JsonField("_value", &CellModel::_value),
                          engine::JsonField("_currentIndex", &CellModel::_currentIndex),
                          engine::JsonField("_cellView", &CellModel::_cellView)};
    }

  private:
    int _weight = 0;
    int _value = 0;
    int _currentIndex = 0;
    ObjectReference _cellView;  // what is written for the tile
    ICellView* view_ = nullptr;
    std::weak_ptr<const void> viewLife_;
};

}  // namespace numbers
