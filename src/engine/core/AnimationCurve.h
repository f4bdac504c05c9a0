#pragma once

#include <tuple>
#include <vector>

#include "engine/io/Json.h"

namespace engine {

// One key of a curve: the value at a time, and the slopes on either side of it.
struct Keyframe {
    float time = 0.0F;
    float value = 0.0F;
    float inTangent = 0.0F;
    float outTangent = 0.0F;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("time", &Keyframe::time), JsonField("value", &Keyframe::value),
                          JsonField("inTangent", &Keyframe::inTangent),
                          JsonField("outTangent", &Keyframe::outTangent)};
    }
    bool operator==(const Keyframe&) const = default;
};

// A keyframed curve from float to float: cubic Hermite segments between keys, and the first or
// last key's value held before the first key and past the last one.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight segments through the points (time, value), tangents set to the segment slopes.
    static AnimationCurve Linear(const std::vector<std::pair<float, float>>& points);
    static AnimationCurve Constant(float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("keys", &AnimationCurve::keys_)};
    }

  private:
    std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace engine
