#include "engine/io/KeyValueStore.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/SqliteError.h"
#include "engine/io/SqlitePrefsFile.h"
#include "engine/io/SqliteQuarantine.h"
#include "engine/time/WallClock.h"

// The store on its SQLite file: opening it, waiting out another program's lock, moving a
// damaged file aside, reading one that must not be written.
namespace engine {

namespace fs = std::filesystem;

KeyValueStore::KeyValueStore(std::filesystem::path path) : path_(std::move(path)) {
    // The game must start even without its store, so nothing else escapes from here.
    try {
        Open();
    } catch (const StoreBusyError&) {
        throw;
    } catch (const std::exception& e) {
        ownFile_.reset();
        file_ = nullptr;
        values_.clear();
        Debug::LogError("store " + path_.string() + ": " + e.what() +
                        "; the store lives in memory and nothing will be saved");
    }
}

void KeyValueStore::Open() {
    if (path_.empty()) {
        // SQLite would read an empty name as a throwaway temp file; no path means no disk.
        return;
    }
    const std::filesystem::path folder = path_.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            Debug::LogError("store " + path_.string() + ": cannot create its folder (" +
                            ec.message() +
                            "); the store lives in memory and nothing will be saved");
            return;
        }
    }

    std::string problem;
    try {
        AttachWaitingIfBusy();
        return;
    } catch (const SqliteError& e) {
        std::error_code ec;
        switch (e.kind()) {
            case SqliteError::Kind::Corrupt:
                problem = e.what();
                break;
            case SqliteError::Kind::Newer:
                OpenReadOnly("was written by a newer version of the game (" +
                             std::string(e.what()) + ")");
                return;
            case SqliteError::Kind::Unavailable:
                if (fs::is_regular_file(path_, ec)) {
                    // Most likely a folder or file we may read but not write: the progress in
                    // it is still the player's.
                    OpenReadOnly("cannot be written (" + std::string(e.what()) + ")");
                    return;
                }
                // The file may be perfectly good, so leave it be.
                Debug::LogError("store " + path_.string() + ": " + e.what() +
                                "; the store lives in memory and nothing will be saved");
                return;
            case SqliteError::Kind::Busy:
                throw StoreBusyError("the store " + path_.string() +
                                     " is locked by another program and stayed so for " +
                                     std::to_string(kOpenBusyWait.count()) +
                                     " s; it was left as it is");
        }
    }

    const std::optional<std::filesystem::path> aside =
        QuarantineSqliteFile(path_, WallClock::SystemNow());
    if (!aside) {
        Debug::LogError("store " + path_.string() + " is unusable (" + problem +
                        ") and could not be moved aside; the store lives in memory and nothing "
                        "will be saved");
        return;
    }
    Debug::LogError("store " + path_.string() + " was unusable (" + problem + "); moved it to " +
                    aside->string() + " and started an empty store");
    try {
        Attach(std::chrono::milliseconds{0});
    } catch (const SqliteError& e) {
        Debug::LogError("store " + path_.string() + ": cannot create a fresh store (" + e.what() +
                        "); the store lives in memory and nothing will be saved");
    }
}

void KeyValueStore::AttachWaitingIfBusy() {
    try {
        Attach(std::chrono::milliseconds{0});
        return;
    } catch (const SqliteError& e) {
        if (e.kind() != SqliteError::Kind::Busy) {
            throw;
        }
    }
    // Said before the wait, so whoever holds the file can be told why the game does not start.
    Debug::LogWarning("store " + path_.string() + " is locked by another program; waiting up to " +
                      std::to_string(kOpenBusyWait.count()) + " s for it");
    Attach(kOpenBusyWait);
}

void KeyValueStore::Attach(std::chrono::milliseconds openWait) {
    auto file =
        std::make_unique<SqlitePrefsFile>(path_, SqlitePrefsFile::Access::ReadWrite, openWait);
    values_ = file->Load();
    ownFile_ = std::move(file);
    file_ = ownFile_.get();
}

void KeyValueStore::OpenReadOnly(const std::string& reason) {
    // Whatever happens below, this file is not ours to write, move or replace.
    readOnlyReason_ = "store " + path_.string() + " " + reason;
    // Saves since the last checkpoint are in the log, which only a reader with a lock and an
    // index (the -shm file) can see. Without a log the file alone is the store, and an
    // immutable read needs neither: nothing is created beside it, even where we could.
    std::error_code ec;
    const auto log = fs::file_size(path_.string() + "-wal", ec);
    const auto access =
        !ec && log > 0 ? SqlitePrefsFile::Access::ReadOnly : SqlitePrefsFile::Access::Immutable;
    try {
        values_ = SqlitePrefsFile(path_, access).Load();
    } catch (const SqliteError& e) {
        values_.clear();
        Debug::LogError(readOnlyReason_ + ", and cannot be read either (" + e.what() +
                        "); left it untouched: the store starts empty and nothing will be saved");
        return;
    }
    Debug::LogError(readOnlyReason_ + "; read " + std::to_string(values_.size()) +
                    " entries from it and left it untouched: nothing will be saved");
}

}  // namespace engine
