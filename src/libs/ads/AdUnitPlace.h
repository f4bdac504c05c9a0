/*
 * Holds its own copy of a place's text, so a place built from another does not depend on that
 * one's lifetime; the default text is MainView.
 */
#pragma once

#include <string>
#include <utility>

#include "libs/ads/IAdUnitPlace.h"

namespace Morvane::Ads::AdUnits {

class AdUnitPlace final : public IAdUnitPlace {
  public:
    AdUnitPlace() : stringValue_("MainView") {}
    explicit AdUnitPlace(std::string place) : stringValue_(std::move(place)) {}
    explicit AdUnitPlace(const IAdUnitPlace& other) : stringValue_(other.StringValue()) {}

    const std::string& StringValue() const override { return stringValue_; }

  private:
    std::string stringValue_;
};

}  // namespace Morvane::Ads::AdUnits
