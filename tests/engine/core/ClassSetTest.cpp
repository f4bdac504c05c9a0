#include <gtest/gtest.h>

#include "engine/core/ClassSet.h"

namespace {

struct First {};
struct Second {};

// Answers are remembered, both ways: a class asked about before it was added must read as a
// member once it is.
TEST(ClassSet, RemembersAnswersAndForgetsTheNoesWhenAClassIsAdded) {
    engine::ClassSet set;
    EXPECT_FALSE(set.Contains(typeid(First)));
    EXPECT_FALSE(set.Contains(typeid(Second)));
    set.Add(typeid(First));
    EXPECT_TRUE(set.Contains(typeid(First)));
    EXPECT_FALSE(set.Contains(typeid(Second)));
    set.Add(typeid(Second));
    set.Add(typeid(Second));
    EXPECT_TRUE(set.Contains(typeid(Second)));
    EXPECT_TRUE(set.Contains(typeid(First)));
}

}  // namespace
