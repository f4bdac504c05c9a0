/*
 * Chooses whether a storage write is also saved or stays live only.
 */
#pragma once

namespace Morvane::Modules::CoreModule {

enum class SaveMode { Save = 0, NotSave = 1 };

}  // namespace Morvane::Modules::CoreModule
