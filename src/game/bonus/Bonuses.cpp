#include "game/bonus/Bonuses.h"

namespace numbers {

void Bonuses::Activate(GridModel* /*grid*/, int /*indexCell*/, GridModel* /*newGrid*/,
                       GridController* /*gridController*/) {}

}  // namespace numbers
