/*
 * Copies one impression's data into an ad record and maps its ad kind to a format name, so a bad
 * kind stops the record from being made.
 */
#include "libs/mediation/AdInfo.h"

#include <stdexcept>

namespace MediationWrapper {

using AdKind = engine::ImpressionData::AdKind;

std::string AdFormatName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner:
            return "banner";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::Native:
            return "native";
        case AdKind::None:
            return "none";
    }
    // Reached by a value that matches no case: an unlisted 99 throws "unknown ad kind 99".
    throw std::invalid_argument("unknown ad kind " + std::to_string(static_cast<int>(kind)));
}

AdInfo::AdInfo(const engine::ImpressionData& data)
    : _adUnitIdentifier(data.adUnitIdentifier),
      _adFormat(AdFormatName(data.adKind)),
      _networkName(data.networkName),
      _creativeIdentifier(data.creativeIdentifier),
      _revenue(data.revenue) {}

}  // namespace MediationWrapper
