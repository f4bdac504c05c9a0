/*
 * Works out a tile's look from a cell, its record, a palette and a time. Nothing is kept between
 * calls, so the same input gives the same look, and skipped frames do not disturb a fade or slide.
 */
#include "game/views/CellLook.h"

#include <algorithm>

#include "engine/tween/Ease.h"
#include "game/model/GridModel.h"

namespace numbers {

namespace {

// The tweens this replaces eased out; so do the looks, so nothing the player knew changes.
float Eased(double done, double duration) {
    // A zero duration counts as finished, which also avoids dividing by it.
    const double t = duration > 0.0 ? std::clamp(done / duration, 0.0, 1.0) : 1.0;
    return engine::Easing::Evaluate(engine::Ease::OutQuad, static_cast<float>(t));
}

}  // namespace

// The full offset while held, then eased to 0: from 100, halfway through the slide, OutQuad gives
// 0.75 and 25 is left.
float CellLooks::SlideOffset(const CellRecord& record, double now) {
    if (record.slideFrom == 0.0F || now < record.slideStartsAt) {
        return record.slideFrom;
    }
    return record.slideFrom * (1.0F - Eased(now - record.slideStartsAt, kSlideSeconds));
}

CellLook CellLooks::OnBoard(const CellModel& cell, const CellRecord& record, double now,
                            const TilePalette& palette) {
    CellLook look;
    look.digit = cell.Weight();
    look.offsetY = SlideOffset(record, now);
    // The order of the checks is the priority: cleared hides a lock, and a lock hides a highlight.
    if (!cell.IsLive()) {
        look.digitAlpha = kClearedAlpha;
        look.interactable = false;
        look.state = TileState::Cleared;
        return look;
    }
    if (record.locked) {
        look.digitAlpha = kLockedAlpha;
        look.interactable = false;
        look.state = TileState::Locked;
        return look;
    }
    if (record.IsHighlighted(now)) {
        look.state = record.hinted ? TileState::Hinted : TileState::Highlighted;
        look.backgroundShown = true;
        look.background = palette.highlight;
    }
    return look;
}

CellLook CellLooks::Fading(int digit, int column, double sinceRowFade, const TilePalette& palette) {
    CellLook look;
    look.digit = digit;
    look.digitAlpha = kClearedAlpha;
    look.interactable = false;
    look.state = TileState::Fading;
    // Each column starts one kFadeStagger after its left neighbour, so column 2 waits for twice
    // that time.
    const double since = sinceRowFade - static_cast<double>(column) * GridModel::kFadeStagger;
    if (since < 0.0) {
        return look;  // still waiting its turn: a cleared cell
    }
    const double half = GridModel::kFadeSeconds / 2.0;
    look.backgroundShown = true;
    if (since < half) {
        look.background =
            engine::Color::Lerp(palette.deleteStart, palette.deleteMid, Eased(since, half));
        return look;
    }
    // The second half runs the colours back while the digit fades to nothing.
    const float cooling = Eased(since - half, half);
    look.background = engine::Color::Lerp(palette.deleteMid, palette.deleteStart, cooling);
    look.digitAlpha = kClearedAlpha * (1.0F - cooling);
    return look;
}

}  // namespace numbers
