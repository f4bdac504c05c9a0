/*
 * Turns a browser key event into a key name by trying rules from the most specific to the least:
 * the numpad's Enter, a table of named keys, the typed character, the key's position, then the
 * function keys. The first rule that matches wins, so their order is part of the result.
 */
#include "backends/web/portable/WebKeyNames.h"

#include <array>
#include <utility>

namespace backends::web {

namespace {

bool IsLatinOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string SdlKeyName(std::string_view key, std::string_view code) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kNamed = {{
        {"ArrowRight", "Right"},
        {"ArrowLeft", "Left"},
        {"ArrowUp", "Up"},
        {"ArrowDown", "Down"},
        {"Enter", "Return"},
        {"Escape", "Escape"},
        {" ", "Space"},
        {"Tab", "Tab"},
        {"Backspace", "Backspace"},
        {"Delete", "Delete"},
        {"Home", "Home"},
        {"End", "End"},
        {"PageUp", "PageUp"},
        {"PageDown", "PageDown"},
    }};
    // Must come before the table, where "Enter" alone would already give "Return".
    if (key == "Enter" && code == "NumpadEnter") {
        return "Keypad Enter";
    }
    for (const auto& [browser, sdl] : kNamed) {
        if (key == browser) {
            return std::string(sdl);
        }
    }
    // The size is in bytes, so a Cyrillic letter, two bytes in UTF-8, falls through to the
    // position rule: "ф" on "KeyA" becomes "A". On a French layout "a" on "KeyQ" is settled here,
    // as "A".
    if (key.size() == 1 && IsLatinOrDigit(key[0])) {
        return std::string(1, Upper(key[0]));
    }
    // "KeyA" and "Digit1": the key's place on a US keyboard.
    constexpr std::string_view kLetter = "Key";
    constexpr std::string_view kDigit = "Digit";
    if (code.size() == kLetter.size() + 1 && code.starts_with(kLetter) &&
        IsLatinOrDigit(code.back())) {
        return std::string(1, code.back());
    }
    if (code.size() == kDigit.size() + 1 && code.starts_with(kDigit) &&
        IsLatinOrDigit(code.back())) {
        return std::string(1, code.back());
    }
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F' && key[1] >= '1' && key[1] <= '9') {
        return std::string(key);  // F1 to F12 share their names
    }
    return {};
}

}  // namespace backends::web
