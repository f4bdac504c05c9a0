#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between a minimum and a maximum, shown as a bar: the optional fill child is sized
// from the left edge of its parent to the value's share of the parent's width. The value is
// set by code (progress bars); the finger does not drag it.
class Slider : public Component {
  public:
    float minValue = 0.0F;
    float maxValue = 1.0F;
    bool wholeNumbers = false;  // rounds every value to an integer
    UiEvent<float> onValueChanged;

    // Always within [minValue, maxValue] (rounded when wholeNumbers is set), also after the
    // limits change.
    float value() const;
    // Sets the value and tells the listeners when it changed.
    void set_value(float value);
    void SetValueWithoutNotify(float value);
    // The value as a share of the range, 0 to 1.
    float normalizedValue() const;
    void set_normalizedValue(float value);

    Transform* fillRect() const;
    void set_fillRect(Transform* fill);

    void OnEnable() override;

  private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void UpdateFill() const;

    float value_ = 0.0F;
    Ref<GameObject> fill_;
};

}  // namespace engine
