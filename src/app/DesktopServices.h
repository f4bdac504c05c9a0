#pragma once

#include <memory>

#include "app/Launch.h"
#include "backends/desktop/CurlHttpClient.h"
#include "backends/desktop/DesktopDeviceInfo.h"
#include "backends/desktop/FileNotifications.h"
#include "backends/desktop/TestAdNetwork.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/io/Settings.h"

namespace app {

// The outside services a desktop run lends its engine, made from the launch's settings and
// alive for the whole run: settings, web requests, the device's facts, the local
// notifications and the test ad network.
class DesktopServices {
  public:
    explicit DesktopServices(const LaunchSettings& settings);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Fills in what the engine borrows from here.
    void Lend(engine::Backend& backend);
    backends::HeadlessServices ForHeadless();

    engine::Settings& settings() { return settings_; }
    backends::FileNotifications& notifications() { return notifications_; }
    backends::TestAdNetwork& ads() { return *ads_; }

  private:
    engine::Settings settings_;
    backends::CurlHttpClient http_;
    backends::DesktopDeviceInfo device_;
    backends::FileNotifications notifications_;
    std::unique_ptr<backends::TestAdNetwork> ads_;
};

}  // namespace app
