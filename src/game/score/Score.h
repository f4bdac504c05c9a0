#pragma once

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace numbers {

class AudioSourcePlayer;

// The score counter: it heads for its target at once and rolls up to it one second later over
// half a second, then stores it.
class Score final : public engine::Component {
  public:
    AudioSourcePlayer* sourcePlayer = nullptr;  // kept for the scene; the counter plays nothing

    static Score* Instance() { return instance_.Get(); }

    int ScoreInt() const { return _scoreIntTo; }
    // Starts a count-up to the value.
    void SetScoreInt(int value);
    int Shown() const { return _scoreInt; }

    // The count-up routine; a caller starts it on a host (Score runs its own through
    // SetScoreInt).
    engine::Routine UpdateScore(int value);

    void Awake() override;
    void Start() override;

  private:
    void Show(float shown);

    engine::Text* _score = nullptr;
    int _scoreInt = 0;
    int _scoreIntTo = 0;
    static inline engine::Ref<Score> instance_;
};

}  // namespace numbers
