#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "game/level/LevelDraws.h"
#include "game/level/LevelWeights.h"

namespace numbers {

// Builds a level's 27 starting digits two cells at a time: the first empty cell gets a digit
// that does not clear with its filled neighbours, and a partner near it (right along the row or
// down the column) gets a digit that does clear with it, so the pairs hide behind cells filled
// later. Every draw comes from one source (the engine's random source unless told), in a fixed
// order.
class ModelSimpleLevel {
  public:
    static constexpr int Empty = 0;

    // A candidate or neighbour cell of one step.
    struct Cell {
        int Value = 0;
        int Index = -1;
        OrientationCell orientationCell = OrientationCell::None;

        explicit Cell(int index) : Index(index) {}
        Cell(int index, OrientationCell orientation) : Index(index), orientationCell(orientation) {}
    };

    explicit ModelSimpleLevel(LevelDraws& draws = LevelDraws::Engine());

    void SetWeights(const std::vector<DataWeightOrientation>& weightOrientations,
                    const DataWeightPair& weightPair, const DataWeightOffset& weightOffset,
                    float randomValue);
    void Init();
    void Print() const;

    // Where each pass put its pair: the first cell, and its partner (-1 when none was left).
    struct Placement {
        int first;
        int partner;
    };
    const std::vector<Placement>& Placements() const { return placements_; }

    std::span<const int> GridReadOnly() const { return _grid; }
    std::vector<int>& Grid() { return _grid; }
    int Size() const { return Row * Col; }

    int Row = 3;
    int Col = 9;
    int CurrentIndexCell = -1;
    int CurrentIndexCell2 = -1;

    // The weighted pick: a float draw r in [0, total]; slot i takes it when c ≤ r < c + w[i].
    // When no slot takes it (r on the very top, or a total of 0), the last item with a positive
    // weight, or the last item when none has one.
    template <class T>
    static const T& GetRandomByWeight(const std::vector<T>& items,
                                      const std::vector<float>& weights,
                                      LevelDraws& draws = LevelDraws::Engine());

  private:
    void GetNeighbors(int index, std::vector<Cell>& empty, std::vector<Cell>& notEmpty) const;
    void AddWeight(const std::vector<Cell>& empty, std::vector<Cell>& weighed,
                   std::vector<float>& weights) const;
    int GetNeighborCellForInit(const Cell& chosen) const;
    bool GetEmptyNeighborsWithOffset(const Cell& cell, int offset, int& index) const;
    void InitTwoCells(const std::vector<Cell>& notEmpty);
    void InitTwoCellsWithJump(const std::vector<Cell>& notEmpty);
    int GetRandomWithExclusion(const std::vector<Cell>& notEmpty) const;
    int GetRandomPair(int value) const;
    bool IsNoise() const;
    // A uniformly drawn element of a list that is not empty.
    template <class T>
    const T& Pick(const std::vector<T>& list) const {
        return list.at(static_cast<std::size_t>(draws_->Range(0, static_cast<int>(list.size()))));
    }

    bool TryGetIndexFirstEmptyCell(int& index) const;
    bool CheckExistence(int index) const { return index >= 0 && index < Size(); }
    bool CheckEmptyExistence(int index) const;
    bool CheckNotEmptyExistence(int index) const;
    void SetValueInCell(int index, int value);

    LevelDraws* draws_;
    std::vector<int> _grid;
    std::vector<Placement> placements_;
    const std::vector<DataWeightOrientation>* WeightOrientations = nullptr;
    const DataWeightPair* WeightPair = nullptr;
    const DataWeightOffset* WeightOffset = nullptr;
    float RandomValue = 0.0F;
};

template <class T>
const T& ModelSimpleLevel::GetRandomByWeight(const std::vector<T>& items,
                                             const std::vector<float>& weights, LevelDraws& draws) {
    float total = 0.0F;
    for (const float w : weights) {
        total += w;
    }
    const float r = draws.Range(0.0F, total);
    float c = 0.0F;
    for (std::size_t i = 0; i < items.size() && i < weights.size(); ++i) {
        if (c <= r && r < c + weights[i]) {
            return items[i];
        }
        c += weights[i];
    }
    for (std::size_t i = std::min(items.size(), weights.size()); i-- > 0;) {
        if (weights[i] > 0) {
            return items[i];
        }
    }
    return items.back();
}

}  // namespace numbers
