/*
 * Checks which folder is chosen for the program's data and when a choice is refused. The order is
 * a given override, then XDG_DATA_HOME, then HOME, then a per-user folder under the temp
 * directory. TryResolve reports a failure as text, while Resolve logs it and returns a directory
 * that may be unusable. The fixture gives each test its own root folder and points TMPDIR into it,
 * and the saved environment is put back at the end. Since variables and the working directory
 * belong to the whole process, these tests cannot run side by side in threads.
 */
#include "engine/io/DataDirectory.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
            // An unset variable is kept apart from one set to an empty string, so each can be
            // restored exactly as it was.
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
            // The last argument lets the new value replace an existing one.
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
    // The member environment_ is built before this body runs, so the old TMPDIR is already saved
    // when it is changed below.
    DataDirectoryResolution() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, which
        // then holds the real path.
        std::string pattern = (fs::temp_directory_path() / "numbers-datadir-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        root_ = pattern;
        // The folder must exist before TMPDIR names it, because temp_directory_path fails on a
        // path that is not a directory.
        fs::create_directories(root_ / "tmp");
        Environment::Set("TMPDIR", (root_ / "tmp").string());
    }
    ~DataDirectoryResolution() override {
        std::error_code ec;
        // With an error code the removal reports failure instead of throwing, which would end the
        // program from a destructor.
        fs::remove_all(root_, ec);
    }

    fs::path TempFallback() const {
        // Carries the user id, so users who share a temp directory get different folders.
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
        // No value means the variable is unset, whereas an empty string means it is set but empty;
        // the table tries both.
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
            // Joins plain strings because the path operator would drop root_ in front of an
            // absolute path. "/xdg" becomes the xdg folder inside the root, while unset, empty and
            // relative values pass through unchanged.
            value = root_.string() + *value;
        }
        return value;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Environment::Set("XDG_DATA_HOME", place(c.xdg));
        Environment::Set("HOME", place(c.home));
        const fs::path override = place(std::string(c.override)).value();

        // A new capture for each case, so that warnings from an earlier one are not counted.
        LogCapture log;
        const DataDirectory dir = DataDirectory::Resolve(override);

        const std::string expected = place(std::string(c.expected)).value();
        // The cases share one root, so the second one to reach the temp fallback finds the folder
        // left by the first and has to accept it.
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
    // Only the owner's bits may be set, which is mode 0700.
    EXPECT_EQ(fs::status(dir.path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(DataDirectoryResolution, ATempFolderThatIsNotOursAloneIsRefused) {
    Environment::Set("XDG_DATA_HOME", std::nullopt);
    Environment::Set("HOME", std::nullopt);
    const fs::path mine = root_ / "mine";
    fs::create_directory(mine);
    // The link's target is made private so that being a link is the only reason left to refuse it.
    fs::permissions(mine, fs::perms::owner_all);
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> plant;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"open to all",
         [](const fs::path& at) {
             fs::create_directory(at);
             // Set explicitly, because the mode of a newly created folder is cut down by the
             // umask.
             fs::permissions(at, fs::perms::all);
         },
         "other users may use it (mode 0777)"},
        {"readable by the group",
         [](const fs::path& at) {
             fs::create_directory(at);
             fs::permissions(at,
                             fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
         },
         "other users may use it (mode 0750)"},
        {"a link to a private folder",
         [&mine](const fs::path& at) { fs::create_directory_symlink(mine, at); },
         "it is a symbolic link"},
        {"a file", [](const fs::path& at) { std::ofstream(at) << "x"; }, "it is not a folder"},
    };
    if (geteuid() == 0) {
        // Only root can give a folder away, and a folder another user planted matters most.
        cases.push_back({"someone else's",
                         [](const fs::path& at) {
                             fs::create_directory(at);
                             fs::permissions(at, fs::perms::owner_all);
                             // A failed ASSERT only leaves this lambda, not the whole test.
                             ASSERT_EQ(chown(at.c_str(), 65534, 65534), 0);
                         },
                         "it belongs to another user (uid 65534)"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case planted. For the link this removes the link itself and
        // leaves its target alone.
        fs::remove_all(TempFallback());
        c.plant(TempFallback());

        std::string error;
        EXPECT_FALSE(DataDirectory::TryResolve({}, error).has_value());
        EXPECT_EQ(error,
                  "refusing the data directory " + TempFallback().string() + ": " + c.reason);

        LogCapture log;
        const DataDirectory dir = DataDirectory::Resolve();
        EXPECT_FALSE(dir.IsUsable());
        EXPECT_EQ(dir.StorePath(), fs::path()) << "nothing is written anywhere";
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
        // Shows that nothing was written through the link into the private folder.
        EXPECT_TRUE(fs::is_empty(mine));
    }

    // The opposite case: a folder that existed beforehand is accepted when it is ours and has mode
    // 0700.
    fs::remove_all(TempFallback());
    fs::create_directory(TempFallback());
    fs::permissions(TempFallback(), fs::perms::owner_all);
    std::string error;
    const auto kept = DataDirectory::TryResolve({}, error);
    ASSERT_TRUE(kept.has_value()) << error;
    EXPECT_EQ(kept->path(), TempFallback()) << "a private folder of ours is used again";
}

TEST_F(DataDirectoryResolution, AGivenFolderThatCannotBeMadeIsNotReplaced) {
    // A regular file stands where a parent folder is needed, so creation fails for any user, root
    // included, which permissions alone would not ensure.
    std::ofstream(root_ / "a file") << "in the way";
    std::string error;
    EXPECT_FALSE(DataDirectory::TryResolve(root_ / "a file" / "data", error).has_value());
    EXPECT_NE(error.find((root_ / "a file" / "data").string()), std::string::npos) << error;
    // TryResolve stops at the failed folder and does not even create the temp one.
    EXPECT_FALSE(fs::exists(TempFallback()));
}

TEST_F(DataDirectoryResolution, AFolderThatCannotBeMadeFallsBackToTemp) {
    // A perfectly usable choice, set so that skipping it proves the override goes straight to
    // temp.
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
    // Goes back before the checks, so a failing one cannot leave later tests in a folder about to
    // be deleted. The result must be absolute to still mean the same place after this.
    fs::current_path(previous);
    EXPECT_EQ(dir.path(), root_ / "relative" / "data");
    EXPECT_TRUE(dir.path().is_absolute());
    EXPECT_TRUE(fs::is_directory(root_ / "relative" / "data"));
}

}  // namespace
