/*
 * Checks how the desktop window's place survives from one run to the next. The first test writes
 * raw keys into a store and expects RestoreWindowPlace to keep the place, fit it to a display, or
 * give none and report a problem. The second feeds window states to WindowPlaceMemory and reads
 * the store back through the same restore function, so writing and reading are held to one format.
 */
#include "app/DesktopWindowPlace.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using app::RestoreWindowPlace;
using app::WindowPlaceKeys;
using app::WindowPlaceMemory;
using backends::sdl::ScreenBox;
using backends::sdl::WindowPlace;
using backends::sdl::WindowState;

// The smallest window the restore accepts here: a stored width of 100 is refused rather than
// widened to 135.
constexpr int kMinWindowWidth = 135;
constexpr int kMinWindowHeight = 240;

// A laptop's screen with a panel at the top, and a bigger one to its right.
const std::vector<ScreenBox> kTwoDisplays = {{0, 32, 1920, 1048}, {1920, 0, 2560, 1440}};

using PlaceValue = std::variant<int, float, std::string>;

// An empty field means the key is not written at all, which differs from a stored zero. The
// variant lets a case store a value of the wrong type, such as a string for x.
struct StoredKeys {
    std::optional<PlaceValue> x, y, width, height, maximized;
};

// Writes each present value with the setter of its own type, so the store holds exactly the type
// the case names.
void WritePlace(const StoredKeys& s, engine::KeyValueStore& store) {
    const std::pair<const char*, const std::optional<PlaceValue>*> keys[] = {
        {WindowPlaceKeys::kX, &s.x},
        {WindowPlaceKeys::kY, &s.y},
        {WindowPlaceKeys::kWidth, &s.width},
        {WindowPlaceKeys::kHeight, &s.height},
        {WindowPlaceKeys::kMaximized, &s.maximized}};
    for (const auto& [key, value] : keys) {
        if (!value->has_value()) {
            continue;
        }
        // The first star follows the pointer and the second opens the optional; get_if then wants
        // the variant's address and gives null when it holds another type.
        if (const int* i = std::get_if<int>(&**value)) {
            store.SetInt(key, *i);
        } else if (const float* f = std::get_if<float>(&**value)) {
            store.SetFloat(key, *f);
        } else {
            store.SetString(key, std::get<std::string>(**value));
        }
    }
}

