#pragma once

#include <string>

#include "engine/time/WallClock.h"

namespace engine {

// A channel the app's notifications are posted on.
struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

// One local notification to be shown at a time.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalTime fireTime{};
};

// The phone's local notifications.
class INotifications {
  public:
    virtual ~INotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(int id, const std::string& channelId,
                          const LocalNotification& notification) = 0;
    // Every scheduled notification of the app, and every shown one.
    virtual void CancelAll() = 0;
};

}  // namespace engine
