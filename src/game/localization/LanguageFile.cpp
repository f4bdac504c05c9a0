/*
 * Reads a language file into a table, fills its gaps from English and names what is still absent.
 * All three jobs walk the tuple from Languages::JsonFields, so a field added there is covered here
 * without a change. The type of a field picks the rule at compile time, and for lists
 * Languages::IndexedEntries decides whether entries are handled one by one or the list as a whole.
 */
#include "game/localization/LanguageFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>
#include <type_traits>

#include "engine/io/Json.h"

namespace numbers {

namespace {

using List = std::vector<std::string>;

// Calls visit(name, memberOfA, memberOfB) for every field, in declaration order.
template <class A, class B, class Visit>
void ForEachField(A& a, B& b, Visit&& visit) {
    std::apply(
        [&](const auto&... field) {
            (visit(field.name, a.*(field.member), b.*(field.member)), ...);
        },
        Languages::JsonFields());
}

std::string EntryName(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

void DropEmptyEntries(List& list) {
    std::erase_if(list, [](const std::string& entry) { return entry.empty(); });
}

}  // namespace

LanguageFileReading ReadLanguageFile(std::string_view text) {
    LanguageFileReading reading;
    // Each field is copied on its own below, and a copy recurses as deep as its value nests; a
    // file of texts and lists of texts is two levels deep, so anything far deeper is refused
    // before a copy can exhaust the stack.
    constexpr int kMaxDepth = 16;
    bool tooDeep = false;
    const nlohmann::json node = nlohmann::json::parse(
        text,
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // Records the depth but keeps every value: returning false would drop the value and
            // leave a document that looks complete.
            tooDeep = tooDeep || depth > kMaxDepth;
            return true;
        },
        false);
    // The parse call has exceptions switched off, so a syntax error shows only as a discarded
    // value.
    if (node.is_discarded()) {
        reading.error = "malformed JSON";
        return reading;
    }
    if (tooDeep) {
        reading.error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return reading;
    }
    if (!node.is_object()) {
        reading.error = "not a JSON object";
        return reading;
    }
    Languages table;
    // The record reader refuses a whole record for one bad member, so each field goes through
    // it on its own.
    const auto readField = [&](std::string_view name) {
        const auto it = node.find(std::string(name));
        // A null counts as an absent field: the text stays empty and nothing is added to refused.
        if (it == node.end() || it->is_null()) {
            return;
        }
        nlohmann::json single = nlohmann::json::object();
        single[std::string(name)] = *it;
        std::string why;
        if (!engine::JsonUtility::FromJsonOverwrite(single.dump(), table, &why)) {
            reading.refused.push_back(why);
        }
    };
    std::apply([&](const auto&... field) { (readField(field.name), ...); },
               Languages::JsonFields());
    // A random pick must never land on an empty entry.
    ForEachField(table, table, [](std::string_view name, auto& own, const auto&) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(own)>, std::string>) {
            // A list read by index keeps its empty entries, because dropping one would shift the
            // rest: without entry 2, the text of entry 3 would be read in its place.
            if (Languages::IndexedEntries(name) == 0) {
                DropEmptyEntries(own);
            }
        }
    });
    // The table is set only here, so a reading without one has its reason in error, while refused
    // fields do not hold the table back.
    reading.table = std::move(table);
    return reading;
}

std::vector<std::string> TakeMissingTexts(Languages& table, const Languages& english) {
    std::vector<std::string> filled;
    ForEachField(table, english, [&](std::string_view name, auto& own, const auto& theirs) {
        using Field = std::decay_t<decltype(own)>;
        if constexpr (std::is_same_v<Field, std::string>) {
            if (own.empty() && !theirs.empty()) {
                own = theirs;
                filled.emplace_back(name);
            }
        } else if (own.empty() && !theirs.empty()) {
            // An empty list is taken whole and reported once by its bare name, whichever way it is
            // read.
            own = theirs;
            filled.emplace_back(name);
        } else if (Languages::IndexedEntries(name) != 0) {
            // A list of 5 against an English one of 8 gains entries 5, 6 and 7. Counting upward
            // matters: every lower index exists by then, so push_back lands exactly at i.
            for (std::size_t i = 0; i < theirs.size(); ++i) {
                if (i >= own.size()) {
                    own.push_back(theirs[i]);
                } else if (!own[i].empty() || theirs[i].empty()) {
                    continue;
                } else {
                    own[i] = theirs[i];
                }
                filled.push_back(EntryName(name, i));
            }
        }
    });
    return filled;
}

std::vector<std::string> MissingTexts(const Languages& table) {
    std::vector<std::string> missing;
    ForEachField(table, table, [&](std::string_view name, const auto& own, const auto&) {
        using Field = std::decay_t<decltype(own)>;
        if constexpr (std::is_same_v<Field, std::string>) {
            if (own.empty()) {
                missing.emplace_back(name);
            }
        } else {
            const std::size_t needed = Languages::IndexedEntries(name);
            if (needed == 0) {
                if (own.empty()) {
                    missing.emplace_back(name);
                }
                return;
            }
            // One name stands for the whole list, instead of a line for each of its entries.
            if (own.empty()) {
                missing.emplace_back(name);
                return;
            }
            // Goes past the needed count when the list is longer: Denial needs 2, but with 3
            // entries and the last one empty, Denial[2] is reported. The size is tested before the
            // entry is read.
            for (std::size_t i = 0; i < std::max(needed, own.size()); ++i) {
                if (i >= own.size() || own[i].empty()) {
                    missing.push_back(EntryName(name, i));
                }
            }
        }
    });
    return missing;
}

}  // namespace numbers
