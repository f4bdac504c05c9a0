#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

// A plain record declares its JSON members once, in declaration order:
//
//   struct DayRWData {
//       int Count = 0;
//       BonusName NameBonus = BonusName::Tip;
//       static constexpr auto JsonFields() {
//           return std::tuple{JsonField("Count", &DayRWData::Count),
//                             JsonField("NameBonus", &DayRWData::NameBonus)};
//       }
//   };
//
// Members may be bool, integers, floats, enums (stored as their number), strings, vectors of
// these, and nested records.
template <class C, class M>
struct JsonFieldDef {
    std::string_view name;
    M C::*member;
};

template <class C, class M>
constexpr JsonFieldDef<C, M> JsonField(std::string_view name, M C::*member) {
    return {name, member};
}

template <class T>
concept JsonRecord = requires {
    T::JsonFields();
};

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// An output buffer whose appends inline: the generic string appends do not, and writing a
// large board is mostly appends.
class JsonOut {
  public:
    explicit JsonOut(std::string& target) : text_(target), size_(target.size()) {}
    ~JsonOut() { text_.resize(size_); }
    JsonOut(const JsonOut&) = delete;
    JsonOut& operator=(const JsonOut&) = delete;

    [[gnu::always_inline]] void Put(char c) {
        Grow(1);
        text_[size_++] = c;
    }
    [[gnu::always_inline]] void Put(std::string_view part) {
        Grow(part.size());
        std::memcpy(text_.data() + size_, part.data(), part.size());
        size_ += part.size();
    }
    // Room for up to `count` characters at the end; Commit says how many were used.
    char* Room(std::size_t count) {
        Grow(count);
        return text_.data() + size_;
    }
    void Commit(std::size_t count) { size_ += count; }

  private:
    [[gnu::always_inline]] void Grow(std::size_t count) {
        if (size_ + count > text_.size()) [[unlikely]] {
            GrowSlow(count);
        }
    }
    void GrowSlow(std::size_t count) {
        text_.resize(std::max(text_.size() * 2, size_ + count + 64));
    }
    std::string& text_;
    std::size_t size_;
};

void AppendEscaped(JsonOut& out, std::string_view text);

template <class T>
void Write(JsonOut& out, const T& value);

// Each member's key as it is written, with the brace or comma before it, made once per
// record type: a member then costs one copy for its key rather than four small ones.
template <JsonRecord T>
const auto& RecordKeys() {
    static const auto keys = std::apply(
        [](const auto&... field) {
            [[maybe_unused]] std::size_t i = 0;
            // Member names are identifiers of ours: nothing to escape.
            [[maybe_unused]] const auto key = [&i](std::string_view name) {
                std::string text(i++ == 0 ? "{\"" : ",\"");
                text.append(name);
                text.append("\":");
                return text;
            };
            return std::array<std::string, sizeof...(field)>{key(field.name)...};
        },
        T::JsonFields());
    return keys;
}

template <JsonRecord T>
void WriteRecord(JsonOut& out, const T& record) {
    const auto& keys = RecordKeys<T>();
    if constexpr (std::tuple_size_v<std::decay_t<decltype(keys)>> == 0) {
        out.Put(std::string_view("{}"));
    } else {
        std::size_t i = 0;
        std::apply(
            [&](const auto&... field) {
                ((out.Put(std::string_view(keys[i++])), Write(out, record.*(field.member))), ...);
            },
            T::JsonFields());
        out.Put('}');
    }
}

template <class T>
void Write(JsonOut& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Put(value ? std::string_view("true") : std::string_view("false"));
    } else if constexpr (std::is_enum_v<T>) {
        Write(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        char* room = out.Room(24);
        const auto result = std::to_chars(room, room + 24, value);
        out.Commit(static_cast<std::size_t>(result.ptr - room));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            out.Put(std::string_view("null"));  // no NaN or infinity in JSON; null reads as default
            return;
        }
        char* room = out.Room(32);
        const auto result = std::to_chars(room, room + 32, value);
        out.Commit(static_cast<std::size_t>(result.ptr - room));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out.Put('"');
        AppendEscaped(out, std::string_view(value));
        out.Put('"');
    } else if constexpr (IsVector<T>::value) {
        out.Put('[');
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i != 0) {
                out.Put(',');
            }
            Write(out, value[i]);
        }
        out.Put(']');
    } else if constexpr (JsonRecord<T>) {
        WriteRecord(out, value);
    } else {
        static_assert(sizeof(T) == 0, "type cannot be written as JSON");
    }
}

