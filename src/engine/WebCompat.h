#pragma once

// What the browser build's C++ library (libc++ 13) does not have yet, in the forms the game
// uses; only that build includes it, first, into every file. The desktop's library has all of
// it, so each piece goes when the toolchain catches up.
#if defined(__EMSCRIPTEN__) && defined(__cplusplus)

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <experimental/coroutine>
#include <functional>
#include <iterator>
#include <system_error>
#include <utility>

namespace std {

// Coroutines still live in std::experimental there, with the same names and meaning.
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;

// Floating-point to_chars: the shortest text that reads back as the same value, as the
// standard asks, found by trying precisions upward. printf in that library ignores the
// locale, as to_chars must.
namespace web_compat {

template <class T>
T ReadBack(const char* text) {
    if constexpr (sizeof(T) == sizeof(float)) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

template <class T>
to_chars_result ShortestChars(char* first, char* last, T value, const char* format, int from,
                              int to) {
    char text[400];
    int length = 0;
    for (int precision = from; precision <= to; ++precision) {
        length = std::snprintf(text, sizeof text, format, precision, static_cast<double>(value));
        if (length > 0 && length < static_cast<int>(sizeof text) && ReadBack<T>(text) == value) {
            break;
        }
    }
    if (length <= 0 || length >= static_cast<int>(sizeof text) || length > last - first) {
        return {last, errc::value_too_large};
    }
    for (int i = 0; i < length; ++i) {
        first[i] = text[i];
    }
    return {first + length, errc{}};
}

template <class T>
to_chars_result FloatChars(char* first, char* last, T value, chars_format format) {
    constexpr int digits = sizeof(T) == sizeof(float) ? 9 : 17;
    switch (format) {
        case chars_format::fixed:
            return ShortestChars(first, last, value, "%.*f", 0, 340);
        case chars_format::scientific:
            return ShortestChars(first, last, value, "%.*e", 0, digits);
        default:
            return ShortestChars(first, last, value, "%.*g", 1, digits);
    }
}

}  // namespace web_compat

inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_compat::FloatChars(first, last, value, chars_format::general);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_compat::FloatChars(first, last, value, chars_format::general);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return web_compat::FloatChars(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return web_compat::FloatChars(first, last, value, format);
}

// The two range algorithms the game calls, over a whole range, without projections.
namespace ranges {

struct FindIfFunction {
    template <class Range, class Predicate>
    auto operator()(Range&& range, Predicate predicate) const {
        auto it = std::begin(range);
        const auto stop = std::end(range);
        while (it != stop && !std::invoke(predicate, *it)) {
            ++it;
        }
        return it;
    }
};
inline constexpr FindIfFunction find_if{};

struct AllOfFunction {
    template <class Range, class Predicate>
    bool operator()(Range&& range, Predicate predicate) const {
        for (auto&& item : range) {
            if (!std::invoke(predicate, item)) {
                return false;
            }
        }
        return true;
    }
};
inline constexpr AllOfFunction all_of{};

}  // namespace ranges

}  // namespace std

#endif
