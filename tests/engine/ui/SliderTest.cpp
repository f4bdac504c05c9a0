/*
 * Checks how a slider clamps, rounds and reports its value, and how it stretches a fill object to
 * match. Each test builds one 200 x 20 bar on its own headless engine, sets values directly and
 * reads the result at once, with no frame stepped in between.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "UiTestSupport.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"

namespace {

TEST(Slider, KeepsItsValueInRangeAndTellsListenersOfChanges) {
    backends::HeadlessEngine host;
    engine::GameObject& bar = uitest::Box(host.world(), "Bar", nullptr, {0, 0, 200, 20});
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.maxValue = 10;
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The cases share one slider, so each starts from the value the last one left, and the order
    // of `heard` below follows this table.
    const struct {
        float set;
        bool wholeNumbers;
        float value;
    } cases[] = {{3.5F, false, 3.5F}, {12, false, 10}, {-1, false, 0}, {3.4F, true, 3}};
    for (const auto& c : cases) {
        slider.wholeNumbers = c.wholeNumbers;
        slider.set_value(c.set);
        EXPECT_EQ(slider.value(), c.value) << "set " << c.set;
    }
    slider.set_value(3);  // unchanged: nobody hears of it
    slider.SetValueWithoutNotify(8);
    EXPECT_EQ(slider.value(), 8);
    EXPECT_EQ(heard, (std::vector<float>{3.5F, 10, 0, 3}));

    // The stored 8 must read as 5 without another set, so 5 of 5 gives 1.
    slider.maxValue = 5;  // the limits moved under the value
    EXPECT_EQ(slider.value(), 5);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0F);

    // NaN compares false with both limits, so clamping alone cannot catch it; the old value has to
    // stay.
    engine::LogCapture capture;
    slider.set_value(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider.value(), 5);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1U);
}

TEST(Slider, SizesItsFillToTheValue) {
    backends::HeadlessEngine host;
    engine::GameObject& bar = uitest::Box(host.world(), "Bar", nullptr, {0, 0, 200, 20});
    engine::GameObject& fill = host.world().CreateObject("Fill", &bar);
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.set_fillRect(&fill.transform());
    // A quarter of 200 is 50.
    slider.set_value(0.25F);
    EXPECT_EQ(fill.transform().WorldRect(), (engine::Rect{0, 0, 50, 20}));
    slider.SetValueWithoutNotify(1);
    EXPECT_EQ(fill.transform().WorldRect(), (engine::Rect{0, 0, 200, 20}));
}

}  // namespace
