#pragma once

#include <string>

namespace Morvane::Environment::Events {

// One in-app purchase, as an analytics back-end takes it.
class IDataEventEcommerce {
  public:
    virtual ~IDataEventEcommerce() = default;
    virtual const std::string& ItemId() const = 0;
    virtual const std::string& CartType() const = 0;
    virtual const std::string& Receipt() const = 0;
    virtual const std::string& Signature() const = 0;
    virtual const std::string& Currency() const = 0;
    virtual double Amount() const = 0;
    virtual const std::string& ItemType() const = 0;
};

}  // namespace Morvane::Environment::Events
