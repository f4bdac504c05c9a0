/*
 * Keeps typed values in a map loaded from a storage and tracks what changed, so that Save can hand
 * the storage the changes together with the current table. Setters and DeleteKey mark single keys
 * as dirty, while DeleteAll drops those marks and raises a flag for the whole table. A Save that
 * succeeds resets both; one that fails leaves them for the next attempt. A null file_ means there
 * is nowhere to write, and path_ then tells whether that was intended.
 */
#include "engine/io/KeyValueStore.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// The stored type must match exactly, with no conversion: a key set to the int 3 gives GetFloat
// its default, not 3.0.
template <class T>
T Read(const std::map<std::string, KeyValueStore::Value>& values, const std::string& key,
       const T& defaultValue) {
    const auto it = values.find(key);
    if (it == values.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

}  // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::~KeyValueStore() = default;

KeyValueStore::KeyValueStore(IPrefsStorage& storage, std::string name) : path_(std::move(name)) {
    try {
        // Load runs before file_ is set. If it throws, file_ stays null, so a later Save cannot
        // overwrite a storage whose contents were never read.
        values_ = storage.Load();
        file_ = &storage;
    } catch (const std::exception& e) {
        values_.clear();
        Debug::LogError("store " + path_.string() + ": " + e.what() +
                        "; the store lives in memory and nothing will be saved");
    }
}

KeyValueStore& KeyValueStore::Get() {
    KeyValueStore* store = World::Current().services().store;
    if (store == nullptr) {
        throw std::logic_error("this world has no key-value store");
    }
    return *store;
}

void KeyValueStore::Set(const std::string& key, Value value) {
    values_.insert_or_assign(key, std::move(value));
    // The key is marked even when the new value equals the old one.
    dirty_.insert(key);
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void KeyValueStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    return Read(values_, key, defaultValue);
}
float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read(values_, key, defaultValue);
}
std::string KeyValueStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
    return Read(values_, key, defaultValue);
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) {
        // The key is now in dirty_ but absent from values_, which is what tells a deletion from a
        // write. Deleting a missing key leaves nothing to save.
        dirty_.insert(key);
    }
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    // Clearing the table covers every earlier change.
    dirty_.clear();
    // Stays set while new keys are written: DeleteAll followed by SetInt("a", 1) leaves the flag
    // true and only "a" dirty.
    clearedAll_ = true;
}

bool KeyValueStore::Save() {
    if (!HasUnsavedChanges()) {
        return true;
    }
    if (IsReadOnly()) {
        return false;
    }
    if (file_ == nullptr) {
        // An empty path marks a store created without a file; one whose storage failed to load
        // still carries its name here and must report failure.
        if (path_.empty()) {
            // Meant to be in memory: there is nothing to write to.
            dirty_.clear();
            clearedAll_ = false;
            return true;
        }
        if (!toldUnopened_) {  // once: every flush would say the same
            toldUnopened_ = true;
            Debug::LogError("store " + path_.string() +
                            ": cannot save, the file could not be opened; the changes stay in "
                            "memory");
        }
        return false;
    }
    try {
        file_->Write(clearedAll_, dirty_, values_);
    } catch (const std::exception& e) {
        Debug::LogError("store " + path_.string() + ": saving failed (" + e.what() +
                        "); nothing was written and the changes are kept for the next save");
        return false;
    }
    // Reached only when Write did not throw; clearing the marks any earlier would lose the changes
    // on a failed save.
    dirty_.clear();
    clearedAll_ = false;
    return true;
}

}  // namespace engine
