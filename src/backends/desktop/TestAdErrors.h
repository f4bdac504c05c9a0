#pragma once

#include <string>

namespace backends {

// The error codes of the test ad network, shaped after the HTTP statuses that ad servers answer
// with. A load's code comes from the settings, so any other number may turn up too.
struct TestAdErrors {
    static constexpr int kNoFill = 204;
    static constexpr int kTimedOut = 408;
    static constexpr int kInternal = 500;
    static constexpr int kNotStarted = 503;

    static std::string Message(int code);
};

}  // namespace backends
