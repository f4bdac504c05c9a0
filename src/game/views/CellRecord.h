#pragma once

#include <cstdint>
#include <limits>

namespace numbers {

// A cell as the player's eye follows it: its place on the board now and the serial of its
// record. Positions shift as rows above go; the serial does not, so a key held across a row
// removal still finds its cell, or finds that the cell is gone.
struct CellKey {
    int position = -1;
    std::uint32_t serial = 0;

    bool operator==(const CellKey&) const = default;
};

// What a cell looks like beyond its digits, kept beside the board model: the board keeps tile
// objects only for the rows in view, and a tile bound to a cell shows this record.
struct CellRecord {
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    std::uint32_t serial = 0;
    bool highlighted = false;
    // The highlight shows the hint's pair, not the player's own choice.
    bool hinted = false;
    // A highlight told to go after its hold goes at this game time.
    double highlightEndsAt = kNever;
    // Live but not to be tapped now (the tutorial's cells outside a lesson).
    bool locked = false;
    // Rows above went: the cell is drawn this far below its place on the layout, held there
    // until the fade of those rows ends and then eased back over the slide's time.
    float slideFrom = 0.0F;
    double slideStartsAt = kNever;

    bool IsHighlighted(double now) const { return highlighted && now < highlightEndsAt; }
};

}  // namespace numbers
