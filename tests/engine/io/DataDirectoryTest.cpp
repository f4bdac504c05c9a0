#include "engine/io/DataDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::DataDirectory;
using engine::LogCapture;
using engine::LogLevel;

// Sets the variables the resolution reads for the test's lifetime, then puts back what was
// there; TMPDIR points into the test's own folder so the fallback cannot touch the real /tmp.
class Environment {
  public:
    Environment() {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            const char* value = std::getenv(kNames[i]);
            saved_[i] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    ~Environment() {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            Set(kNames[i], saved_[i]);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

  private:
    static constexpr std::array<const char*, 3> kNames = {"XDG_DATA_HOME", "HOME", "TMPDIR"};
    std::array<std::optional<std::string>, 3> saved_;
};

class DataDirectoryResolution : public testing::Test {
  protected:
    DataDirectoryResolution() {
        std::string pattern = (fs::temp_directory_path() / "numbers-datadir-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        root_ = pattern;
        fs::create_directories(root_ / "tmp");
        Environment::Set("TMPDIR", (root_ / "tmp").string());
    }
    ~DataDirectoryResolution() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    fs::path TempFallback() const {
        return root_ / "tmp" / ("numbers-" + std::to_string(getuid()));
    }

    Environment environment_;  // restored last, after the folder is gone
    fs::path root_;
};

TEST_F(DataDirectoryResolution, FirstUsableChoiceWins) {
    // Paths starting with '/' are inside the test folder; others are used as they are.
    struct Case {
        const char* name;
        const char* override;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        const char* expected;  // empty: the temp fallback
        bool warns;
    };
    const std::array<Case, 7> cases = {{
        {"override beats both", "/given/dir", "/xdg", "/home", "/given/dir", false},
        {"XDG_DATA_HOME next", "", "/xdg", "/home", "/xdg/numbers", false},
        {"then HOME", "", std::nullopt, "/home", "/home/.local/share/numbers", false},
        {"empty XDG_DATA_HOME counts as unset", "", "", "/home", "/home/.local/share/numbers",
         false},
        {"relative XDG_DATA_HOME is ignored", "", "relative/xdg", "/home",
         "/home/.local/share/numbers", true},
        {"neither: temp", "", std::nullopt, std::nullopt, "", true},
        {"relative HOME: temp", "", std::nullopt, "relative/home", "", true},
    }};
    const auto place = [this](std::optional<std::string> value) {
        if (value && value->starts_with('/')) {
            value = root_.string() + *value;
        }
        return value;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Environment::Set("XDG_DATA_HOME", place(c.xdg));
        Environment::Set("HOME", place(c.home));
        const fs::path override = place(std::string(c.override)).value();

        LogCapture log;
        const DataDirectory dir = DataDirectory::Resolve(override);

        const std::string expected = place(std::string(c.expected)).value();
        const fs::path expectedPath = expected.empty() ? TempFallback() : fs::path(expected);
        EXPECT_EQ(dir.path(), expectedPath);
        EXPECT_TRUE(fs::is_directory(expectedPath));
        EXPECT_EQ(dir.StorePath(), expectedPath / "prefs.db");
        EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.warns);
        EXPECT_EQ(log.Count(LogLevel::Error), 0U);
    }
}

TEST_F(DataDirectoryResolution, TheTempFallbackIsPrivate) {
    Environment::Set("XDG_DATA_HOME", std::nullopt);
    Environment::Set("HOME", std::nullopt);
    LogCapture log;
    const DataDirectory dir = DataDirectory::Resolve();
    ASSERT_EQ(dir.path(), TempFallback());
    EXPECT_EQ(fs::status(dir.path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(DataDirectoryResolution, AFolderThatCannotBeMadeFallsBackToTemp) {
    Environment::Set("XDG_DATA_HOME", (root_ / "xdg").string());
    std::ofstream(root_ / "a file") << "in the way";

    LogCapture log;
    const DataDirectory dir = DataDirectory::Resolve(root_ / "a file" / "data");
    EXPECT_EQ(dir.path(), TempFallback());
    EXPECT_TRUE(fs::is_directory(dir.path()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, (root_ / "a file" / "data").string()));
    EXPECT_FALSE(fs::exists(root_ / "xdg")) << "an override that fails does not fall to XDG";
}

TEST_F(DataDirectoryResolution, ARelativeOverrideIsTakenFromTheWorkingDirectory) {
    const fs::path previous = fs::current_path();
    fs::current_path(root_);
    const DataDirectory dir = DataDirectory::Resolve("relative/data");
    fs::current_path(previous);
    EXPECT_EQ(dir.path(), root_ / "relative" / "data");
    EXPECT_TRUE(dir.path().is_absolute());
    EXPECT_TRUE(fs::is_directory(root_ / "relative" / "data"));
}

}  // namespace
