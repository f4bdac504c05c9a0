#include <gtest/gtest.h>

#include <string>

#include "backends/web/portable/WebKeyNames.h"

// The browser's key names turned into the desktop's, so the game reads one set of names.

namespace {

TEST(WebKeyNames, BrowserKeysGoBySdlNamesAndLettersKeepTheirPlaceOnOtherLayouts) {
    struct Case {
        const char* key;
        const char* code;
        const char* sdl;
    };
    const Case cases[] = {
        {"ArrowRight", "ArrowRight", "Right"},
        {"ArrowUp", "ArrowUp", "Up"},
        {"Enter", "Enter", "Return"},
        {"Enter", "NumpadEnter", "Keypad Enter"},
        {" ", "Space", "Space"},
        {"Escape", "Escape", "Escape"},
        {"Tab", "Tab", "Tab"},
        {"a", "KeyA", "A"},
        {"Z", "KeyZ", "Z"},  // with Shift held
        {"q", "KeyA", "Q"},  // a French layout types q there: the letter counts
        {"ф", "KeyA", "A"},  // a Russian one types no Latin letter: the place counts
        {"7", "Digit7", "7"},
        {"F11", "F11", "F11"},
        {"Shift", "ShiftLeft", ""},
        {"Dead", "Quote", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backends::web::SdlKeyName(c.key, c.code), c.sdl) << c.key << " " << c.code;
    }
}

}  // namespace
