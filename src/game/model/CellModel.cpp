#include "game/model/CellModel.h"

namespace numbers {

// A new cell prints the digit it holds.
CellModel::CellModel(int value, int currentIndex)
    : _weight(value), _value(value), _currentIndex(currentIndex) {}

void CellModel::SetWeight(int weight) {
    _weight = weight;
}

void CellModel::SetValue(int value) {
    _value = value;
}

void CellModel::SetCurrentIndex(int index) {
    _currentIndex = index;
}

}  // namespace numbers
