#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

// Changes one byte of the key's copy in the key index (the last page that holds it), leaving the
// table's row as it was: the quick check passes such a file, whose index no longer finds the row.
void DamageKeyIndex(const std::filesystem::path& file, const std::string& key) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t first = bytes.find(key);
    const std::size_t last = bytes.rfind(key);
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(first, last) << "the key is in the table and in its index";
    bytes[last + key.size() - 1] = 'Z';
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A save into such a file used to add a second row for the key beside the unfound one, report
// success, and read the old value again at the next start.
TEST(KeyValueStoreIndexDamage, ASaveIntoAFileWithADamagedIndexIsReadBack) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "prefs.db";
    {
        engine::KeyValueStore store(file);
        store.SetInt("CurrentScore", 3);
        ASSERT_TRUE(store.Save());
    }
    DamageKeyIndex(file, "CurrentScore");
    engine::LogCapture log;
    {
        engine::KeyValueStore store(file);
        store.SetInt("CurrentScore", 7);
        ASSERT_TRUE(store.Save());
    }
    const engine::KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("CurrentScore"), 7);
}

}  // namespace
