#pragma once

#include <string_view>

namespace engine {

// A game-analytics service: design events, each an id and one number.
class IAnalytics {
  public:
    virtual ~IAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void NewDesignEvent(std::string_view eventId, float value) = 0;
};

}  // namespace engine
