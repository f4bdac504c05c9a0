#pragma once

#include <tuple>

#include "engine/io/Json.h"

namespace numbers {

// Where the board text once named a cell's tile object. Cells have no tile of their own now
// (tiles are pooled for the rows in view), so it is written as 0; nothing reads it back.
struct ObjectReference {
    int instanceID = 0;

    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("instanceID", &ObjectReference::instanceID)};
    }
};

// One board cell: the printed digit, the live digit (−1 once cleared) and its position. What
// it looks like is kept beside the board (the board's tiles read it), not here.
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

    void Remove() { SetValue(kCleared); }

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
    ObjectReference _cellView;
};

}  // namespace numbers
