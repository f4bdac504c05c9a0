#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace numbers {

class AudioSourcePlayer;

// The score counter. The score is the total it heads for: that is stored, with the best score,
// the moment it is set. The counter's roll-up one second later is display only, so a screen
// that hides the counter (and stops its routines) cannot hold the score back; when the counter
// shows again it rolls on to the total.
class Score final : public engine::Component {
  public:
    engine::Ref<AudioSourcePlayer> sourcePlayer;  // kept for the scene; the counter plays nothing

    // Raised when a total is stored that beats the best score, after it is stored.
    engine::Event<> onNewBest;

    static Score* Instance() { return instance_.Get(); }

    int ScoreInt() const { return _scoreIntTo; }
    // Heads for the value: stores it at once and starts the count-up.
    void SetScoreInt(int value);
    // Heads for the total plus the points; a total at the int limit stays there.
    void Add(int points);
    int Shown() const { return _scoreInt; }

    // The count-up routine; a caller starts it on a host (Score runs its own through
    // SetScoreInt).
    engine::Routine UpdateScore(int value);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    void HeadFor(int value);
    engine::Routine RollWhenDue();
    void Roll();
    void Show(int shown);

    engine::Ref<engine::Text> _score;
    int _scoreInt = 0;
    int _scoreIntTo = 0;
    int _rollingTo = 0;       // the total of the last roll that started
    double _rollDueAt = 0.0;  // game time at which the latest count-up rolls
    static inline engine::Ref<Score> instance_;
};

}  // namespace numbers
