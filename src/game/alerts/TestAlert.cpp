/*
 * Opens the daily reward's dialog through Alerts, when one is set.
 */
#include "game/alerts/TestAlert.h"

#include "game/alerts/Alerts.h"

namespace numbers {

void TestAlert::GetDailyReward() {
    if (alerts != nullptr) {
        alerts->CallDailyAlert();
    }
}

}  // namespace numbers
