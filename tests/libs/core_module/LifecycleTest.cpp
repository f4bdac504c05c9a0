/*
 * Checks that the Lifecycle component passes the engine's focus, pause and quit notifications on
 * to its subscribers. The headless engine raises them on request, the component sits on an object
 * in its world, and the listeners write into one list, which shows the order across the different
 * kinds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"
#include "libs/core_module/Lifecycle.h"

using Morvane::Modules::CoreModule::ILifecycle;
using Morvane::Modules::CoreModule::Lifecycle;
using testing::ElementsAre;

namespace {

TEST(Lifecycle, RelaysTheEnginesNotificationsInSubscriptionOrder) {
    backends::HeadlessEngine host;
    ILifecycle& lifecycle = host.world().CreateObject("Lifecycle").AddComponent<Lifecycle>();
    std::vector<std::string> heard;
    lifecycle.AddOnApplicationFocus([&](bool f) { heard.push_back(f ? "a focus" : "a blur"); });
    // The returned handle is kept because it is what removes this listener later.
    const auto second =
        lifecycle.AddOnApplicationFocus([&](bool f) { heard.push_back(f ? "b focus" : "b blur"); });
    lifecycle.AddOnApplicationPause([&](bool p) { heard.push_back(p ? "pause" : "resume"); });
    lifecycle.AddOnApplicationQuit([&] { heard.emplace_back("quit"); });

    host.engine().SetFocus(false);
    // Removed between two focus changes: both listeners hear the blur, but only the first hears
    // the focus.
    lifecycle.RemoveOnApplicationFocus(second);
    host.engine().SetFocus(true);
    host.engine().SetPause(true);
    host.engine().SetPause(false);
    host.engine().Quit();
    EXPECT_THAT(heard, ElementsAre("a blur", "b blur", "a focus", "pause", "resume", "quit"));
}

TEST(Lifecycle, WithoutSubscribersNotificationsAreIgnored) {
    backends::HeadlessEngine host;
    host.world().CreateObject("Lifecycle").AddComponent<Lifecycle>();
    // Nothing is subscribed, so there is no result to compare; the test passes by getting through
    // the three calls.
    host.engine().SetFocus(false);
    host.engine().SetPause(true);
    host.engine().Quit();
    SUCCEED() << "no subscriber, no crash";
}

}  // namespace
