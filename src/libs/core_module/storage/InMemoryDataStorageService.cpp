/*
 * Keeps live values, saved copies and listeners in three maps under the same keys. The typed
 * templates of the base class come down to these type-erased calls, with each value held in a
 * std::any. A write stores first and notifies afterwards, so a listener that reads the key back
 * gets the new value.
 */
#include "libs/core_module/storage/InMemoryDataStorageService.h"

#include <algorithm>

namespace Morvane::Modules::CoreModule {

std::any InMemoryDataStorageService::GetValue(const std::string& key) {
    const auto it = values_.find(key);
    // An empty any fails the typed cast in GetData, which then returns the type's default.
    return it != values_.end() ? it->second : std::any{};
}

void InMemoryDataStorageService::SetValue(const std::string& key, std::any value,
                                          SaveMode saveMode) {
    values_[key] = value;
    // A NotSave write leaves any earlier saved copy as it was, so the two maps may differ for a
    // key.
    if (saveMode == SaveMode::Save) {
        saved_[key] = value;
    }
    const auto it = listeners_.find(key);
    if (it == listeners_.end()) {
        return;
    }
    // A listener may unsubscribe itself; call a copy.
    const std::vector<Listener> snapshot = it->second;
    // Because the round runs over the copy, a listener removed during it is still called this
    // once, and one added during it waits for the next write.
    for (const Listener& listener : snapshot) {
        listener.notify(value);
    }
}

// Listeners stay registered and aren't told of the removal; they hear the next write to the key.
void InMemoryDataStorageService::RemoveData(const std::string& key) {
    values_.erase(key);
    saved_.erase(key);
}

void InMemoryDataStorageService::AddListener(const std::string& key, Listener listener,
                                             bool notifyNow) {
    // Registered before the immediate call, so a listener that unsubscribes from inside that call
    // finds its own entry. With no value stored, notifyNow does nothing.
    listeners_[key].push_back(listener);
    if (notifyNow) {
        if (const auto it = values_.find(key); it != values_.end()) {
            listener.notify(it->second);
        }
    }
}

void InMemoryDataStorageService::RemoveListener(const void* handler, const std::string& key,
                                                const void* identity) {
    const auto it = listeners_.find(key);
    if (it == listeners_.end()) {
        return;
    }
    // Both owner and callback must match. If the same pair was added twice, both entries go.
    std::erase_if(it->second, [&](const Listener& l) {
        return l.handler == handler && l.identity == identity;
    });
}

void InMemoryDataStorageService::RemoveAllUpdateDataListenersOnObject(const void* handler) {
    for (auto& [key, list] : listeners_) {
        std::erase_if(list, [&](const Listener& l) { return l.handler == handler; });
    }
}

// Sums the lists instead of counting keys, because removal can leave an empty list behind.
std::size_t InMemoryDataStorageService::ListenerCount() const {
    std::size_t count = 0;
    for (const auto& [key, list] : listeners_) {
        count += list.size();
    }
    return count;
}

}  // namespace Morvane::Modules::CoreModule
