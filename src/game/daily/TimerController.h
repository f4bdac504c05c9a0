#pragma once

#include <chrono>
#include <string>
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace numbers::Daily {

// The daily reward's button: it counts down to the next reward and can be pressed once it is
// due.
class TimerController final : public engine::Component {
  public:
    engine::Ref<engine::Button> timerBut;
    engine::Ref<engine::Text> timer;

    // The next reward's time less the local time now; zero or less when it is due.
    std::chrono::microseconds GetTimeLeft() const;
    // "hh:mm:ss" of a span, its hours counted within a day (0 to 23).
    static std::string Format(std::chrono::microseconds left);

    void Update() override;

  private:
    // The stored next reward's time, brought back to one period from now (and stored so) when
    // it lies further ahead.
    static engine::LocalTime KeepWithinOnePeriod(engine::LocalTime now);
};

}  // namespace numbers::Daily
