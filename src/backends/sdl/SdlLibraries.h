#pragma once

#include <memory>
#include <string>

namespace backends::sdl {

// SDL's video and events, SDL_ttf and SDL_image, started together and stopped in reverse.
// SDL counts its subsystems, so this releases only what it started.
class SdlLibraries {
  private:
    class StartKey {
        StartKey() = default;
        friend class SdlLibraries;
    };

  public:
    // Null, with the reason, when SDL cannot start (no display, no driver).
    static std::unique_ptr<SdlLibraries> Start(bool offscreen, const std::string& appName,
                                               std::string* reason);
    explicit SdlLibraries(StartKey key);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

  private:
    bool video_ = false;
    bool ttf_ = false;
    bool image_ = false;
};

}  // namespace backends::sdl
