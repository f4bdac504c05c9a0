#pragma once

#include <string>

// The place in the game that asks for an ad. Carried into the show's outcome; nothing branches on
// it.
class IAdUnitPlace {
  public:
    virtual ~IAdUnitPlace() = default;
    virtual const std::string& StringValue() const = 0;
};

// Identifies one ad unit of the mediation network.
class IAdUnitKey {
  public:
    virtual ~IAdUnitKey() = default;
    virtual const std::string& StringValue() const = 0;
    virtual bool Validate() const = 0;
};