// Reading reports the first problem as a path and a reason ("Grid[3]._value: not an integer").
// `path` is where the reader stands; it grows on the way down and shrinks on the way back.
template <class T>
bool Read(const nlohmann::json& node, T& value, std::string& path, std::string& error);

inline bool Fail(const std::string& path, const char* reason, std::string& error) {
    error = path.empty() ? std::string(reason) : path + ": " + reason;
    return false;
}

template <JsonRecord T>
bool ReadRecord(const nlohmann::json& node, T& record, std::string& path, std::string& error) {
    if (!node.is_object()) {
        return Fail(path, "not an object", error);
    }
    bool ok = true;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    if (!ok) {
                        return;
                    }
                    const auto it = node.find(field.name);
                    if (it == node.end() || it->is_null()) {
                        return;  // missing members keep their defaults
                    }
                    const std::size_t mark = path.size();
                    if (!path.empty()) {
                        path.push_back('.');
                    }
                    path += field.name;
                    ok = Read(*it, record.*(field.member), path, error);
                    path.resize(mark);
                }(),
                ...);
        },
        T::JsonFields());
    return ok;
}

template <class T>
bool Read(const nlohmann::json& node, T& value, std::string& path, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!node.is_boolean()) {
            return Fail(path, "not a boolean", error);
        }
        value = node.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!Read(node, raw, path, error)) {
            return false;
        }
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (node.is_number_unsigned()) {
            const auto v = node.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return Fail(path, "integer out of range", error);
            }
            value = static_cast<T>(v);
            return true;
        }
        if (node.is_number_integer()) {
            const auto v = node.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                    return Fail(path, "integer out of range", error);
                }
            } else if (v < 0) {
                return Fail(path, "integer out of range", error);
            }
            value = static_cast<T>(v);
            return true;
        }
        return Fail(path, "not an integer", error);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!node.is_number()) {
            return Fail(path, "not a number", error);
        }
        value = node.get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!node.is_string()) {
            return Fail(path, "not a string", error);
        }
        value = node.get<std::string>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!node.is_array()) {
            return Fail(path, "not an array", error);
        }
        T items;
        items.resize(node.size());
        for (std::size_t i = 0; i < node.size(); ++i) {
            const std::size_t mark = path.size();
            path += "[" + std::to_string(i) + "]";
            const bool ok = Read(node[i], items[i], path, error);
            path.resize(mark);
            if (!ok) {
                return false;
            }
        }
        value = std::move(items);
        return true;
    } else if constexpr (JsonRecord<T>) {
        return ReadRecord(node, value, path, error);
    } else {
        static_assert(sizeof(T) == 0, "type cannot be read from JSON");
    }
}

}  // namespace json_detail

// The record serializer: compact output with members in declaration order; reading ignores
// unknown keys, leaves missing members at their defaults, and refuses malformed text or a
// member of the wrong type without changing the target.
class JsonUtility {
  public:
    template <JsonRecord T>
    static std::string ToJson(const T& record) {
        std::string text;
        json_detail::JsonOut out(text);
        json_detail::WriteRecord(out, record);
        return text;
    }

    // Appends to out; a caller that knows the size can reserve it first.
    template <JsonRecord T>
    static void AppendJson(std::string& text, const T& record) {
        json_detail::JsonOut out(text);
        json_detail::WriteRecord(out, record);
    }

    template <JsonRecord T>
    static bool FromJsonOverwrite(std::string_view text, T& record, std::string* error = nullptr) {
        const nlohmann::json node = nlohmann::json::parse(text, nullptr, false);
        std::string why;
        if (node.is_discarded()) {
            why = "malformed JSON";
        } else {
            T copy = record;
            std::string path;
            if (json_detail::ReadRecord(node, copy, path, why)) {
                record = std::move(copy);
                return true;
            }
        }
        if (error != nullptr) {
            *error = why;
        }
        return false;
    }

    template <JsonRecord T>
    static std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
        T record{};
        if (!FromJsonOverwrite(text, record, error)) {
            return std::nullopt;
        }
        return record;
    }
};

}  // namespace engine
