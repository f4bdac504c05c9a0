/*
 * Runs a repeating finger animation as a tween sequence over shared state. The sequence's steps
 * only record which leg is running and how far it has come; Place turns that into a screen
 * position from the points' latest places. Follow calls the same Place between steps, so both
 * routes agree on where the finger is. Start replaces any earlier run, and Stop drops both the
 * sequence and the state.
 */
#include "game/tutorial/FingerLoop.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace numbers {

namespace {
engine::Vec2 ScreenCentre() {
    const engine::Screen& screen = engine::Screen::Get();
    return {static_cast<float>(screen.width) * 0.5F, static_cast<float>(screen.height) * 0.5F};
}
}  // namespace

struct FingerLoop::State {
    engine::Ref<engine::Image> finger;
    Sprites sprites;
    std::vector<Point> points;
    std::vector<engine::Vec2> lastSeen;  // each point's place the last time it had one
    std::size_t leg = 0;                 // the point flown to or pressed on; past the end: centre
    float share = 0.0F;                  // how far the flight to `leg` has come
};

void FingerLoop::Start(engine::Image& finger, Sprites sprites, std::vector<Point> points) {
    // Ends the earlier run first, while its state still names the finger to reset, which may be a
    // different image from the new one.
    Stop();
    auto state = std::make_shared<State>();
    state->finger = &finger;
    state->sprites = std::move(sprites);
    state->points = std::move(points);
    // A point that has had no place yet is treated as the screen centre, so Place can read an
    // entry for any leg.
    state->lastSeen.assign(state->points.size(), ScreenCentre());
    state_ = state;

    finger.transform().localScale = {1.0F, 1.0F};
    ShowSprite(*state, false);
    finger.gameObject().SetActive(true);
    Place(*state);

    // A move tween would capture its start in the first loop and fly each later loop in from
    // there; a share of the flight, placed over the points as they are, starts every loop at
    // the centre and follows tiles that move.
    const std::weak_ptr<State> weak = state;
    engine::Transform& t = finger.transform();
    sequence_ = engine::Tweens::Sequence();
    for (std::size_t leg = 0; leg < state->points.size(); ++leg) {
        sequence_->Append(engine::Tweens::Float(0.0F, 1.0F, kMoveSeconds, [weak, leg](float share) {
            if (const auto s = weak.lock()) {
                s->leg = leg;
                s->share = share;
                Place(*s);
            }
        }));
        // Pins the share at exactly 1 before the press, so Follow keeps the finger on the point
        // itself while the scale tweens run.
        sequence_->AppendCallback([weak, leg] {
            if (const auto s = weak.lock()) {
                s->leg = leg;
                s->share = 1.0F;
                Place(*s);
                ShowSprite(*s, true);
            }
        });
        // Down to 0.8 and back takes 0.3 seconds each way; with the one-second flight a leg lasts
        // 1.6 seconds, and a loop over two points 3.2.
        sequence_->Append(engine::DOScale(t, kPressScale, kPressSeconds));
        sequence_->Append(engine::DOScale(t, 1.0F, kPressSeconds));
        sequence_->AppendCallback([weak] {
            if (const auto s = weak.lock()) {
                ShowSprite(*s, false);
            }
        });
    }
    sequence_->AppendCallback([weak] {
        if (const auto s = weak.lock()) {
            // An index past the last point makes Place choose the centre.
            s->leg = s->points.size();
            Place(*s);
        }
    });
    sequence_->SetTarget(finger.gameObject());
    sequence_->SetLoops(-1);
}

void FingerLoop::Stop() {
    if (sequence_) {
        sequence_->Kill();
        sequence_.reset();
    }
    if (state_) {
        if (engine::Image* f = state_->finger.Get()) {
            // The stop may come in the middle of a press, with the finger still shrunk.
            f->transform().localScale = {1.0F, 1.0F};
            f->gameObject().SetActive(false);
        }
        state_.reset();
    }
}

void FingerLoop::Follow() {
    if (state_) {
        Place(*state_);
    }
}

void FingerLoop::Place(State& state) {
    engine::Image* f = state.finger.Get();
    if (f == nullptr) {
        return;
    }
    // Refreshes all points, not just the target, because a flight also starts from the previous
    // point, which may have moved. An empty function is skipped, since calling one would throw.
    for (std::size_t i = 0; i < state.points.size(); ++i) {
        if (const std::optional<engine::Vec2> at =
                state.points[i] ? state.points[i]() : std::nullopt) {
            state.lastSeen[i] = *at;
        }
    }
    engine::Vec2 at = ScreenCentre();
    if (state.leg < state.points.size()) {
        const engine::Vec2 from = state.leg == 0 ? at : state.lastSeen[state.leg - 1];
        // With the centre at (540, 960), a first point at (740, 960) and a share of 0.25, the
        // finger stands at (590, 960).
        at = engine::Vec2::Lerp(from, state.lastSeen[state.leg], state.share);
    }
    f->transform().SetPosition(at);
}

void FingerLoop::ShowSprite(State& state, bool pressing) {
    if (engine::Image* f = state.finger.Get()) {
        const std::string& sprite = pressing ? state.sprites.press : state.sprites.move;
        f->sprite = sprite;
        f->overrideSprite = sprite;
    }
}

}  // namespace numbers
