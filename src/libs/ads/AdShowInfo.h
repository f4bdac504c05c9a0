#pragma once

#include <memory>
#include <utility>

#include "libs/ads/IAdUnitPlace.h"

namespace Morvane::Ads {

// The outcome of one show request, as its requester hears it.
struct AdShowInfo {
    AdShowInfo(std::shared_ptr<const IAdUnitKey> key, bool success,
               std::shared_ptr<const IAdUnitPlace> from)
        : Key(std::move(key)), From(std::move(from)), Success(success) {}

    std::shared_ptr<const IAdUnitKey> Key;  // may be absent
    std::shared_ptr<const IAdUnitPlace> From;
    bool Success = false;
};

}  // namespace Morvane::Ads
