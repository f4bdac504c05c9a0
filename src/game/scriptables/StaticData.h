#pragma once

#include <memory>

#include "game/scriptables/AudioFilesSO.h"
#include "game/scriptables/DailyRWSO.h"
#include "game/scriptables/EventBusSO.h"

namespace numbers {

// Reaches the shared data assets from anywhere. Each is loaded from the resources on first use,
// and again only if it has since been destroyed (its resources unloaded).
class StaticData {
  public:
    static std::shared_ptr<EventBusSO> GetEvents();
    static std::shared_ptr<AudioFilesSO> GetAudio();
    static std::shared_ptr<DailyRWSO> GetDaily();

  private:
    static inline std::weak_ptr<EventBusSO> _eventBus;
    static inline std::weak_ptr<AudioFilesSO> _audioFiles;
    static inline std::weak_ptr<DailyRWSO> _dailyRW;
};

}  // namespace numbers
