#pragma once

#include <string>
#include <utility>

#include "libs/ads/IAdUnitPlace.h"

namespace Morvane::Ads::AdUnits {

// The key of one ad unit of the mediation network. An empty text stands for a key that was
// never given, so a missing key and an empty one compare equal.
class AdUnitKey final : public IAdUnitKey {
  public:
    AdUnitKey() = default;
    explicit AdUnitKey(std::string key) : _stringValue(std::move(key)) {}

    const std::string& StringValue() const override { return _stringValue; }
    bool Validate() const override { return !_stringValue.empty(); }

    // Ordinal comparison; a null other key is a missing one.
    bool Equals(const IAdUnitKey* other) const {
        return other == nullptr ? _stringValue.empty() : other->StringValue() == _stringValue;
    }

    friend bool operator==(const AdUnitKey& key, const IAdUnitKey& other) {
        return key.Equals(&other);
    }
    // Two keys compare through this exact match; otherwise C++20 finds the one above both ways
    // round and clang calls the comparison ambiguous.
    friend bool operator==(const AdUnitKey& key, const AdUnitKey& other) {
        return key.Equals(&other);
    }

  private:
    std::string _stringValue;
};

}  // namespace Morvane::Ads::AdUnits
