#pragma once

#include "engine/core/Math.h"
#include "game/model/CellModel.h"
#include "game/views/CellRecord.h"

namespace numbers {

// What a cell is to the player now; the high-contrast look tells these apart by shape, not
// only by colour.
enum class TileState { Live, Highlighted, Hinted, Locked, Cleared, Fading };

// Everything a tile shows, worked out from a cell, its record and the game time, so that a tile
// bound to a cell at any moment (scrolled into view mid-animation, say) shows that moment.
struct CellLook {
    int digit = 0;
    float digitAlpha = 1.0F;
    bool interactable = true;
    bool backgroundShown = false;
    engine::Color background;
    // Below the cell's place on the layout while the rows above it slide away.
    float offsetY = 0.0F;
    TileState state = TileState::Live;

    bool operator==(const CellLook&) const = default;
};

// The colours of the tile's highlight and of its delete animation.
struct TilePalette {
    engine::Color highlight;
    engine::Color deleteStart;
    engine::Color deleteMid;
};

struct CellLooks {
    static constexpr float kClearedAlpha = 0.25F;
    static constexpr float kLockedAlpha = 0.6F;
    static constexpr double kHighlightHold = 0.5;
    static constexpr double kSlideSeconds = 0.2;

    // A cell on the board: its digit, dimmed once cleared and less when locked, lit while
    // highlighted, and its slide.
    static CellLook OnBoard(const CellModel& cell, const CellRecord& record, double now,
                            const TilePalette& palette);
    // A cell of a row that is fading out, `sinceRowFade` seconds after the row began: each cell
    // waits its stagger, flares to the middle colour, then fades its digit as the flare cools.
    static CellLook Fading(int digit, int column, double sinceRowFade, const TilePalette& palette);
    // How far below its layout place the cell is drawn now.
    static float SlideOffset(const CellRecord& record, double now);
};

}  // namespace numbers
