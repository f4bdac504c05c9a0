#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/io/Json.h"

namespace engine {

// How an asset type is made from its file under assets/Resources. A record type reads its JSON;
// other types (sound clips, say) specialise this.
template <class T>
struct AssetLoader {
    static constexpr const char* kExtension = ".json";
    static std::shared_ptr<T> FromText(const std::string& /*name*/, std::string_view text,
                                       std::string& error) {
        static_assert(JsonRecord<T>, "give this asset type an AssetLoader");
        auto asset = std::make_shared<T>();
        if (!JsonUtility::FromJsonOverwrite(text, *asset, &error)) {
            return nullptr;
        }
        return asset;
    }
};

// Built-in resources by name (assets/Resources/NAME.json) and the files packed with the
// application (assets/StreamingAssets). A loaded asset is one shared instance: every Load of the
// same type and name returns it until UnloadAll.
class Resources {
  public:
    explicit Resources(std::filesystem::path assetsDir);

    static Resources& Get();  // the running engine's

    // Null when the name names nothing; null with an error line when the file is malformed.
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        const Key key{std::type_index(typeid(T)), name};
        if (const auto it = cache_.find(key); it != cache_.end()) {
            return std::static_pointer_cast<T>(it->second);
        }
        std::shared_ptr<T> asset;
        const auto file = ResourceFile(name, AssetLoader<T>::kExtension);
        if (file) {
            asset = LoadFile<T>(name, *file);
        }
        if (asset) {
            cache_[key] = asset;
        }
        return asset;
    }

    // Every asset of type T at path: the file itself, or every file below the folder, in name
    // order. Files that do not load as T are left out.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(const std::string& path) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& name : NamesUnder(path, AssetLoader<T>::kExtension)) {
            if (auto asset = Load<T>(name)) {
                assets.push_back(std::move(asset));
            }
        }
        return assets;
    }

    // Drops the cache; assets nobody else holds are destroyed.
    void UnloadAll() { cache_.clear(); }

    // Packed files, by their path below assets/StreamingAssets.
    bool StreamingAssetExists(const std::string& relativePath) const;
    std::optional<std::string> ReadStreamingAsset(const std::string& relativePath) const;

    const std::filesystem::path& assetsDir() const { return assetsDir_; }

  private:
    using Key = std::pair<std::type_index, std::string>;

    template <class T>
    std::shared_ptr<T> LoadFile(const std::string& name, const std::filesystem::path& file) {
        const auto text = ReadFile(file);
        if (!text) {
            return nullptr;
        }
        std::string error;
        auto asset = AssetLoader<T>::FromText(name, *text, error);
        if (!asset) {
            ReportBadAsset(name, error);
        }
        return asset;
    }

    // The file for a resource name, if the name is well formed and the file exists.
    std::optional<std::filesystem::path> ResourceFile(const std::string& name,
                                                      std::string_view extension) const;
    std::vector<std::string> NamesUnder(const std::string& path, std::string_view extension) const;
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
    static void ReportBadAsset(const std::string& name, const std::string& error);

    std::filesystem::path assetsDir_;
    std::map<Key, std::shared_ptr<void>> cache_;
};

// Resource and packed-file names are relative paths that stay inside their folder.
bool IsSafeRelativePath(std::string_view path);

}  // namespace engine
