/*
 * Turns focus changes into scheduled notifications: losing focus clears the old plan and builds a
 * new one from the wall clock, while waking or regaining focus only clears. Each planned item goes
 * through AddNotification, which picks its wording, and then AndroidNotificationHandler, which
 * hands it to the platform service. That service is looked up again on each use, and where there
 * is none the calls do nothing.
 */
#include "game/notifications/VantorPushNotifi.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/INotifications.h"
#include "game/data/PrefsController.h"
#include "game/localization/Res.h"

namespace numbers::Notifications {

namespace {
engine::INotifications* Service() {
    return engine::World::Current().services().notifications;
}

// Returns a reference into the list, so the list must outlive the result; the static string gives
// an empty list something lasting to refer to.
const std::string& AnyOf(const std::vector<std::string>& list) {
    static const std::string none;
    if (list.empty()) {
        return none;
    }
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

std::string VantorPushNotifi::IconName(IconIDs icon) {
    // Printed into a buffer: GCC 12 at -O3 reports a false overlap (-Wrestrict) for "m" + text.
    char name[16];
    // The enum's number makes the name, so MainSmall gives "m0" and OneDay "m3"; renumbering
    // IconIDs changes which icons are asked for.
    std::snprintf(name, sizeof name, "m%d", static_cast<int>(icon));
    return name;
}

void VantorPushNotifi::Awake() {
    DisableShowing();
}

void VantorPushNotifi::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        DisableShowing();
    } else {
        EnableShowing();
    }
}

void VantorPushNotifi::DisableShowing() {
    if (engine::INotifications* service = Service()) {
        service->CancelAll();
    }
}

void VantorPushNotifi::EnableShowing() {
    using std::chrono::hours;
    // Read once, so that every offset below counts from the same moment.
    nowTime = engine::WallClock::Get().Now();
    // Clearing first keeps a second loss of focus from adding to the earlier plan.
    DisableShowing();
    const std::string small = IconName(IconIDs::MainSmall);
    const engine::LocalTime nextDaily = PrefsController::NextGetDaily();
    // A reward that is already due gets no reminder.
    if (nextDaily > nowTime) {
        AddNotification(NotificationType::DailyReward, nextDaily, small,
                        IconName(IconIDs::DailyReward));
    }
    AddNotification(NotificationType::HalfDay, nowTime + hours(kHalfDayHours), small,
                    IconName(IconIDs::HalfDay));
    AddNotification(NotificationType::OneDay, nowTime + hours(kOneDayHours), small,
                    IconName(IconIDs::OneDay));
    // Steps of 24 hours keep the same time of day: k = 1 gives 47 hours, k = 29 gives 719.
    for (int k = 1; k <= kMoreDays; ++k) {
        AddNotification(NotificationType::OneDay, nowTime + hours(kOneDayHours + 24 * k), small,
                        IconName(IconIDs::OneDay));
    }
}

void VantorPushNotifi::AddNotification(NotificationType type, engine::LocalTime time,
                                       const std::string& smallIconID,
                                       const std::string& largeIconID) {
    // The channel comes before scheduling, since recent Android does not show a notification whose
    // channel does not exist.
    RegisterChannel();
    const Languages& lang = Res::lang();
    const std::vector<std::string>* titles = nullptr;
    const std::vector<std::string>* texts = nullptr;
    switch (type) {
        case NotificationType::DailyReward:
            titles = &lang.NotificationDailyBonusTitles;
            texts = &lang.NotificationDailyBonusBodies;
            break;
        case NotificationType::HalfDay:
        case NotificationType::OneDay:
            titles = &lang.NotificationTitlesDaily;
            texts = &lang.NotificationBodyDaily;
            break;
        // Leaves before the null list pointers could be dereferenced below.
        default:
            return;
    }
    // Title and text are drawn separately, so any title in the list can meet any text.
    const std::string& title = AnyOf(*titles);
    const std::string& text = AnyOf(*texts);
    AndroidNotificationHandler(static_cast<int>(type), time, title, text, smallIconID, largeIconID);
}

void VantorPushNotifi::AndroidNotificationHandler(int id, engine::LocalTime time,
                                                  const std::string& title, const std::string& text,
                                                  const std::string& smallIconID,
                                                  const std::string& largeIconID) {
    if (engine::INotifications* service = Service()) {
        service->Schedule(id, kChannelId, {title, text, smallIconID, largeIconID, time});
    }
}

void VantorPushNotifi::RegisterChannel() {
    if (engine::INotifications* service = Service()) {
        service->RegisterChannel({kChannelId, "Numbers", "Notifications",
                                  engine::NotificationChannel::Importance::High});
    }
}

}  // namespace numbers::Notifications
