/*
 * Checks how FirstPlayChecker decides from the "FirstPlay" number in a key-value store. The first
 * question reads the marker, sets it to 0 and fixes the answer for that object, so later questions
 * to it agree while a new checker on the same store says no.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/io/KeyValueStore.h"
#include "libs/core_module/tools/FirstPlayChecker.h"

using Morvane::Modules::CoreModule::Tools::FirstPlayChecker;

namespace {

TEST(FirstPlayChecker, AnswersFromTheStoredMarker) {
    struct Case {
        std::optional<int> stored;
        bool firstPlay;
    };
    // Only a missing marker or exactly 1 means a first play; 2 and -1 count as played.
    for (const Case c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{2, false},
                         Case{-1, false}}) {
        engine::KeyValueStore store;
        if (c.stored) {
            store.SetInt("FirstPlay", *c.stored);
        }
        FirstPlayChecker checker(store);
        EXPECT_EQ(checker.IsFirstPlay(), c.firstPlay) << c.stored.value_or(99);
        EXPECT_EQ(checker.IsFirstPlay(), c.firstPlay) << "the same object keeps its answer";
        // The marker ends at 0 in each case. The default 99 would show up if the key had not been
        // written.
        EXPECT_EQ(store.GetInt("FirstPlay", 99), 0);
    }
}

TEST(FirstPlayChecker, ASecondCheckerInTheFirstRunSaysNo) {
    engine::KeyValueStore store;
    FirstPlayChecker first(store);
    EXPECT_TRUE(first.IsFirstPlay());
    FirstPlayChecker second(store);
    EXPECT_FALSE(second.IsFirstPlay());
    // The store already says 0, so this answer comes from the object itself.
    EXPECT_TRUE(first.IsFirstPlay());
}

TEST(FirstPlayChecker, TheMarkerFlipsAtTheFirstQuestionNotAtConstruction) {
    engine::KeyValueStore store;
    FirstPlayChecker checker(store);
    EXPECT_FALSE(store.HasKey("FirstPlay"));
    checker.IsFirstPlay();
    EXPECT_TRUE(store.HasKey("FirstPlay"));
}

}  // namespace
