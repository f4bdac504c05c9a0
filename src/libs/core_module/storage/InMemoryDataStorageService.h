#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "libs/core_module/storage/IDataStorageService.h"

namespace Morvane::Modules::CoreModule {

// A storage service that lives in memory: for tests, and for anyone who needs one. A write in
// Save mode also lands in the "saved" copy (what a disk-backed service would have written);
// NotSave changes only the live value. Listeners of a key hear every write to it, after the
// value has changed, in the order they were added.
class InMemoryDataStorageService : public IDataStorageService {
  public:
    void RemoveData(const std::string& key) override;
    void RemoveAllUpdateDataListenersOnObject(const void* handler) override;

    bool IsSaved(const std::string& key) const { return saved_.contains(key); }
    std::size_t ListenerCount() const;

  protected:
    std::any GetValue(const std::string& key) override;
    void SetValue(const std::string& key, std::any value, SaveMode saveMode) override;
    void AddListener(const std::string& key, Listener listener, bool notifyNow) override;
    void RemoveListener(const void* handler, const std::string& key, const void* identity) override;

  private:
    std::map<std::string, std::any> values_;
    std::map<std::string, std::any> saved_;
    std::map<std::string, std::vector<Listener>> listeners_;
};

}  // namespace Morvane::Modules::CoreModule
