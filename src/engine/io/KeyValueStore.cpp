#include "engine/io/KeyValueStore.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

KeyValueStore::KeyValueStore() = default;
KeyValueStore::KeyValueStore(std::filesystem::path path) : path_(std::move(path)) {}
KeyValueStore::~KeyValueStore() = default;

KeyValueStore& KeyValueStore::Get() {
    KeyValueStore* store = World::Current().services().store;
    if (store == nullptr) {
        throw std::logic_error("this world has no key-value store");
    }
    return *store;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_.insert(key);
}
void KeyValueStore::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    dirty_.insert(key);
}
void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_.insert(key);
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : defaultValue;
}
float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const float* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : defaultValue;
}
std::string KeyValueStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const std::string* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : defaultValue;
}
bool KeyValueStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}
void KeyValueStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    dirty_.insert(key);
}
void KeyValueStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearedAll_ = true;
}
bool KeyValueStore::Save() {
    dirty_.clear();
    clearedAll_ = false;
    return true;
}

}  // namespace engine
