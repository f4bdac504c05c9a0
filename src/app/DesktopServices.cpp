#include "app/DesktopServices.h"

namespace app {

DesktopServices::DesktopServices(const LaunchSettings& settings)
    : notifications_(settings.dataDir.empty() ? std::filesystem::path()
                                              : settings.dataDir / "notifications.json") {}

void DesktopServices::Lend(engine::Backend& backend) {
    backend.notifications = &notifications_;
}

backends::HeadlessServices DesktopServices::ForHeadless() {
    backends::HeadlessServices services;
    services.notifications = &notifications_;
    return services;
}

}  // namespace app
