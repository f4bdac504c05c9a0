#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// What a mediation network knows of one paid impression.
struct ImpressionData {
    enum class AdKind { Banner, Interstitial, Rewarded, Native, None };

    std::string adUnitIdentifier;
    AdKind adKind = AdKind::None;
    std::string networkName;  // the name of the serving network, "GoogleAds" say
    std::string creativeIdentifier;
    double revenue = 0.0;
};

// The notifications of one full-screen kind (interstitial or rewarded). They arrive on the
// main thread, from the frame loop.
struct FullScreenAdEvents {
    Event<> clicked;
    Event<> loaded;
    Event<int> loadFailed;  // the network's error code
    Event<const ImpressionData&> impression;
    Event<> shown;
    Event<> closed;
    Event<> completed;                     // the reward was earned (rewarded only)
    Event<const std::string&> showFailed;  // the network's error text
};

// The standard-size banner view: it loads by itself and may report more impressions while it
// stays active.
class IBannerView {
  public:
    virtual ~IBannerView() = default;
    virtual bool IsReady() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() const = 0;

    Event<> clicked;
    Event<> loaded;
    Event<const ImpressionData&> impression;
    Event<int> failed;  // the network's error code
};

// The network's ad manager, once started.
class IMediationAdManager {
  public:
    virtual ~IMediationAdManager() = default;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded() = 0;
    virtual IBannerView& Banner() = 0;
    // The network's own words for one of its error codes.
    virtual std::string ErrorMessage(int code) const = 0;

    FullScreenAdEvents interstitial;
    FullScreenAdEvents rewarded;
};

// The ad mediation SDK of the platform.
class IMediationSdk {
  public:
    using StartListener = std::function<void(bool success, const std::string& error)>;

    virtual ~IMediationSdk() = default;
    // Builds the ad manager for the first manager identifier of the SDK's own settings and
    // starts it; `onStarted` hears, later and on the main thread, that the start-up has ended.
    virtual IMediationAdManager& Start(StartListener onStarted) = 0;
};

}  // namespace engine
