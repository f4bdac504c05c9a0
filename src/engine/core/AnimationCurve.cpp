/*
 * Builds curves from keys and evaluates them by finding the two keys around a time and blending
 * their values and slopes. The constructor sorts the keys, and the search in Evaluate relies on
 * that order.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order, which decides the sides of a jump.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(const std::vector<std::pair<float, float>>& points) {
    std::vector<Keyframe> keys;
    keys.reserve(points.size());
    for (const auto& [time, value] : points) {
        keys.push_back({time, value, 0.0F, 0.0F});
    }
    // Slopes are taken between neighbours, so the points must be in order before the loop.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float span = keys[i + 1].time - keys[i].time;
        // Points (0, 0) and (2, 4) give 2; two points at the same time give 0 in place of a
        // division by zero.
        const float slope = span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0.0F;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({Keyframe{0.0F, value, 0.0F, 0.0F}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0F;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The time now lies strictly between the first and last keys, so the result has a key before
    // it and is not the end. At a time shared by two keys, the later one becomes the segment's
    // start.
    const auto upper = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(upper - 1);
    const Keyframe& b = *upper;
    const float span = b.time - a.time;
    if (span <= 0) {
        return b.value;
    }
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Slopes are per unit of time, so they are scaled by the span. For the line from (0, 0) to (2,
    // 4) at time 1: 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
