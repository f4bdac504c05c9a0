#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "libs/core_module/storage/SaveMode.h"

namespace Morvane::Modules::CoreModule {

template <class T>
class StorageData;

// A callback on one item. Copies compare equal, so the one that subscribed can unsubscribe.
template <class T>
class GenericCallback {
  public:
    GenericCallback() = default;
    GenericCallback(std::function<void(const T&)> callback)  // NOLINT: wraps like a delegate
        : callback_(std::make_shared<const std::function<void(const T&)>>(std::move(callback))) {}

    void operator()(const T& item) const {
        if (callback_ && *callback_) {
            (*callback_)(item);
        }
    }
    const void* Identity() const { return callback_.get(); }
    bool operator==(const GenericCallback& other) const { return callback_ == other.callback_; }

  private:
    std::shared_ptr<const std::function<void(const T&)>> callback_;
};

// A keyed data storage service. The typed operations are thin templates over a type-erased
// core that implementations provide.
class IDataStorageService {
  public:
    template <class T>
    using GenericCallback = CoreModule::GenericCallback<T>;

    // A listener as the core sees it: who owns it, which callback it is, and how to call it.
    struct Listener {
        const void* handler = nullptr;
        const void* identity = nullptr;
        std::function<void(const std::any&)> notify;
    };

    virtual ~IDataStorageService() = default;

    // The value under key; the type's default when there is none or it holds another type.
    template <class T>
    T GetData(const std::string& key) {
        const std::any value = GetValue(key);
        if (const T* typed = std::any_cast<T>(&value)) {
            return *typed;
        }
        return T{};
    }

    virtual void RemoveData(const std::string& key) = 0;

    template <class T>
    void SetData(const std::string& key, const T& data, SaveMode saveMode) {
        SetValue(key, std::any(data), saveMode);
    }

    template <class T>
    void AddUpdateDataListener(const void* handler, const std::string& key,
                               GenericCallback<T> onUpdateData) {
        AddListener(key, MakeListener(handler, std::move(onUpdateData)), false);
    }

    // The same, and the listener hears the current value at once.
    template <class T>
    void AddUpdateDataListenerWithUpdateData(const void* handler, const std::string& key,
                                             GenericCallback<T> onUpdateData) {
        AddListener(key, MakeListener(handler, std::move(onUpdateData)), true);
    }

    template <class T>
    void RemoveUpdateDataListener(const void* handler, const std::string& key,
                                  const GenericCallback<T>& onUpdateData) {
        RemoveListener(handler, key, onUpdateData.Identity());
    }

    virtual void RemoveAllUpdateDataListenersOnObject(const void* handler) = 0;

    template <class T>
    StorageData<T> CreateDataWrapper(const void* handler, const std::string& key);

  protected:
    virtual std::any GetValue(const std::string& key) = 0;
    virtual void SetValue(const std::string& key, std::any value, SaveMode saveMode) = 0;
    virtual void AddListener(const std::string& key, Listener listener, bool notifyNow) = 0;
    virtual void RemoveListener(const void* handler, const std::string& key,
                                const void* identity) = 0;

  private:
    template <class T>
    static Listener MakeListener(const void* handler, GenericCallback<T> callback) {
        const void* identity = callback.Identity();
        return Listener{handler, identity, [callback](const std::any& value) {
                            if (const T* typed = std::any_cast<T>(&value)) {
                                callback(*typed);
                            }
                        }};
    }
};

}  // namespace Morvane::Modules::CoreModule

#include "libs/core_module/storage/StorageData.h"

namespace Morvane::Modules::CoreModule {

template <class T>
StorageData<T> IDataStorageService::CreateDataWrapper(const void* handler, const std::string& key) {
    return StorageData<T>(handler, *this, key);
}

}  // namespace Morvane::Modules::CoreModule
