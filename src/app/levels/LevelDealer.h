#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace app {

// Deals boards as the game does for a given level: the level generator with the game's
// difficulty design, from the process's random source seeded with the given seed. Nothing is
// drawn on screen and nothing of the player's is read or kept (the store is a private one).
class LevelDealer {
  public:
    LevelDealer();
    ~LevelDealer();
    LevelDealer(const LevelDealer&) = delete;
    LevelDealer& operator=(const LevelDealer&) = delete;

    // The 27 starting digits of a board of complexity level `level` dealt after `seed`.
    std::vector<int> Deal(int level, std::uint64_t seed);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace app
