#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    // Expected warnings and errors are part of many tests; keep them out of the report.
    engine::Log::Global().SetEchoToStderr(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
