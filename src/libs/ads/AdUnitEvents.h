/*
 * Stores one event object for each notification of an ad unit and hands it out by reference, so
 * those who subscribe and those who raise work on the same object.
 */
#pragma once

#include "libs/ads/IAdUnitEvents.h"

namespace Morvane::Ads::AdUnits {

// The seven unit events, held and raised by whoever translates a network's notifications.
class AdUnitEvents : public IAdUnitEvents {
  public:
    // These references are valid only while this object lives, so subscribers need it kept alive.
    InfoEvent& OnAdRevenuePaid() override { return _onAdRevenuePaid; }
    InfoEvent& OnAdLoaded() override { return _onAdLoaded; }
    ErrorEvent& OnAdLoadFailed() override { return _onAdLoadFailed; }
    InfoEvent& OnAdFinished() override { return _onAdFinished; }
    InfoEvent& OnAdClicked() override { return _onAdClicked; }
    InfoEvent& OnAdHidden() override { return _onAdHidden; }
    DisplayFailedEvent& OnAdDisplayFailed() override { return _onAdDisplayFailed; }

  private:
    InfoEvent _onAdRevenuePaid;
    InfoEvent _onAdLoaded;
    ErrorEvent _onAdLoadFailed;
    InfoEvent _onAdFinished;
    InfoEvent _onAdClicked;
    InfoEvent _onAdHidden;
    DisplayFailedEvent _onAdDisplayFailed;
};

}  // namespace Morvane::Ads::AdUnits
