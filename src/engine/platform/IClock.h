#pragma once

namespace engine {

// A monotonic clock in seconds; its zero is arbitrary.
class IClock {
  public:
    virtual ~IClock() = default;
    virtual double Seconds() const = 0;
};

}  // namespace engine
