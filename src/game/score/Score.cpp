#include "game/score/Score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Saturating.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/achievements/NearestAchive.h"
#include "game/data/PrefsController.h"

namespace numbers {

namespace {
constexpr double kRollDelay = 1.0;
constexpr float kRollDuration = 0.5F;

// The number `share` of the way from `from` to `to`, to the nearest integer (halves to the
// even neighbour).
int Between(int from, int to, float share) {
    const double at =
        static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * share;
    const double rounded = std::nearbyint(at);
    return static_cast<int>(std::clamp(rounded, static_cast<double>(std::min(from, to)),
                                       static_cast<double>(std::max(from, to))));
}
}  // namespace

void Score::Awake() {
    if (instance_.IsGone()) {
        instance_ = this;
    }
    _score = GetComponent<engine::Text>();
    Show(0);
}

void Score::Show(int shown) {
    _scoreInt = shown;
    if (_score != nullptr) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, shown).ptr;
        // Built apart and moved in: GCC 12 at -O3 reports a false overlap (-Wrestrict) in a
        // string's assign from characters.
        _score->text = std::string(digits, end);
    }
}

void Score::Start() {
    SetScoreInt(PrefsController::CurrentScore());
}

void Score::OnEnable() {
    // A count-up whose routine died with a hidden screen rolls on, on its own schedule.
    if (_rollingTo != _scoreIntTo) {
        StartCoroutine(RollWhenDue());
    }
}

void Score::SetScoreInt(int value) {
    StartCoroutine(UpdateScore(value));
}

void Score::Add(int points) {
    SetScoreInt(engine::SaturatingAdd(_scoreIntTo, points));
}

void Score::HeadFor(int value) {
    _scoreIntTo = value;
    _rollDueAt = engine::Time::Get().time() + kRollDelay;
    const int best = PrefsController::Record();
    PrefsController::SetCurrentScore(value);  // raises the best score too, and saves
    if (PrefsController::Record() > best) {
        onNewBest.Raise();
    }
}

engine::Routine Score::UpdateScore(int value) {
    HeadFor(value);
    co_await engine::WaitForSeconds(kRollDelay);
    Roll();
}

engine::Routine Score::RollWhenDue() {
    co_await engine::WaitForSeconds(std::max(0.0, _rollDueAt - engine::Time::Get().time()));
    Roll();
}

void Score::Roll() {
    // A later award already counts: the roll reads the target now.
    const int from = _scoreInt;
    const int to = _scoreIntTo;
    _rollingTo = to;
    const engine::Ref<Score> self(this);
    // The tween runs over the share of the way, not the score itself: a float holds every
    // integer only up to 2^24, and the counter must land on the exact total.
    auto roll = engine::Tweens::Float(0.0F, 1.0F, kRollDuration, [self, from, to](float share) {
        if (Score* score = self.Get()) {
            score->Show(Between(from, to, share));
        }
    });
    roll->SetTarget(gameObject());
    if (NearestAchive* bar = NearestAchive::Instance()) {
        bar->UpdateValue();
    }
}

}  // namespace numbers
