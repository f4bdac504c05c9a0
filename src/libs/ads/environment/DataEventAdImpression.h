/*
 * Holds one paid ad impression as a ready-made record, so that code handed the interface can read
 * it without knowing who built it. All fields are set in the constructor and there are no setters,
 * so a record can be shared between several readers.
 */
#pragma once

#include <string>
#include <utility>

#include "libs/ads/environment/IDataEventAdImpression.h"

namespace Morvane::Environment::Events {

class DataEventAdImpression final : public IDataEventAdImpression {
  public:
    // The strings are taken by value and moved into the fields; a caller that passes temporaries
    // pays for no extra copy. Nothing is checked here: empty strings and a zero or negative value
    // are stored as given.
    DataEventAdImpression(::Morvane::Environment::Events::SdkSource sdkSource, std::string adSource,
                          std::string adFormat, std::string adUnitName, std::string currency,
                          double value)
        : _sdkSource(std::move(sdkSource)),
          _adSource(std::move(adSource)),
          _adFormat(std::move(adFormat)),
          _adUnitName(std::move(adUnitName)),
          _currency(std::move(currency)),
          _value(value) {}

    // The return type is spelled with its full namespace because this method has the same name as
    // the type and hides it inside the class.
    const ::Morvane::Environment::Events::SdkSource& SdkSource() const override {
        return _sdkSource;
    }
    // The string getters return references into this record, so a reader that outlives it must
    // copy them.
    const std::string& AdSource() const override { return _adSource; }
    const std::string& AdFormat() const override { return _adFormat; }
    const std::string& AdUnitName() const override { return _adUnitName; }
    const std::string& Currency() const override { return _currency; }
    double Value() const override { return _value; }

  private:
    ::Morvane::Environment::Events::SdkSource _sdkSource;
    std::string _adSource;
    std::string _adFormat;
    std::string _adUnitName;
    std::string _currency;
    double _value;
};

}  // namespace Morvane::Environment::Events
