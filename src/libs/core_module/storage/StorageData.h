#pragma once

#include <string>

#include "libs/core_module/storage/IDataStorageService.h"

namespace Morvane::Modules::CoreModule {

// A typed handle on one entry of a storage service. It reads the service once when made (and
// on Update); reading Value never asks the service again.
template <class T>
class StorageData {
  public:
    StorageData(const void* owner, IDataStorageService& service, std::string entryKey)
        : dataStorageService(&service), key(std::move(entryKey)), handler(owner) {
        Update();
    }

    const T& Value() const { return value; }
    void SetValue(const T& newValue) {
        value = newValue;
        dataStorageService->SetData<T>(key, value, SaveMode::Save);
    }

    void Update() { value = dataStorageService->GetData<T>(key); }

    void Subscribe(const IDataStorageService::GenericCallback<T>& onUpdateData) {
        dataStorageService->AddUpdateDataListener<T>(handler, key, onUpdateData);
    }
    void Unsubscribe(const IDataStorageService::GenericCallback<T>& onUpdateData) {
        dataStorageService->RemoveUpdateDataListener<T>(handler, key, onUpdateData);
    }
    // Removes every listener of the owner, on other keys too.
    void RemoveAllListeners() { dataStorageService->RemoveAllUpdateDataListenersOnObject(handler); }

    void Save() { dataStorageService->SetData<T>(key, value, SaveMode::Save); }

  private:
    IDataStorageService* dataStorageService;
    std::string key;
    const void* handler;
    T value{};
};

}  // namespace Morvane::Modules::CoreModule
