#include "backends/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Removes an environment variable for one scope and puts the old value back.
class ScopedUnset {
  public:
    explicit ScopedUnset(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) {
            old_ = value;
        }
        unsetenv(name);
    }
    ~ScopedUnset() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        }
    }
    ScopedUnset(const ScopedUnset&) = delete;
    ScopedUnset& operator=(const ScopedUnset&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlPlatform, AWindowWithNoDisplayIsARefusalWithAReasonNotACrash) {
    const ScopedUnset display("DISPLAY");
    const ScopedUnset wayland("WAYLAND_DISPLAY");
    const ScopedUnset driver("SDL_VIDEODRIVER");
    backends::sdl::SdlOptions options;
    options.audio = false;
    std::string error;
    const auto platform = backends::sdl::SdlPlatform::Create(options, &error);
    if (platform) {
        GTEST_SKIP() << "this machine has a display without X or Wayland ("
                     << platform->rendererName() << ")";
    }
    EXPECT_NE(error.find("display"), std::string::npos) << error;

    // SDL was left in a state to start again.
    options.offscreen = true;
    EXPECT_NE(backends::sdl::SdlPlatform::Create(options, &error), nullptr) << error;
}

TEST(SdlPlatform, ASizeOfNothingIsRefused) {
    backends::sdl::SdlOptions options;
    options.offscreen = true;
    options.width = 0;
    std::string error;
    EXPECT_EQ(backends::sdl::SdlPlatform::Create(options, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
