/*
 * Builds the desktop services once from the launch settings and lends them out as plain pointers,
 * either written into a Backend or returned in a HeadlessServices value. Ownership stays here, so
 * this object must outlive every engine that was given the pointers.
 */
#include "app/DesktopServices.h"

namespace app {

namespace {
// With no data folder the path stays empty, instead of becoming a bare file name in the working
// directory.
std::filesystem::path InData(const LaunchSettings& settings, std::string_view name) {
    return settings.dataDir.empty() ? std::filesystem::path() : settings.dataDir / name;
}
}  // namespace

// ads_ reads its config out of settings_, so settings_ must stay declared before it in the class.
DesktopServices::DesktopServices(const LaunchSettings& settings)
    : settings_(engine::Settings::Load(settings.config.assetsDir / "config" / "settings.json",
                                       InData(settings, engine::Settings::kFileName))),
      device_(InData(settings, backends::DesktopDeviceInfo::kIdFileName)),
      notifications_(InData(settings, "notifications.json")),
      ads_(std::make_unique<backends::TestAdNetwork>(
          backends::TestAdNetworkConfig::FromJson(settings_.Object("testAds")))) {}

void DesktopServices::Lend(engine::Backend& backend) {
    backend.settings = &settings_;
    backend.http = &http_;
    backend.device = &device_;
    backend.notifications = &notifications_;
    backend.mediation = ads_.get();
}

backends::HeadlessServices DesktopServices::ForHeadless() {
    backends::HeadlessServices services;
    services.settings = &settings_;
    services.http = &http_;
    services.device = &device_;
    services.notifications = &notifications_;
    services.mediation = ads_.get();
    return services;
}

}  // namespace app
