/*
 * Runs the analytics component on a headless engine and checks the events it sends, both in memory
 * and as lines in a file. The start event comes once the component runs, and the exit event on
 * pause or quit, so frames must pass before either of those for the order to hold.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "game/analytics/AnalyticController.h"
#include "support/TempDir.h"

namespace {

using numbers::Controllers::AnalyticController;

TEST(AnalyticController, InitialisesThenSendsStartAndExitEvents) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "analytics.jsonl";
    backends::HeadlessEngine host(backends::HeadlessEngine::DefaultConfig(), file);
    host.world().CreateObject("Analytics").AddComponent<AnalyticController>();
    EXPECT_TRUE(host.analytics().initialized());
    host.Step();
    host.Advance(95.5);
    host.engine().SetPause(true);
    host.engine().SetPause(false);  // coming back sends nothing
    AnalyticController::TutorialStageChange(99.0F);

    const auto& events = host.analytics().events();
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0].id, "StartGame");
    EXPECT_EQ(events[0].value, 1.0F);
    EXPECT_EQ(events[1].id, "ExitGame");
    // The exit event carries the seconds played, and the tolerance leaves room for the frame
    // stepped before the 95.5 s.
    EXPECT_NEAR(events[1].value, 95.5, 0.02);
    EXPECT_EQ(events[2].id, "TutorialStageComplete");

    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    // A result of 0 from rfind means the line starts with this text; the comparison stops at the
    // opening quote of the time, which differs between runs.
    EXPECT_EQ(first.rfind("{\"id\":\"StartGame\",\"value\":1,\"time\":\"", 0), 0U) << first;
    int lines = 1;
    for (std::string line; std::getline(in, line);) {
        ++lines;
    }
    EXPECT_EQ(lines, 3);
}

TEST(AnalyticController, QuitSendsTheExitEventToo) {
    backends::HeadlessEngine host;
    host.world().CreateObject("Analytics").AddComponent<AnalyticController>();
    host.Step();
    host.engine().Quit();
    ASSERT_EQ(host.analytics().events().size(), 2U);
    EXPECT_EQ(host.analytics().events()[1].id, "ExitGame");
}

TEST(FileAnalytics, AnUnwritableFileIsReportedOnceAndEventsStillCount) {
    backends::FileAnalytics analytics("/nonexistent-folder/analytics.jsonl");
    // Capture begins after the object is built, so the single error counted comes from sending the
    // events, not from the constructor.
    engine::LogCapture log;
    analytics.NewDesignEvent("StartGame", 1);
    analytics.NewDesignEvent("ExitGame", 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1U);
    EXPECT_EQ(analytics.events().size(), 2U);
}

}  // namespace
