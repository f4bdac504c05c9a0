/*
 * Checks that stepping a headless engine three times counts three frames.
 */
#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"

TEST(Smoke, EngineRunsFrames) {
    backends::HeadlessEngine host;
    host.StepFrames(3);
    EXPECT_EQ(host.world().time().frameCount(), 3U);
}
