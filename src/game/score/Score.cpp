#include "game/score/Score.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/tween/Tweens.h"
#include "game/data/PrefsController.h"

namespace numbers {

namespace {
constexpr double kRollDelay = 1.0;
constexpr float kRollDuration = 0.5F;
}  // namespace

void Score::Awake() {
    if (instance_.IsGone()) {
        instance_ = this;
    }
    _score = GetComponent<engine::Text>();
    if (_score != nullptr) {
        _score->text = "0";
    }
}

void Score::Show(float shown) {
    _scoreInt = static_cast<int>(std::nearbyint(shown));  // halves go to the even neighbour
    if (_score != nullptr) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, _scoreInt).ptr;
        _score->text.assign(digits, end);
    }
}

void Score::Start() {
    SetScoreInt(PrefsController::CurrentScore());
}

void Score::SetScoreInt(int value) {
    StartCoroutine(UpdateScore(value));
}

engine::Routine Score::UpdateScore(int value) {
    _scoreIntTo = value;
    co_await engine::WaitForSeconds(kRollDelay);
    const engine::Ref<Score> self(this);
    auto roll =
        engine::Tweens::Float(static_cast<float>(_scoreInt), static_cast<float>(_scoreIntTo),
                              kRollDuration, [self](float shown) {
                                  if (Score* score = self.Get()) {
                                      score->Show(shown);
                                  }
                              });
    roll->SetTarget(gameObject());
    PrefsController::SetCurrentScore(_scoreIntTo);
}

}  // namespace numbers
