#pragma once

#include "app/Launch.h"
#include "backends/desktop/FileNotifications.h"
#include "backends/headless/HeadlessEngine.h"

namespace app {

// The outside services a desktop run lends its engine, made from the launch's settings and
// alive for the whole run.
class DesktopServices {
  public:
    explicit DesktopServices(const LaunchSettings& settings);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // Fills in what the engine borrows from here.
    void Lend(engine::Backend& backend);
    backends::HeadlessServices ForHeadless();

    backends::FileNotifications& notifications() { return notifications_; }

  private:
    backends::FileNotifications notifications_;
};

}  // namespace app
