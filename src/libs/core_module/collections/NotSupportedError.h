#pragma once

#include <stdexcept>
#include <string>

namespace Morvane::Modules::CoreModule {

// An operation the collection deliberately refuses.
class NotSupportedError : public std::logic_error {
  public:
    explicit NotSupportedError(const std::string& operation)
        : std::logic_error(operation + " is not supported") {}
};

}  // namespace Morvane::Modules::CoreModule
