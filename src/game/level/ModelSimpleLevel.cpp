/*
 * Fills the grid pair by pair until no cell is empty. Each pass takes the first empty cell, sorts
 * its neighbours into empty and filled, picks a direction and then a distance for the partner, and
 * writes both digits. SetWeights must run before Init, which reads the weights through the
 * pointers stored there. The order of the draws is part of the result: adding, dropping or
 * swapping one changes the board a seeded source yields.
 */
#include "game/level/ModelSimpleLevel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace numbers {

ModelSimpleLevel::ModelSimpleLevel(LevelDraws& draws) : draws_(&draws) {
    // Row and Col must keep the values they have here, since bounds checks use Size() while the
    // grid is not resized.
    _grid.assign(static_cast<std::size_t>(Size()), Empty);
}

void ModelSimpleLevel::SetWeights(const std::vector<DataWeightOrientation>& weightOrientations,
                                  const DataWeightPair& weightPair,
                                  const DataWeightOffset& weightOffset, float randomValue) {
    // Only addresses are kept, so the three arguments must stay alive until Init has finished.
    WeightOrientations = &weightOrientations;
    WeightPair = &weightPair;
    WeightOffset = &weightOffset;
    RandomValue = randomValue;
}

bool ModelSimpleLevel::IsNoise() const {
    // A draw is spent even when RandomValue is 0 and the answer is certain to be false, which
    // keeps the sequence of draws independent of that setting at this point.
    const float r = draws_->Range(0.0F, 1.0F);
    return r != 0.0F && r < RandomValue;
}

bool ModelSimpleLevel::CheckEmptyExistence(int index) const {
    return CheckExistence(index) && _grid[static_cast<std::size_t>(index)] == Empty;
}

bool ModelSimpleLevel::CheckNotEmptyExistence(int index) const {
    return CheckExistence(index) && _grid[static_cast<std::size_t>(index)] != Empty;
}

void ModelSimpleLevel::SetValueInCell(int index, int value) {
    // An index of -1 becomes a huge unsigned number, so at() throws instead of writing outside the
    // grid.
    _grid.at(static_cast<std::size_t>(index)) = value;
}

bool ModelSimpleLevel::TryGetIndexFirstEmptyCell(int& index) const {
    const auto it = std::find(_grid.begin(), _grid.end(), Empty);
    // The -1 for a full grid is what ends the loop in Init.
    index = it == _grid.end() ? -1 : static_cast<int>(it - _grid.begin());
    return index >= 0;
}

void ModelSimpleLevel::GetNeighbors(int index, std::vector<Cell>& empty,
                                    std::vector<Cell>& notEmpty) const {
    // No row-boundary test: the reading-order neighbours across row ends count, as in play.
    const std::pair<int, OrientationCell> probes[] = {{index + 1, OrientationCell::Right},
                                                      {index - 1, OrientationCell::Left},
                                                      {index - Col, OrientationCell::Up},
                                                      {index + Col, OrientationCell::Down}};
    // Probes outside the grid fail both checks and drop out. From cell 8, the right probe is 9,
    // the start of the next row.
    for (const auto& [probe, orientation] : probes) {
        if (CheckEmptyExistence(probe)) {
            empty.emplace_back(probe, orientation);
        } else if (CheckNotEmptyExistence(probe)) {
            Cell filled(probe, orientation);
            filled.Value = _grid[static_cast<std::size_t>(probe)];
            notEmpty.push_back(filled);
        }
    }
}

void ModelSimpleLevel::AddWeight(const std::vector<Cell>& empty, std::vector<Cell>& weighed,
                                 std::vector<float>& weights) const {
    // The output follows the order of the weight table, keeping cells and weights at matching
    // positions. A direction without an entry is left out, even if its cell is free.
    for (const DataWeightOrientation& entry : *WeightOrientations) {
        const auto it = std::find_if(empty.begin(), empty.end(), [&](const Cell& c) {
            return c.orientationCell == entry.orientationCell;
        });
        if (it != empty.end()) {
            weighed.push_back(*it);
            weights.push_back(entry.Weight);
        }
    }
}

// The offset counts from the chosen neighbour, not from the first cell, so offset 1 lies two steps
// from the first.
bool ModelSimpleLevel::GetEmptyNeighborsWithOffset(const Cell& cell, int offset, int& index) const {
    index = -1;
    int target = -1;
    switch (cell.orientationCell) {
        case OrientationCell::Right:
            target = cell.Index + offset;
            break;
        case OrientationCell::Left:
            target = cell.Index - offset;
            break;
        case OrientationCell::Up:
            if (offset >= 2) {
                return false;
            }
            target = cell.Index - offset * Col;
            break;
        case OrientationCell::Down:
            // With three rows there is no room for a third step down: from cell 0 through 9,
            // offset 1 gives 18 and offset 2 would give 27, past the end.
            if (offset >= 2) {
                return false;
            }
            target = cell.Index + offset * Col;
            break;
        case OrientationCell::None:
            return false;
    }
    if (!CheckEmptyExistence(target)) {
        return false;
    }
    index = target;
    return true;
}

