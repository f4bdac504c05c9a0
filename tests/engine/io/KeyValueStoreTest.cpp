/*
 * Checks typed reads and writes, deletes and the unsaved-changes flag of a KeyValueStore that has
 * no file behind it. Each test builds its own store, so no state passes between them.
 */
#include "engine/io/KeyValueStore.h"

#include <gtest/gtest.h>

namespace {

using engine::KeyValueStore;

TEST(KeyValueStore, ReadingAnotherTypeGivesTheDefault) {
    KeyValueStore store;
    store.SetInt("n", 7);
    store.SetFloat("f", 2.5F);
    store.SetString("s", "text");

    EXPECT_EQ(store.GetInt("n"), 7);
    // Numbers are not converted either: the int 7 read as a float gives the caller's default of
    // -1, not 7.0.
    EXPECT_EQ(store.GetFloat("n", -1.0F), -1.0F);
    EXPECT_EQ(store.GetString("n", "none"), "none");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f", "none"), "none");
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0F), -1.0F);
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_EQ(store.GetString("missing", "dflt"), "dflt");
    EXPECT_TRUE(store.HasKey("n"));
    EXPECT_FALSE(store.HasKey("missing"));
}

TEST(KeyValueStore, WritingAnotherTypeReplacesTheValue) {
    KeyValueStore store;
    store.SetInt("k", 3);
    // A key holds one value of one type, so the string takes the int's place; after three writes
    // to "k" there is still one entry.
    store.SetString("k", "three");
    EXPECT_EQ(store.GetString("k"), "three");
    EXPECT_EQ(store.GetInt("k", -1), -1);
    store.SetFloat("k", 3.0F);
    EXPECT_EQ(store.GetFloat("k"), 3.0F);
    EXPECT_EQ(store.GetString("k", "none"), "none");
    EXPECT_EQ(store.Entries().size(), 1U);
}

TEST(KeyValueStore, DeletesAndPendingChanges) {
    KeyValueStore store;
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.DeleteKey("never-there");
    EXPECT_FALSE(store.HasUnsavedChanges()) << "deleting nothing is no change";

    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_TRUE(store.HasUnsavedChanges());
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);

    // An in-memory store has nowhere to write, so saving just settles the changes.
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());

    // The Save above cleared the flag and "b" is still stored, so the change seen next comes from
    // DeleteAll alone.
    store.DeleteAll();
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.Entries().empty());
}

TEST(KeyValueStore, AnEmptyPathMeansMemoryOnly) {
    // The braces matter: with parentheses this line would declare a function instead of building a
    // store.
    KeyValueStore store{std::filesystem::path()};
    store.SetInt("a", 1);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.Save());
}

}  // namespace
