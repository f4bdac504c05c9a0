#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/time/WallClock.h"

namespace numbers::Notifications {

enum class NotificationType { DailyReward = 0, HalfDay = 1, OneDay = 2 };
enum class IconIDs { MainSmall = 0, DailyReward = 1, HalfDay = 2, OneDay = 3 };

// Reminders while the player is away: when the next daily reward is due, half a day after they
// left, and once a day for a month. Planned when the game loses focus, withdrawn whenever it
// starts or comes back, so they only fire while it is not in front.
class VantorPushNotifi final : public engine::Component {
  public:
    static constexpr const char* kChannelId = "channel_id";
    static constexpr int kHalfDayHours = 11;
    static constexpr int kOneDayHours = 23;
    static constexpr int kMoreDays = 29;

    engine::LocalTime nowTime{};

    void DisableShowing();
    void EnableShowing();
    static std::string IconName(IconIDs icon);

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

  private:
    void AddNotification(NotificationType type, engine::LocalTime time,
                         const std::string& smallIconID, const std::string& largeIconID);
    void AndroidNotificationHandler(int id, engine::LocalTime time, const std::string& title,
                                    const std::string& text, const std::string& smallIconID,
                                    const std::string& largeIconID);
    void RegisterChannel();
};

}  // namespace numbers::Notifications
