#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/platform/IPrefsStorage.h"

namespace engine {

// Another program held the store's file for longer than the store waits for it at opening.
// Nothing was read or written: a fresh store in its place would lose the player's progress at
// the first save, so the caller stops the launch instead.
class StoreBusyError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The persistent key-value store (ints, floats, strings). Writes are kept in memory; Save()
// writes them all to disk in one transaction, so a crash loses only what was not saved and
// never leaves a half-written store.
class KeyValueStore {
  public:
    using Value = StoreValue;

    // An in-memory store that never touches the disk.
    KeyValueStore();
    // Opens (or creates) the store file at path, and its folder. A file that is damaged or not
    // a store of ours is moved aside and a fresh store takes its place. A good file that must
    // not be written (it or its folder is write-protected, or a newer version of the game wrote
    // it) is read and left exactly as it is: the store is read-only, and says why once. If
    // there is no usable file at all, the store lives in memory. Either way IsPersistent() is
    // false and Save() reports failure.
    // A file that another program keeps locked is waited for (up to kOpenBusyWait, saying so
    // once), and then throws StoreBusyError: that is the one failure that escapes.
    explicit KeyValueStore(std::filesystem::path path);
    // A store kept in `storage`, which outlives it; `name` stands for it in the log. Storage
    // that cannot be read leaves the store in memory, saving nothing.
    KeyValueStore(IPrefsStorage& storage, std::string name);
    // Does not save: what was not saved is lost, exactly as in a crash.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    static KeyValueStore& Get();  // the running engine's

    static constexpr std::chrono::seconds kOpenBusyWait{5};

    // Writing a key that holds another type replaces it.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    // A missing key, or one holding another type, reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0F) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last save; returns false if it could not (and logs why,
    // except in a read-only store, which said so when it opened), and then keeps the changes
    // for the next Save.
    bool Save();

    bool HasUnsavedChanges() const { return clearedAll_ || !dirty_.empty(); }
    // True when Save writes to a file.
    bool IsPersistent() const { return file_ != nullptr; }
    // True when the store was read from a file that it leaves alone; ReadOnlyReason() then
    // says why, in words fit for a player's log ("... was written by a newer version ...").
    bool IsReadOnly() const { return !readOnlyReason_.empty(); }
    const std::string& ReadOnlyReason() const { return readOnlyReason_; }

    const std::map<std::string, Value>& Entries() const { return values_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    void Open();
    void AttachWaitingIfBusy();
    void Attach(std::chrono::milliseconds openWait);
    void OpenReadOnly(const std::string& reason);
    void Set(const std::string& key, Value value);

    std::filesystem::path path_;
    std::unique_ptr<IPrefsStorage> ownFile_;  // the SQLite file opened at path_
    IPrefsStorage* file_ = nullptr;           // where saves go: ownFile_ or a lent storage
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;  // keys written or deleted since the last save
    bool clearedAll_ = false;
    bool toldUnopened_ = false;
    std::string readOnlyReason_;
};

}  // namespace engine
