/*
 * Holds a number within two limits and sizes a fill transform to match. Both setters end in Set,
 * which stores the constrained value, resizes the fill and only then notifies, so listeners see a
 * bar that is up to date. Changing a limit does not redraw the fill; that waits for the next set,
 * set_fillRect or OnEnable.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

float Slider::Constrain(float value) const {
    // The limits may be given in reverse, but std::clamp requires low <= high.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::value() const {
    return Constrain(value_);
}

void Slider::set_value(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) {
        Debug::LogWarning("Slider on '" + gameObject().name() +
                          "': ignoring a value that is not a number");
        return;
    }
    // Compared as readers saw it, under the current limits, not as it was stored.
    const float before = this->value();
    value_ = Constrain(value);
    UpdateFill();
    if (notify && value_ != before) {
        onValueChanged.Invoke(value_);
    }
}

float Slider::normalizedValue() const {
    const float range = maxValue - minValue;
    if (range == 0.0F) {
        return 0.0F;
    }
    // Reversed limits work as well: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return std::clamp((value() - minValue) / range, 0.0F, 1.0F);
}

void Slider::set_normalizedValue(float value) {
    set_value(minValue + (maxValue - minValue) * std::clamp(value, 0.0F, 1.0F));
}

Transform* Slider::fillRect() const {
    GameObject* o = fill_.Get();
    return o != nullptr ? &o->transform() : nullptr;
}

void Slider::set_fillRect(Transform* fill) {
    fill_ = fill != nullptr ? &fill->gameObject() : nullptr;
    UpdateFill();
}

void Slider::OnEnable() {
    UpdateFill();
}

void Slider::UpdateFill() const {
    Transform* fill = fillRect();
    if (fill == nullptr) {
        return;
    }
    const Transform* area = fill->parent();
    if (area == nullptr) {
        return;
    }
    // The fill spans its parent (the slider or a fill area inside it) from the left edge.
    const Vec2 areaSize = area->size;
    // The parent's top-left corner seen from its pivot. For a parent 200 wide with pivot 0.5 that
    // is x = -100; at a share of 0.25 the fill is 50 wide and, with pivot 0.5, sits at -75.
    const Vec2 areaTopLeft = areaSize * area->pivot * -1.0F;
    fill->size = {areaSize.x * normalizedValue(), areaSize.y};
    fill->localPosition = areaTopLeft + fill->size * fill->pivot;
}

}  // namespace engine
