#pragma once

#include <filesystem>

#include "engine/platform/IPrefsStorage.h"

namespace backends::web {

// The store's entries as one JSON file in the page's data folder, which the page keeps in the
// browser's storage: every write replaces the file whole and asks the page to save the folder
// (one transaction), so a tab closed or killed mid-move loses at most the move in flight.
class WebPrefsStorage final : public engine::IPrefsStorage {
  public:
    explicit WebPrefsStorage(std::filesystem::path file) : file_(std::move(file)) {}

    engine::StoreValues Load() override;
    void Write(bool clearAll, const std::set<std::string>& keys,
               const engine::StoreValues& values) override;

    // Saves the whole data folder (the reminders' schedule beside the store) to the browser's
    // storage now, store or no store change.
    static void SaveFolder();

  private:
    std::filesystem::path file_;
    engine::StoreValues kept_;  // what the file holds
};

}  // namespace backends::web
