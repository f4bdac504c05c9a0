/*
 * Carries the window's box and maximised flag from one run to the next through integer keys in the
 * store. RestoreWindowPlace reads the five keys, turns down a set that is damaged, partial or
 * unusable with a reason, and otherwise fits the box onto one display. WindowPlaceMemory writes
 * the same keys while the window changes, holding on to the last plain box so that a maximised
 * window still stores the size it returns to.
 */
#include "app/DesktopWindowPlace.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

using backends::sdl::ScreenBox;

// How much of a window must lie on a display, each way, for a player to take hold of it there.
constexpr int kGrip = 48;

// Absent is none; a key holding a string or a float is garbage, and false.
bool ReadInt(const engine::KeyValueStore& store, const char* key, std::optional<int>& out) {
    const auto& entries = store.Entries();
    const auto it = entries.find(key);
    if (it == entries.end()) {
        out.reset();
        return true;
    }
    const int* value = std::get_if<int>(&it->second);
    if (value == nullptr) {
        return false;
    }
    out = *value;
    return true;
}

// Long arithmetic: a stored corner near the int range's end must not wrap round onto a display.
long long Overlap(long long start, long long length, long long areaStart, long long areaLength) {
    // A window from 1900 to 2700 on a display from 0 to 1920 gives 1920 - 1900 = 20. Ranges that
    // don't meet give a negative difference, which becomes 0.
    return std::max(0LL,
                    std::min(start + length, areaStart + areaLength) - std::max(start, areaStart));
}

std::string BoxText(const ScreenBox& box) {
    return std::to_string(box.width) + " x " + std::to_string(box.height) + " at " +
           std::to_string(box.x) + ", " + std::to_string(box.y);
}

int Clamp(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

}  // namespace

// The checks run from cheap to specific and each returns at once, so the later steps may
// dereference every optional and count on at least one display. An empty place with an empty
// problem means that nothing was stored.
StoredPlace RestoreWindowPlace(const engine::KeyValueStore& store,
                               const std::vector<ScreenBox>& displays, int minimumWidth,
                               int minimumHeight) {
    using Keys = WindowPlaceKeys;
    StoredPlace result;
    std::array<std::optional<int>, 4> box;  // x, y, width, height
    std::optional<int> maximized;
    const std::array<const char*, 4> boxKeys = {Keys::kX, Keys::kY, Keys::kWidth, Keys::kHeight};
    bool numbers = ReadInt(store, Keys::kMaximized, maximized);
    for (std::size_t i = 0; i < box.size(); ++i) {
        numbers = ReadInt(store, boxKeys[i], box[i]) && numbers;
    }
    const auto present = [](const std::optional<int>& v) { return v.has_value(); };
    const bool any = std::any_of(box.begin(), box.end(), present) || maximized.has_value();
    if (!numbers) {
        result.problem = "the stored window place holds something other than whole numbers";
        return result;
    }
    if (!any) {
        return result;  // a first run
    }
    // The five keys count as one set: a box without the flag is refused just like a flag without
    // the box.
    if (!std::all_of(box.begin(), box.end(), present) || !maximized) {
        result.problem = "the stored window place is incomplete";
        return result;
    }
    if (*maximized != 0 && *maximized != 1) {
        result.problem = "the stored window's maximised flag is " + std::to_string(*maximized) +
                         ", neither 0 nor 1";
        return result;
    }
    if (displays.empty()) {
        result.problem = "no display is known to put the stored window place on";
        return result;
    }
    const ScreenBox stored{*box[0], *box[1], *box[2], *box[3]};
    // Width and height must fit the same display; a box as wide as one display and as tall as
    // another fits neither.
    const bool fitsSomewhere = std::any_of(displays.begin(), displays.end(), [&](const auto& d) {
        return stored.width <= d.width && stored.height <= d.height;
    });
    if (stored.width < minimumWidth || stored.height < minimumHeight || !fitsSomewhere) {
        result.problem = "the stored window size " + std::to_string(stored.width) + " x " +
                         std::to_string(stored.height) + " is no size for this window";
        return result;
    }
    // The display that holds most of the window, if any holds enough of it to grab.
    const ScreenBox* home = nullptr;
    long long best = 0;
    for (const ScreenBox& d : displays) {
        const long long across = Overlap(stored.x, stored.width, d.x, d.width);
        const long long down = Overlap(stored.y, stored.height, d.y, d.height);
        // The smaller of grip and window size is asked for, so a window narrower than 48 can still
        // qualify by lying wholly on the display. On equal areas the earlier display in the list
        // wins.
        if (across >= std::min(kGrip, stored.width) && down >= std::min(kGrip, stored.height) &&
            across * down > best) {
            best = across * down;
            home = &d;
        }
    }
    if (home == nullptr) {
        result.problem = "the stored window place " + BoxText(stored) + " is off every display";
        return result;
    }
    ScreenBox fitted = stored;
    // The size check passed if any display was large enough, but home may be a smaller one, so the
    // box can still need shrinking here.
    fitted.width = std::min(stored.width, home->width);
    fitted.height = std::min(stored.height, home->height);
    // Uses the width already cut to the display, which keeps the upper bound from falling below
    // the lower. An 800 wide box at x 1500 on a 1920 wide display at 0 moves to 1920 - 800 = 1120.
    fitted.x = Clamp(stored.x, home->x, home->x + home->width - fitted.width);
    fitted.y = Clamp(stored.y, home->y, home->y + home->height - fitted.height);
    result.place = backends::sdl::WindowPlace{fitted, *maximized == 1};
    return result;
}

bool WindowPlaceMemory::Remember(engine::KeyValueStore& store,
                                 const backends::sdl::WindowState& now) {
    if (now.fullScreen || now.minimized) {
        return false;
    }
    // A maximised box must not reach plain_, or un-maximising in the next run would have no
    // smaller size to go back to.
    if (!now.maximized) {
        plain_ = now.box;
    }
    using Keys = WindowPlaceKeys;
    store.SetInt(Keys::kX, plain_.x);
    store.SetInt(Keys::kY, plain_.y);
    store.SetInt(Keys::kWidth, plain_.width);
    store.SetInt(Keys::kHeight, plain_.height);
    store.SetInt(Keys::kMaximized, now.maximized ? 1 : 0);
    return true;
}

}  // namespace app