int ModelSimpleLevel::GetNeighborCellForInit(const Cell& chosen) const {
    std::vector<Cell> options{chosen};
    std::vector<float> weights{WeightOffset->weightOffsetZero};
    int index = -1;
    if (GetEmptyNeighborsWithOffset(chosen, 1, index)) {
        options.emplace_back(index);
        weights.push_back(WeightOffset->weightOffsetOne);
        // Tried only when the nearer cell is free, so the partner is never placed beyond a filled
        // one. For first cell 3 going right, the options are 4, then 5, then 6.
        if (GetEmptyNeighborsWithOffset(chosen, 2, index)) {
            options.emplace_back(index);
            weights.push_back(WeightOffset->weightOffsetTwo);
        }
    }
    if (IsNoise()) {
        return Pick(options).Index;
    }
    return GetRandomByWeight(options, weights, *draws_).Index;
}

int ModelSimpleLevel::GetRandomWithExclusion(const std::vector<Cell>& notEmpty) const {
    if (IsNoise()) {
        return draws_->Range(1, 10);
    }
    // Each filled neighbour rules out its own digit and its complement to 10: a 3 excludes 3 and
    // 7, a 5 only 5.
    std::vector<int> excluded;
    for (const Cell& c : notEmpty) {
        for (const int d : {c.Value, 10 - c.Value}) {
            if (std::find(excluded.begin(), excluded.end(), d) == excluded.end()) {
                excluded.push_back(d);
            }
        }
    }
    // At most four neighbours exclude at most eight digits, so a draw always gets through.
    for (;;) {
        const int a = draws_->Range(1, 10);
        // Drawn for every candidate, even one that is not excluded; a true result lets an excluded
        // digit through.
        const bool noise = IsNoise();
        if (noise || std::find(excluded.begin(), excluded.end(), a) == excluded.end()) {
            return a;
        }
    }
}

int ModelSimpleLevel::GetRandomPair(int value) const {
    // For 3 the choice is 3 or 7; for 5 both options are 5. The results stay within 1 to 9, so a
    // filled cell never reads as Empty.
    const std::vector<int> options{value, 10 - value};
    const std::vector<float> weights{WeightPair->weightClone, WeightPair->weightOpposite};
    if (IsNoise()) {
        return draws_->Range(1, 10);
    }
    return GetRandomByWeight(options, weights, *draws_);
}

void ModelSimpleLevel::InitTwoCells(const std::vector<Cell>& notEmpty) {
    // Only this digit is compared with filled neighbours; the partner's digit depends on it alone.
    const int a = GetRandomWithExclusion(notEmpty);
    const int b = GetRandomPair(a);
    SetValueInCell(CurrentIndexCell, a);
    SetValueInCell(CurrentIndexCell2, b);
}

void ModelSimpleLevel::InitTwoCellsWithJump(const std::vector<Cell>& notEmpty) {
    const int a = GetRandomWithExclusion(notEmpty);
    // Must be written before the search below, which would otherwise find this same cell again.
    // When it was the last free one, the partner index stays -1, as happens at the end of a
    // 27-cell grid filled in pairs.
    SetValueInCell(CurrentIndexCell, a);
    int index = -1;
    if (TryGetIndexFirstEmptyCell(index)) {
        CurrentIndexCell2 = index;
        SetValueInCell(CurrentIndexCell2, GetRandomPair(a));
    }
}

void ModelSimpleLevel::Init() {
    int first = -1;
    while (TryGetIndexFirstEmptyCell(first)) {
        CurrentIndexCell = first;
        std::vector<Cell> empty;
        std::vector<Cell> notEmpty;
        // As first is the lowest empty index, the cells to its left and above are filled or off
        // the grid, so only right and down can be free.
        GetNeighbors(first, empty, notEmpty);
        std::vector<Cell> weighed;
        std::vector<float> weights;
        if (!empty.empty()) {
            AddWeight(empty, weighed, weights);
        }
        // No free neighbour, or none in a direction that has a weight: place the partner at
        // the next empty cell instead.
        if (weighed.empty()) {
            InitTwoCellsWithJump(notEmpty);
        } else {
            const Cell& chosen =
                IsNoise() ? Pick(weighed) : GetRandomByWeight(weighed, weights, *draws_);
            CurrentIndexCell2 = GetNeighborCellForInit(chosen);
            InitTwoCells(notEmpty);
        }
        placements_.push_back({CurrentIndexCell, CurrentIndexCell2});
        // Resetting here lets the jump leave -1 in place when it finds no partner.
        CurrentIndexCell = -1;
        CurrentIndexCell2 = -1;
    }
}

void ModelSimpleLevel::Print() const {
    std::string text = "\n";
    for (std::size_t i = 0; i < _grid.size(); ++i) {
        text += std::to_string(_grid[i]);
        text += '\t';
        // Counting from one puts the breaks after cells 8, 17 and 26.
        if ((i + 1) % static_cast<std::size_t>(Col) == 0) {
            text += '\n';
        }
    }
    engine::Debug::Log(text);
}

}  // namespace numbers
