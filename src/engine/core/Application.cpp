/*
 * Gives access to the current world's application and screen, fits the screen's logical size to a
 * display, and reads the system language from the environment. Both lookups go through the world's
 * services on each call, so the answer follows whichever world is current.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/core/World.h"

namespace engine {

Application& Application::Get() {
    Application* app = World::Current().services().application;
    // A world may come without this service, so callers get an exception instead of a null
    // reference.
    if (app == nullptr) {
        throw std::logic_error("this world has no application");
    }
    return *app;
}

Screen& Screen::Get() {
    Screen* screen = World::Current().services().screen;
    if (screen == nullptr) {
        throw std::logic_error("this world has no screen");
    }
    return *screen;
}

Screen::Size Screen::ShapedFor(double displayWidth, double displayHeight) {
    // Written so that a NaN fails each test and falls to the design size.
    if (!(displayWidth > 0.0) || !(displayHeight > 0.0) || !std::isfinite(displayWidth) ||
        !std::isfinite(displayHeight)) {
        return {};
    }
    // A wide display fixes the height and stretches the width; a tall or square one does the
    // reverse below. At twice as wide as tall, the width is twice kDesignHeight, unless the limit
    // cuts it.
    if (displayWidth > displayHeight) {
        const double wide = std::round(kDesignHeight * displayWidth / displayHeight);
        // Clamped while still a double, as an extreme ratio might not fit an int. Past a limit the
        // size no longer has the display's proportions.
        return {static_cast<int>(std::clamp(wide, static_cast<double>(kDesignHeight),
                                            static_cast<double>(kWidestWidth))),
                kDesignHeight};
    }
    const double tall = std::round(kWidth * displayHeight / displayWidth);
    return {kWidth, static_cast<int>(std::clamp(tall, static_cast<double>(kDesignHeight),
                                                static_cast<double>(kTallestHeight)))};
}

SystemLanguage Application::LanguageFromEnvironment() {
    // In the order POSIX gives them precedence; an empty variable counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const std::string_view v(value);
        // A prefix is enough, so "ru_RU.UTF-8" and plain "ru" both match.
        if (v.starts_with("ru")) {
            return SystemLanguage::Russian;
        }
        if (v.starts_with("uk")) {
            return SystemLanguage::Ukrainian;
        }
        if (v.starts_with("be")) {
            return SystemLanguage::Belarusian;
        }
        if (v.starts_with("de")) {
            return SystemLanguage::German;
        }
        if (v.starts_with("fr")) {
            return SystemLanguage::French;
        }
        if (v.starts_with("es")) {
            return SystemLanguage::Spanish;
        }
        if (v.starts_with("en") || v == "C" || v.starts_with("C.") || v == "POSIX") {
            return SystemLanguage::English;
        }
        // The first variable that is set decides, known or not: LC_ALL=it_IT gives Unknown even
        // when LANG is ru_RU.
        return SystemLanguage::Unknown;
    }
    // Reached when none of the three is set, which is treated like the "C" locale.
    return SystemLanguage::English;
}

}  // namespace engine
