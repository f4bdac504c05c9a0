#pragma once

#include <memory>
#include <utility>

#include "libs/ads/AdShowInfo.h"
#include "libs/ads/IAdUnitPlace.h"

namespace Morvane::Ads::Factories {

// A unit's memory of its latest show request: who showed and who asked, waiting for the outcome.
class AdShowInfoFactory {
  public:
    AdShowInfoFactory(std::shared_ptr<const IAdUnitKey> key,
                      std::shared_ptr<const IAdUnitPlace> from)
        : _key(std::move(key)), _from(std::move(from)) {}

    AdShowInfo Create(bool success) const { return {_key, success, _from}; }

  private:
    std::shared_ptr<const IAdUnitKey> _key;
    std::shared_ptr<const IAdUnitPlace> _from;
};

}  // namespace Morvane::Ads::Factories