TEST(DesktopWindowPlace, AStoredPlaceIsKeptOnADisplayThatExistsOrLeftForTheDefault) {
    struct Case {
        const char* what;
        StoredKeys stored;
        std::vector<ScreenBox> displays;
        std::optional<WindowPlace> place;  // none: the default
        // Whether a problem is reported. A store with none of the keys is an ordinary first run
        // and reports nothing, while one with only some of them does.
        bool logged;
    };
    // The first display spans y from 32 to 1080, so a window 900 high may start no lower than 180.
    // The window across both covers x from 1700 to 2200: 220 on the first display and 280 on the
    // second, so it moves to x 1920. A height of 1200 is cut to the first display's 1048 and its
    // top goes to 32.
    const Case cases[] = {
        {"a first run", {}, kTwoDisplays, std::nullopt, false},
        {"on the first display",
         {100, 80, 500, 900, 0},
         kTwoDisplays,
         {{{100, 80, 500, 900}}},
         false},
        {"maximised on the second",
         {2000, 100, 600, 1000, 1},
         kTwoDisplays,
         {{{2000, 100, 600, 1000}, true}},
         false},
        {"hanging off the bottom: moved up",
         {300, 900, 500, 900, 0},
         kTwoDisplays,
         {{{300, 180, 500, 900}}},
         false},
        {"across both: onto the one holding most of it",
         {1700, 100, 500, 900, 0},
         kTwoDisplays,
         {{{1920, 100, 500, 900}}},
         false},
        {"taller than its display, but not the other: shrunk onto it",
         {100, 40, 500, 1200, 0},
         kTwoDisplays,
         {{{100, 32, 500, 1048}}},
         false},
        {"the second display is gone", {2000, 100, 600, 1000, 0}, {kTwoDisplays[0]}, {}, true},
        {"left of every display", {-900, 100, 500, 900, 0}, kTwoDisplays, {}, true},
        {"only a corner on screen", {-480, -880, 500, 900, 0}, kTwoDisplays, {}, true},
        {"far out, near the range's end", {2147483000, 100, 500, 900, 0}, kTwoDisplays, {}, true},
        {"no size", {100, 100, 0, 0, 0}, kTwoDisplays, {}, true},
        {"smaller than the window may be", {100, 100, 100, 900, 0}, kTwoDisplays, {}, true},
        {"larger than every display", {0, 0, 5000, 3000, 0}, kTwoDisplays, {}, true},
        {"a negative size", {100, 100, -500, 900, 0}, kTwoDisplays, {}, true},
        {"a key missing", {100, 100, 500, std::nullopt, 0}, kTwoDisplays, {}, true},
        {"the flag alone",
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1},
         kTwoDisplays,
         {},
         true},
        {"a string", {std::string("100"), 100, 500, 900, 0}, kTwoDisplays, {}, true},
        {"a float", {100, 100, 500.5F, 900, 0}, kTwoDisplays, {}, true},
        {"a flag of 7", {100, 100, 500, 900, 7}, kTwoDisplays, {}, true},
        {"no display known", {100, 80, 500, 900, 0}, {}, {}, true},
    };
    for (const Case& c : cases) {
        // A new store for each case, so a key one case leaves out cannot be found from the case
        // before.
        engine::KeyValueStore store;
        WritePlace(c.stored, store);
        const app::StoredPlace got =
            RestoreWindowPlace(store, c.displays, kMinWindowWidth, kMinWindowHeight);
        EXPECT_EQ(got.place, c.place) << c.what;
        EXPECT_EQ(!got.problem.empty(), c.logged) << c.what << ": " << got.problem;
    }
}

// What a run leaves is what the next one opens with; a maximised or full-screen window keeps
// the box it goes back to.
TEST(DesktopWindowPlace, TheStoredBoxIsThePlainWindowsWhateverItBecameSince) {
    engine::KeyValueStore store;
    // The box given here stands in as the plain window's until a plain state has been remembered.
    WindowPlaceMemory memory({10, 40, 500, 900});
    // Reads through the store by reference, so each call sees what the latest Remember left.
    const auto restored = [&] {
        return RestoreWindowPlace(store, kTwoDisplays, kMinWindowWidth, kMinWindowHeight).place;
    };

    EXPECT_TRUE(memory.Remember(store, {{200, 100, 520, 920}, false, false, false}));
    EXPECT_EQ(restored(), (WindowPlace{{200, 100, 520, 920}, false}));

    // Maximising changes only the flag: the screen-filling box is not stored, and 200, 100, 520,
    // 920 stays as the box to go back to.
    EXPECT_TRUE(memory.Remember(store, {{0, 32, 1920, 1048}, true, false, false}));
    EXPECT_EQ(restored(), (WindowPlace{{200, 100, 520, 920}, true}));

    // Full screen and minimised say nothing of the window: the last place stays.
    EXPECT_FALSE(memory.Remember(store, {{0, 0, 1920, 1080}, false, true, false}));
    // The empty box of a minimised window must not reach the store, since a place without a size
    // is refused at the next start.
    EXPECT_FALSE(memory.Remember(store, {{0, 0, 0, 0}, false, false, true}));
    EXPECT_EQ(restored(), (WindowPlace{{200, 100, 520, 920}, true}));

    // A window maximised from the start goes back to the box it opened with.
    engine::KeyValueStore fresh;
    // No plain state comes before the maximised one here, so the stored box can only be the
    // opening one, 10, 40, 500, 900.
    WindowPlaceMemory opened({10, 40, 500, 900});
    EXPECT_TRUE(opened.Remember(fresh, {{0, 32, 1920, 1048}, true, false, false}));
    EXPECT_EQ(RestoreWindowPlace(fresh, kTwoDisplays, kMinWindowWidth, kMinWindowHeight).place,
              (WindowPlace{{10, 40, 500, 900}, true}));
}

}  // namespace
