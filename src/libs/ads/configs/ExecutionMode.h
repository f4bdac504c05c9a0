/*
 * The run mode held by the ads configuration, which starts as Production.
 */
#pragma once

#include <cstdint>

namespace Morvane::Ads::Configs {

enum class ExecutionMode : std::int32_t { Production = 0, Debug = 1 };

}  // namespace Morvane::Ads::Configs
