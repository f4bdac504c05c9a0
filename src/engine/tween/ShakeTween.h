#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Shakes a transform's local position around where it stood when the shake started, and puts
// it back there exactly at the end. A shake that starts while another one shakes the same
// transform takes over: it shakes around that one's rest, and the other is killed, so however
// the shakes overlap the transform comes to rest where it stood before the first. The path visits
// `vibrato` random points a second, each turned from the last by up to `randomness` degrees off the
// opposite direction; with fadeOut the swings shrink and slow towards the end. Plays linearly
// unless eased.
class ShakeTween final : public Tween {
  public:
    ShakeTween(Transform& transform, float duration, Vec2 strength, int vibrato, float randomness,
               bool fadeOut);

    const Transform& transform() const { return *transform_; }
    // Started, and neither over nor killed: the transform is away from its rest.
    bool IsShaking() const { return IsActive() && started() && !IsComplete(); }
    Vec2 rest() const { return start_; }

  protected:
    void OnStartup() override;
    void Seek(double position) override;
    void OnRewind() override;

  private:
    void BuildPath();

    Transform* transform_;
    Vec2 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vec2 start_;
    std::vector<Vec2> points_;  // offsets from the start; the last is zero
    std::vector<float> ends_;   // where each leg ends, as a fraction of the shake
};

}  // namespace engine
