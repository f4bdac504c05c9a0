/*
 * Turns a network error code into an error record carrying the manager's message for it, and logs
 * both on construction.
 */
#include "libs/mediation/AdErrorInfo.h"

#include "engine/core/Log.h"

namespace MediationWrapper {

AdErrorInfo::AdErrorInfo(int code, const engine::IMediationAdManager& manager)
    : _mediatedNetworkErrorCode(code), _mediatedNetworkErrorMessage(manager.ErrorMessage(code)) {
    engine::Debug::LogError("Ad error " + std::to_string(code) + ": " +
                            _mediatedNetworkErrorMessage);
}

}  // namespace MediationWrapper
