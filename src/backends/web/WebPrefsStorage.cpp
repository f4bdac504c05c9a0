/*
 * Keeps the game's stored values in one file, with a copy in memory of what that file last held.
 * Load fills the copy; Write applies changes to a duplicate of it, replaces the file and then asks
 * the page to persist the folder. Load should come before the first Write, which otherwise builds
 * on an empty copy.
 */
#include "backends/web/WebPrefsStorage.h"

#include <stdexcept>

#include "backends/web/WebBridge.h"
#include "backends/web/portable/WebPrefsCodec.h"
#include "engine/io/SafeFile.h"

namespace backends::web {

namespace {
// Far above what a game stores (a board of thousands of cells is some tens of kilobytes).
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20U;
}  // namespace

engine::StoreValues WebPrefsStorage::Load() {
    const engine::FileText file = engine::ReadRegularFile(file_, kMaxFileBytes);
    switch (file.status) {
        case engine::FileText::Status::Missing:
            kept_.clear();
            return kept_;
        case engine::FileText::Status::Read:
            kept_ = DecodePrefs(file.text);
            return kept_;
        default:
            // Treating an unreadable file as empty would let the next Write replace its values.
            throw std::runtime_error(file_.string() + " cannot be read: " + file.problem);
    }
}

void WebPrefsStorage::Write(bool clearAll, const std::set<std::string>& keys,
                            const engine::StoreValues& values) {
    engine::StoreValues next = clearAll ? engine::StoreValues{} : kept_;
    for (const std::string& key : keys) {
        if (const auto it = values.find(key); it != values.end()) {
            next.insert_or_assign(key, it->second);
        } else {
            // A listed key without a value is a removal.
            next.erase(key);
        }
    }
    std::string problem;
    if (!engine::ReplaceFile(file_, EncodePrefs(next), problem)) {
        throw std::runtime_error("cannot write " + file_.string() + ": " + problem);
    }
    // Updated only after the file was replaced, so a failed write leaves the copy as it was.
    kept_ = std::move(next);
    SaveFolder();
}

void WebPrefsStorage::SaveFolder() {
    numbers_js_persist();
}

}  // namespace backends::web
