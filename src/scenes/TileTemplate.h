#pragma once

#include "engine/core/World.h"

namespace scenes {

// Whether a tile also takes the boosters' gestures (the bomb's drag and the digit remover's
// aim), which only the main board has.
enum class TileGestures { None, Boosters };

// A tile: the rounded card (which takes the click), the highlight behind the digit, a soft
// shade, the digit as the third child, and the marks the high-contrast look adds.
engine::Template TileTemplate(TileGestures gestures);

}  // namespace scenes
