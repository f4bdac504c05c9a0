/*
 * Hands out the shared data assets through weak slots, so callers share one copy while somebody
 * holds it and the slots themselves keep nothing alive.
 */
#include "game/scriptables/StaticData.h"

#include "engine/io/Resources.h"

namespace numbers {

namespace {
template <class T>
std::shared_ptr<T> LoadOnce(std::weak_ptr<T>& slot, const char* resourceName) {
    if (auto held = slot.lock()) {
        return held;
    }
    auto loaded = engine::Resources::Get().Load<T>(resourceName);
    // A null result leaves the slot empty, so the next call tries again.
    slot = loaded;
    return loaded;
}
}  // namespace

std::shared_ptr<EventBusSO> StaticData::GetEvents() {
    return LoadOnce(_eventBus, "EventBus");
}
std::shared_ptr<AudioFilesSO> StaticData::GetAudio() {
    return LoadOnce(_audioFiles, "AudioFiles");
}
std::shared_ptr<DailyRWSO> StaticData::GetDaily() {
    return LoadOnce(_dailyRW, "DailyRW");
}

}  // namespace numbers
