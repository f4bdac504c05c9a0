#include "game/data/BoardText.h"

#include "engine/io/Json.h"

namespace numbers {

std::string BoardText::Write(const GridModel& grid) { return engine::JsonUtility::ToJson(grid); }

namespace {

bool Fail(std::string* why, std::string reason) {
    if (why != nullptr) {
        *why = std::move(reason);
    }
    return false;
}

bool ReadInt(const nlohmann::json& cell, const char* key, int& out) {
    const auto it = cell.find(key);
    if (it == cell.end() || !it->is_number_integer()) {
        return false;
    }
    const auto v = it->get<std::int64_t>();
    if (v < -1000 || v > 1000) {
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::optional<GridModel> BoardText::Read(std::string_view text, std::string* why) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Fail(why, "not JSON");
        return std::nullopt;
    }
    if (!root.is_object()) {
        Fail(why, "not an object");
        return std::nullopt;
    }
    const auto grid = root.find("Grid");
    if (grid == root.end() || !grid->is_array()) {
        Fail(why, "no Grid array");
        return std::nullopt;
    }
    if (grid->size() > kMaxCells) {
        Fail(why, "more than " + std::to_string(kMaxCells) + " cells");
        return std::nullopt;
    }
    GridModel board;
    board.Grid.reserve(grid->size());
    for (std::size_t i = 0; i < grid->size(); ++i) {
        const nlohmann::json& node = (*grid)[i];
        const std::string at = "cell " + std::to_string(i);
        int weight = 0;
        int value = 0;
        if (!node.is_object() || !ReadInt(node, "_weight", weight) ||
            !ReadInt(node, "_value", value)) {
            Fail(why, at + ": not a cell");
            return std::nullopt;
        }
        if (weight < 1 || weight > 9) {
            Fail(why, at + ": digit " + std::to_string(weight) + " outside 1..9");
            return std::nullopt;
        }
        if (value != CellModel::kCleared && (value < 1 || value > 9)) {
            Fail(why, at + ": value " + std::to_string(value) + " is neither -1 nor 1..9");
            return std::nullopt;
        }
        CellModel cell(value, static_cast<int>(i));
        cell.SetWeight(weight);
        board.Grid.push_back(cell);
    }
    return board;
}

}  // namespace numbers
