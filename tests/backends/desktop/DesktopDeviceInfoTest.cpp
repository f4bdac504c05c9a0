/*
 * Checks the device name and the stored advertising identifier, using a temporary folder per case.
 * The identifier is created on first request, written to a file and read back by later instances;
 * a bad file is replaced with a warning, and where nothing can be stored there is no identifier at
 * all.
 */
#include "backends/desktop/DesktopDeviceInfo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

using backends::DesktopDeviceInfo;

std::string ReadAll(const std::filesystem::path& file) {
    // Reads raw characters through stream buffer iterators, which skip no whitespace, so the
    // trailing newline can be checked too.
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DesktopDeviceInfoTest, TheDeviceNameIsTheHostName) {
    char host[256] = {};
    // One byte less than the buffer, so the last stays zero and the name is terminated even if it
    // was cut.
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    DesktopDeviceInfo device({});
    EXPECT_EQ(device.DeviceName(), std::string(host));
}

TEST(DesktopDeviceInfoTest, TheIdentifierIsMadeOnceAndKeptPrivately) {
    testing_support::TempDir dir;
    const auto file = dir.path() / DesktopDeviceInfo::kIdFileName;
    std::string first;
    {
        DesktopDeviceInfo device(file);
        const auto id = device.AdvertisingId();
        ASSERT_TRUE(id.has_value());
        EXPECT_TRUE(DesktopDeviceInfo::IsIdentifier(*id)) << *id;
        // Index 14 is the first digit of the third group: 8 digits, a dash, 4 digits and a dash
        // come before it.
        EXPECT_EQ(id->at(14), '4');  // a random UUID's version
        first = *id;
        EXPECT_EQ(device.AdvertisingId(), first);
    }
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The mask drops the file type bits; what is left must be read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777U, 0600U);
    EXPECT_EQ(ReadAll(file), first + "\n");

    // A second object on the same file has nothing in memory, so an equal identifier must come
    // from disk.
    DesktopDeviceInfo nextRun(file);
    EXPECT_EQ(nextRun.AdvertisingId(), first);
    EXPECT_NE(DesktopDeviceInfo::NewIdentifier(), DesktopDeviceInfo::NewIdentifier());
}

TEST(DesktopDeviceInfoTest, ACorruptOrUnreadableFileIsReplaced) {
    // Upper-case hex counts as corrupt as well. The last string is given its length because it
    // starts with a zero byte, where a plain literal would end.
    for (const std::string& stored :
         {std::string("not an id"), std::string(""), std::string(100000, 'a'),
          std::string("ABCDEF00-0000-4000-8000-000000000000"), std::string("\0\1\2", 3)}) {
        testing_support::TempDir dir;
        const auto file = dir.path() / DesktopDeviceInfo::kIdFileName;
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the device reads them.
        std::ofstream(file, std::ios::binary) << stored;
        engine::LogCapture log;
        DesktopDeviceInfo device(file);
        const auto id = device.AdvertisingId();
        ASSERT_TRUE(id.has_value());
        EXPECT_TRUE(DesktopDeviceInfo::IsIdentifier(*id));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "corrupt"));
        EXPECT_EQ(ReadAll(file), *id + "\n");
    }
    // A folder where the file should be cannot be read or replaced: no identifier, said once.
    testing_support::TempDir dir;
    const auto file = dir.path() / DesktopDeviceInfo::kIdFileName;
    std::filesystem::create_directory(file);
    engine::LogCapture log;
    DesktopDeviceInfo device(file);
    EXPECT_FALSE(device.AdvertisingId().has_value());
    EXPECT_FALSE(device.AdvertisingId().has_value());
    // Two calls, one error: the failure is remembered rather than reported each time.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1U);
}

TEST(DesktopDeviceInfoTest, NoDataDirectoryMeansNoIdentifier) {
    engine::LogCapture log;
    DesktopDeviceInfo device({});
    EXPECT_FALSE(device.AdvertisingId().has_value());
    EXPECT_FALSE(device.AdvertisingId().has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1U);
}

}  // namespace
