#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

using StoreValue = std::variant<int, float, std::string>;
using StoreValues = std::map<std::string, StoreValue>;

// Where the key-value store keeps its entries between runs: the SQLite file on a desktop, the
// browser's storage in a page. Both throw (any std::exception) when they cannot do it.
class IPrefsStorage {
  public:
    virtual ~IPrefsStorage() = default;

    // Every entry kept.
    virtual StoreValues Load() = 0;
    // All or nothing: with clearAll every entry goes first; then each key in `keys` is written
    // from `values`, or deleted if absent there.
    virtual void Write(bool clearAll, const std::set<std::string>& keys,
                       const StoreValues& values) = 0;
};

}  // namespace engine
