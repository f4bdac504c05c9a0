#pragma once

#include <string>
#include <utility>

namespace Morvane::Environment::Events {

// Which SDK an event record comes from.
class SdkSource {
  public:
    explicit SdkSource(std::string source) : _source(std::move(source)) {}
    const std::string& Source() const { return _source; }

  private:
    std::string _source;
};

}  // namespace Morvane::Environment::Events
