#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace numbers {

// Delayed callbacks from anywhere, plain objects included. Every wait runs on one host
// object, "[WaitComponent]", made on first use and kept across scene loads.
// A wait given an owner belongs to it: destroyed before the time comes, the owner's callback is
// never called. Unlike a routine started on the owner itself, the wait still runs while the
// owner's object is inactive, so a tile put aside still ends its highlight on time.
class Wait final : public engine::Component {
  public:
    // Calls onComplete once, `seconds` of game time from now (never before this returns, not
    // even for 0 s). An empty callback makes a wait that does nothing.
    static engine::RoutineHandle ForSeconds(float seconds, std::function<void()> onComplete);
    // Calls onComplete once, in the next frame.
    static engine::RoutineHandle NextFrame(std::function<void()> onComplete);
    static engine::RoutineHandle ForSeconds(const engine::Object& owner, float seconds,
                                            std::function<void()> onComplete);
    static engine::RoutineHandle NextFrame(const engine::Object& owner,
                                           std::function<void()> onComplete);
    // The callback of a stopped wait is never called.
    static void Stop(engine::RoutineHandle handle);

    static constexpr const char* kHostName = "[WaitComponent]";

  private:
    static Wait& Instance();
    static engine::Routine EnumeratorForSeconds(float seconds, std::function<void()> onComplete);
    static engine::Routine EnumeratorNextFrame(std::function<void()> onComplete);
    static std::function<void()> WhileAlive(const engine::Object& owner,
                                            std::function<void()> onComplete);

    static inline engine::Ref<Wait> _instance;
};

}  // namespace numbers
