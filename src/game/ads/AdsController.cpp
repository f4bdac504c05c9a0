/*
 * Ties the ad service to the banner and to revenue reporting. Injection stores the service and
 * waits, if need be, for its network to start; from then on paid impressions arrive as events,
 * while two routines run alongside, one waiting for a banner to be ready and the other looking up
 * the country. Rewarded and interstitial impressions are turned into a report and sent, whereas
 * banner revenue is logged and leads to the next banner. The reports share the country found by
 * the lookup, and those made before it ends carry the placeholder.
 */
#include "game/ads/AdsController.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Settings.h"
#include "engine/platform/IDeviceInfo.h"
#include "engine/platform/IHttpClient.h"
#include "game/ads/CountryCode.h"
#include "game/ads/HttpsRevenueSender.h"
#include "game/ads/IpAddressText.h"
#include "game/ads/LogText.h"
#include "game/ads/RevenueText.h"
#include "libs/ads/AdUnitPlace.h"

namespace numbers {

using Morvane::Environment::Ads::AdType;

// The handlers capture this object by plain pointer, and an ad unit or the service may outlive it,
// so they are taken off before it goes.
AdsController::~AdsController() {
    Unsubscribe();
}

void AdsController::Awake() {
    gameObject().world().DontDestroyOnLoad(gameObject());
}

void AdsController::Construct(engine::DiContainer& container) {
    Construct(container.Resolve<Morvane::Ads::CommandAdsFactory>(),
              container.Resolve<Morvane::Ads::IAdsService>());
}

void AdsController::Construct(std::shared_ptr<Morvane::Ads::CommandAdsFactory> /*adsService*/,
                              std::shared_ptr<Morvane::Ads::IAdsService> iadsService) {
    // Injected again, the controller starts over with the new service only.
    Unsubscribe();
    // Stops the old banner wait and country lookup, and clears the flag, without which
    // StartWithService would return at once for the new service. A country already found is kept.
    if (started_) {
        StopAllCoroutines();
        started_ = false;
    }
    _adsService = std::move(iadsService);
    _url = Setting("revenueUrl");
    if (_adsService == nullptr) {
        return;
    }
    Morvane::Environment::Ads::IMediationNetworkInitializer* initializer =
        _adsService->Initializer();
    if (initializer == nullptr) {
        engine::Debug::Log("No ad network: no banner and no revenue reports");
        return;
    }
    // The network may have finished its start-up before this injection; then there is no start-up
    // left to wait for, and the work begins here.
    if (initializer->IsInitialized()) {
        StartWithService();
        return;
    }
    initSubscription_ =
        initializer->OnMediationInitialized().Subscribe(*this, [this] { StartWithService(); });
}

// Reached either straight from Construct or through the start-up event. The flag is set before
// anything else, so the subscriptions and both routines are made once per injection.
void AdsController::StartWithService() {
    if (started_) {
        return;  // a start-up reported twice starts the controller once
    }
    started_ = true;
    Subscribe(AdType::Rewarded, &AdsController::SendRevenuePaidEvent);
    Subscribe(AdType::Inter, &AdsController::SendRevenuePaidEvent);
    Subscribe(AdType::Banner, &AdsController::BannerShowed);
    StartCoroutine(LoadBanner());
    if (engine::GameObject* spacer = Spacer.Get()) {
        spacer->SetActive(true);
    }
    StartCoroutine(GetCountry());
}

// Binds one member function to the paid event of one unit. A type the service has no unit for is
// skipped without a message, so the other formats still work.
void AdsController::Subscribe(AdType type, void (AdsController::*handler)(const AdInfo&)) {
    const auto unit = Unit(type);
    if (unit == nullptr) {
        return;
    }
    const engine::Subscription s = unit->OnAdRevenuePaid().Subscribe(
        *this, [this, handler](const AdInfo& info) { (this->*handler)(info); });
    // The unit is kept next to its subscription because the subscription must be removed from the
    // very event that issued it.
    subscriptions_.push_back({unit, s});
}

void AdsController::Unsubscribe() {
    for (const UnitSubscription& entry : subscriptions_) {
        // The list holds weak pointers and so does not keep units alive; a unit that is already
        // gone took its event with it, and there is nothing to remove.
        if (const auto unit = entry.unit.lock()) {
            unit->OnAdRevenuePaid().Unsubscribe(entry.subscription);
        }
    }
    subscriptions_.clear();
    if (initSubscription_ && _adsService != nullptr && _adsService->Initializer() != nullptr) {
        _adsService->Initializer()->OnMediationInitialized().Unsubscribe(initSubscription_);
    }
    // Clearing both the list and this handle makes a second call harmless, as when a new injection
    // is later followed by destruction.
    initSubscription_ = {};
}

std::shared_ptr<Morvane::Ads::AdUnits::IAdUnit> AdsController::Unit(AdType type) const {
    if (_adsService == nullptr) {
        return nullptr;
    }
    const auto& units = _adsService->AdUnits();
    // The type's numeric value is the position in the service's list, so the order of that list
    // must match the enum. A value past the end gives null, which the callers check.
    const auto index = static_cast<std::size_t>(type);
    return index < units.size() ? units[index] : nullptr;
}

// Polls once a second until a banner is ready, shows it and ends. The unit is fetched anew on each
// pass, so one that appears in the service later is still found.
engine::Routine AdsController::LoadBanner() {
    co_await engine::WaitForNextFrame();
    while (true) {
        const auto banner = Unit(AdType::Banner);
        if (banner != nullptr && banner->IsReady()) {
            ShowBanner();
            co_return;
        }
        co_await engine::WaitForSeconds(1.0);
    }
}

void AdsController::ShowBanner() {
    if (const auto banner = Unit(AdType::Banner)) {
        banner->Show(std::make_shared<Morvane::Ads::AdUnits::AdUnitPlace>("banner"),
                     [](const Morvane::Ads::AdShowInfo& /*outcome*/) {});
    }
}

// A missing record counts as 0.0 here instead of ending the call, because the next banner wait
// must start either way.
void AdsController::BannerShowed(const AdInfo& info) {
    const double revenue = info != nullptr ? info->Revenue() : 0.0;
    engine::Debug::LogError("Banner revenue: " + RevenueText(revenue));
    StartCoroutine(LoadBanner());
}

std::optional<std::string> AdsController::GetDevice() const {
    engine::IDeviceInfo* device = gameObject().world().services().device;
    return device != nullptr ? device->DeviceName() : std::nullopt;
}

std::optional<std::string> AdsController::GetAaid() const {
    engine::IDeviceInfo* device = gameObject().world().services().device;
    return device != nullptr ? device->AdvertisingId() : std::nullopt;
}

std::string AdsController::Setting(const char* key) const {
    const engine::Settings* settings = gameObject().world().services().settings;
    return settings != nullptr ? settings->String(key) : std::string();
}

// The applicationId setting wins over the identifier built into the application, which is used
// when the setting is empty. With neither, the result is an empty string.
std::string AdsController::BundleId() const {
    std::string bundle = Setting("applicationId");
    if (bundle.empty()) {
        const engine::Application* application = gameObject().world().services().application;
        bundle = application != nullptr ? application->identifier : std::string();
    }
    return bundle;
}

// Builds the report from the impression, the device and the country known at this moment. The
// device facts are read anew for each impression, so an identifier that becomes readable later is
// used from then on.
void AdsController::SendRevenuePaidEvent(const AdInfo& info) {
    if (info == nullptr) {
        engine::Debug::LogWarning("An impression came without its data; it is not reported");
        return;
    }
    const std::string network = info->NetworkName();
    const std::string revenue = RevenueText(info->Revenue());
    const std::string precision = info->RevenuePrecision();
    const std::optional<std::string> device = GetDevice();
    const std::optional<std::string> aaid = GetAaid();
    // Both facts are required, and a report lacking either is dropped, not queued. If both are
    // missing, the warning names the device name.
    if (!device || !aaid) {
        engine::Debug::LogWarning(std::string("The ") +
                                  (!device ? "device name" : "advertising identifier") +
                                  " cannot be read; this impression is not reported");
        return;
    }
    const std::string bundle = BundleId();
    engine::Debug::LogError("AAID: " + *aaid);
    engine::Debug::LogError("MaxEvent: bundle=" + bundle + "&revenue=" + revenue +
                            "&network=" + network + "&precision=" + precision + "&idfa=" + *aaid +
                            "&device=" + *device);
    DefaultNamespace::PostData postData;
    postData.idfa = *aaid;
    postData.bundle_id = bundle;
    postData.revenue = revenue;
    postData.ad_type = info->AdFormat();
    postData.device = *device;
    // Still "None" while GetCountry is running or after it has failed; a report does not wait for
    // the lookup.
    postData.countryCode = _currentCountry;
    postData.network = network;
    if (_url.empty()) {
        // The flag limits this warning to one per controller, since without an address every
        // impression would end here.
        if (!reportedNoUrl_) {
            reportedNoUrl_ = true;
            engine::Debug::LogWarning("revenueUrl is not set: revenue reports are not sent");
        }
        return;
    }
    DefaultNamespace::HttpsRevenueSender::SendRevenue(_url, postData);
}

// Makes two requests in sequence: the first learns the public address, the second asks for that
// address's country. Each failure logs its reason and ends the routine without a retry.
engine::Routine AdsController::GetCountry() {
    engine::IHttpClient* http = gameObject().world().services().http;
    const std::string echoUrl = Setting("ipEchoUrl");
    const std::string geoBaseUrl = Setting("geoBaseUrl");
    if (http == nullptr || echoUrl.empty() || geoBaseUrl.empty()) {
        engine::Debug::LogWarning(http == nullptr ? "No HTTP client: the country is not looked up"
                                  : echoUrl.empty()
                                      ? "ipEchoUrl is not set: the country is not looked up"
                                      : "geoBaseUrl is not set: the country is not looked up");
        co_return;
    }
    const engine::Settings* settings = gameObject().world().services().settings;
    const double timeout =
        settings != nullptr
            ? settings->Number("httpTimeoutSeconds",
                               DefaultNamespace::HttpsRevenueSender::kDefaultTimeoutSeconds)
            : DefaultNamespace::HttpsRevenueSender::kDefaultTimeoutSeconds;

    // The replies land in shared slots: the routine may die with its host before they come.
    const auto echo = std::make_shared<std::optional<engine::HttpReply>>();
    engine::HttpRequest echoRequest;
    echoRequest.url = echoUrl;
    echoRequest.timeoutSeconds = timeout;
    echoRequest.maxReplyBytes = kEchoReplyCap;
    // The callback owns a share of the slot, so a reply arriving after the routine has been
    // stopped still has somewhere to land and touches nothing of the controller.
    http->Send(std::move(echoRequest), [echo](const engine::HttpReply& reply) { *echo = reply; });
    // The waits hold plain pointers: the slots outlive them (a wait dies with its routine),
    // and GCC 12 miscounts shared pointers captured in a co_await's temporaries.
    const std::optional<engine::HttpReply>* echoSlot = echo.get();
    co_await engine::WaitUntil([echoSlot] { return echoSlot->has_value(); });
    if (!(*echo)->ok) {
        engine::Debug::LogWarning("The public address cannot be read, so the country stays " +
                                  std::string(kNoCountry) + ": " + Printable((*echo)->error));
        co_return;
    }
    // The address goes into the geolocation path, so only an address is accepted.
    const std::optional<std::string> address = TrimmedIpAddress((*echo)->body);
    if (!address) {
        engine::Debug::LogWarning(
            "The public-address echo did not answer an IP address; the country stays " +
            std::string(kNoCountry));
        co_return;
    }

    const auto geo = std::make_shared<std::optional<engine::HttpReply>>();
    engine::HttpRequest geoRequest;
    // The address becomes a path segment: the base, a slash, the address, then "/json/". The base
    // setting should therefore not end in a slash.
    geoRequest.url = geoBaseUrl + "/" + *address + "/json/";
    geoRequest.timeoutSeconds = timeout;
    geoRequest.maxReplyBytes = kGeoReplyCap;
    http->Send(std::move(geoRequest), [geo](const engine::HttpReply& reply) { *geo = reply; });
    const std::optional<engine::HttpReply>* geoSlot = geo.get();
    co_await engine::WaitUntil([geoSlot] { return geoSlot->has_value(); });
    if (!(*geo)->ok) {
        engine::Debug::LogWarning("The country cannot be looked up, so it stays " +
                                  std::string(kNoCountry) + ": " + Printable((*geo)->error));
        co_return;
    }
    const std::optional<IpApiData> record = IpApiData::CreateFromJSON((*geo)->body);
    // A reply can parse and still carry no usable country: "DE" passes, while an empty or
    // three-letter code is refused.
    if (!record || !IsCountryCode(record->country_code)) {
        engine::Debug::LogWarning(
            "The geolocation reply has no two-letter country code; the country stays " +
            std::string(kNoCountry));
        co_return;
    }
    // The one place the country changes, reached after every check, so an early exit leaves the
    // previous value in place.
    _currentCountry = record->country_code;
    engine::Debug::Log("Country: " + Printable(_currentCountry));
}

}  // namespace numbers
