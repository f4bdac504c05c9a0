#pragma once

#include "engine/core/Component.h"

namespace numbers {

// Marks a top-level interface screen (the game, the achievements).
class Screen final : public engine::Component {};

// Components the scene carries without behaviour of their own.
class UIButtonFunction final : public engine::Component {};
class SuperRewardButtonLogic final : public engine::Component {};
class Actions final : public engine::Component {};

}  // namespace numbers
