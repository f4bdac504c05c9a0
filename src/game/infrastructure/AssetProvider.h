#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/io/Resources.h"

namespace numbers {

// Loads assets from the resources and remembers what each type and path gave, an empty answer
// included, so a path is never looked up twice.
class AssetProvider {
  public:
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& path) {
        auto& byPath = _cashedAssets[std::type_index(typeid(T))];
        if (const auto it = byPath.find(path); it != byPath.end()) {
            // Empty when the path named nothing, or when GetAssets found none there.
            return it->second.empty() ? nullptr : std::static_pointer_cast<T>(it->second.front());
        }
        auto& list = byPath[path];
        std::shared_ptr<T> asset = engine::Resources::Get().Load<T>(path);
        list.push_back(asset);
        return asset;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> GetAssets(const std::string& path) {
        auto& byPath = _cashedAssets[std::type_index(typeid(T))];
        std::vector<std::shared_ptr<T>> result;
        if (const auto it = byPath.find(path); it != byPath.end()) {
            for (const auto& item : it->second) {
                if (item) {
                    result.push_back(std::static_pointer_cast<T>(item));
                }
            }
            return result;
        }
        auto& list = byPath[path];
        result = engine::Resources::Get().LoadAll<T>(path);
        list.insert(list.end(), result.begin(), result.end());
        return result;
    }

  private:
    std::map<std::type_index, std::map<std::string, std::vector<std::shared_ptr<void>>>>
        _cashedAssets;
};

}  // namespace numbers
