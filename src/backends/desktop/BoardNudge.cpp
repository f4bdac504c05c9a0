#include "backends/desktop/BoardNudge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace backends {

namespace {

// Puts the target back to rest + applied, keeping whatever move other code made since the
// nudge last wrote it. Returns the x the target has without the nudge.
float Unnudged(const engine::Transform& transform, float rest, float applied) {
    const float expected = rest + applied;
    const float x = transform.localPosition.x;
    return x == expected ? rest : rest + (x - expected);
}

}  // namespace

NudgeProfile NudgeProfileFor(engine::HapticStrength strength) {
    switch (strength) {
        case engine::HapticStrength::Light:
            return {4.0F, 0.12F};
        case engine::HapticStrength::Medium:
            return {6.0F, 0.15F};
        case engine::HapticStrength::Heavy:
            return {9.0F, 0.2F};
    }
    return {4.0F, 0.12F};
}

BoardNudge::~BoardNudge() {
    Stop();
}

void BoardNudge::SetTarget(engine::GameObject* target) {
    if (target == target_.Get()) {
        return;
    }
    Stop();
    target_ = target;
}

void BoardNudge::Stop() {
    if (running_) {
        running_->Kill();
        running_.reset();
    }
    if (engine::GameObject* board = target_.Get(); board != nullptr && inFlight_) {
        engine::Transform& transform = board->transform();
        transform.localPosition.x = Unnudged(transform, rest_, applied_);
    }
    inFlight_ = false;
    applied_ = 0.0F;
}

float BoardNudge::Progress() const {
    if (!running_ || running_->Duration() <= 0.0F) {
        return 1.0F;
    }
    return std::clamp(running_->Elapsed() / running_->Duration(), 0.0F, 1.0F);
}

void BoardNudge::Play(engine::HapticStrength strength) {
    engine::GameObject* board = target_.Get();
    if (board == nullptr || board->IsScheduledForDestroy() ||
        engine::TweenManager::Find() == nullptr) {
        return;
    }
    const NudgeProfile profile = NudgeProfileFor(strength);
    float reach = profile.reach;
    float seconds = profile.seconds;
    if (inFlight_) {
        // Take over from the running nudge where it has the board now, and never weaker or
        // shorter than what it had left: a light tap must not cut a heavy one short.
        const float left = 1.0F - Progress();
        reach = std::max({reach, reach_ * left, std::abs(applied_)});
        if (running_) {
            seconds = std::max(seconds, running_->Duration() * left);
            running_->Kill();
        }
        rest_ = Unnudged(board->transform(), rest_, applied_);
    } else {
        rest_ = board->transform().localPosition.x;
        applied_ = 0.0F;
    }
    carry_ = applied_;
    reach_ = reach;
    // Off the way the board already leans, so taps in a burst jolt it rather than push it on.
    direction_ = carry_ > 0.0F ? -1.0F : 1.0F;
    inFlight_ = true;
    running_ = engine::Tweens::Float(0.0F, 1.0F, seconds, [this](float p) { Step(p); });
    running_->SetEase(engine::Ease::Linear).SetUpdate(true).SetTarget(*board).OnComplete([this] {
        inFlight_ = false;
    });
}

float BoardNudge::Offset(float progress) const {
    if (progress >= 1.0F) {
        return 0.0F;
    }
    // One swing out and a smaller one back, dying away; the carried offset fades out under it
    // so a tap over a running nudge does not jump.
    const float fade = 1.0F - progress;
    const float swing = std::sin(2.0F * std::numbers::pi_v<float> * progress) * fade;
    const float value = carry_ * fade * fade + direction_ * reach_ * swing;
    return std::clamp(value, -reach_, reach_);
}

void BoardNudge::Step(float progress) {
    engine::GameObject* board = target_.Get();
    if (board == nullptr) {
        return;
    }
    engine::Transform& transform = board->transform();
    rest_ = Unnudged(transform, rest_, applied_);
    applied_ = Offset(progress);
    transform.localPosition.x = rest_ + applied_;
}

}  // namespace backends
