#pragma once

#include <filesystem>
#include <optional>

#include "engine/time/WallClock.h"

namespace engine {

// Moves an unusable database file out of the way, next to where it was, as
// "<name>.corrupt-YYYYMMDD-HHMMSS" (with "-2", "-3", ... if that is taken), together with its
// -wal, -shm and -journal files, which keep their suffixes so the moved copy still opens as it
// was. Nothing is deleted, so the old data can still be examined or rescued by hand.
//
// Returns the new path of the main file, or nullopt (with an error logged) if the file could not
// be cleared out of the way; then the main file is still where it was.
std::optional<std::filesystem::path> QuarantineSqliteFile(const std::filesystem::path& file,
                                                          LocalTime now);

}  // namespace engine
