#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace testing_support {

using StoredValue = std::variant<std::int64_t, std::string>;

// Every row of the game's store (prefs.db and its log in `data`) as the next launch would find
// it, read with SQLite itself rather than with the game's store. The files are copied to
// `scratch` first and the copy is opened read-only, so the reading recovers nothing in the
// game's own files. None when the copy does not open, fails its integrity check, or has no
// table of the store's shape; `why` then says what happened.
inline std::optional<std::map<std::string, StoredValue>> ReadStoredPrefs(
    const std::filesystem::path& data, const std::filesystem::path& scratch, std::string& why) {
    std::filesystem::create_directories(scratch);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(scratch / (std::string("prefs.db") + suffix));
    }
    for (const char* suffix : {"", "-wal"}) {
        const auto from = data / (std::string("prefs.db") + suffix);
        if (std::filesystem::exists(from)) {
            std::filesystem::copy_file(from, scratch / from.filename());
        }
    }
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2((scratch / "prefs.db").c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    if (opened != SQLITE_OK) {
        why = std::string("it does not open: ") + sqlite3_errstr(opened);
        return std::nullopt;
    }
    const auto prepare = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr);
        return std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>(statement,
                                                                          &sqlite3_finalize);
    };
    const auto check = prepare("PRAGMA integrity_check");
    const bool checked = check && sqlite3_step(check.get()) == SQLITE_ROW;
    const auto* verdict =
        checked ? reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)) : nullptr;
    if (verdict == nullptr || std::string(verdict) != "ok") {
        why = std::string("its integrity check fails: ") +
              (verdict != nullptr ? verdict : sqlite3_errmsg(db.get()));
        return std::nullopt;
    }
    const auto rows = prepare("SELECT key, value FROM prefs");
    if (!rows) {
        why = std::string("it has no prefs table: ") + sqlite3_errmsg(db.get());
        return std::nullopt;
    }
    std::map<std::string, StoredValue> values;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        if (key == nullptr) {
            continue;
        }
        if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER) {
            values.emplace(key, sqlite3_column_int64(rows.get(), 1));
        } else if (const auto* text = sqlite3_column_text(rows.get(), 1); text != nullptr) {
            values.emplace(
                key, std::string(reinterpret_cast<const char*>(text),
                                 static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 1))));
        }
    }
    if (step != SQLITE_DONE) {
        why = std::string("reading it fails: ") + sqlite3_errmsg(db.get());
        return std::nullopt;
    }
    return values;
}

}  // namespace testing_support
