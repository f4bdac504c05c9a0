#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace numbers {

// The statistics page: each time it opens, its values show the figures as they are then.
class StatisticsPage final : public engine::Component {
  public:
    engine::Ref<engine::Text> levelsWon;
    engine::Ref<engine::Text> bestScore;
    engine::Ref<engine::Text> longestStreak;
    engine::Ref<engine::Text> boostersUsed;
    engine::Ref<engine::Text> timePlayed;
    engine::Ref<engine::Button> back;  // to the achievements

    static StatisticsPage* Instance() { return instance_.Get(); }

    void Awake() override;
    void OnEnable() override;
    void Refresh();

  private:
    static inline engine::Ref<StatisticsPage> instance_;
};

}  // namespace numbers
