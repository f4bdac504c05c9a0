/*
 * Turns an error code of the test ad network into readable text; a code outside the four named
 * ones, such as 42, gives "Unknown ad network error 42".
 */
#include "backends/desktop/TestAdErrors.h"

namespace backends {

std::string TestAdErrors::Message(int code) {
    switch (code) {
        case kNoFill:
            return "No fill: the network has no ad to serve right now";
        case kTimedOut:
            return "The ad request timed out";
        case kInternal:
            return "Internal error of the ad network";
        case kNotStarted:
            return "The ad network has not finished starting";
        default:
            return "Unknown ad network error " + std::to_string(code);
    }
}

}  // namespace backends
