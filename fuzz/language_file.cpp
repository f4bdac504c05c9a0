// A language file as the game loads it: read, then filled from English where it lacks a text.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "game/localization/LanguageFile.h"

namespace {

// The shipped English file, read once: it is what every other language leans on.
const numbers::Languages& English() {
    static const numbers::Languages english = [] {
        std::ifstream in(std::string(NUMBERS_ASSETS_DIR) + "/StreamingAssets/lang/enus.json");
        std::stringstream text;
        text << in.rdbuf();
        numbers::LanguageFileReading reading = numbers::ReadLanguageFile(text.str());
        if (!reading.table || !numbers::MissingTexts(*reading.table).empty()) {
            fuzzing::Fail("the shipped English file is not complete");
        }
        return *reading.table;
    }();
    return english;
}

// "Tutorial[9]" names an entry the game reads only when the list is read at that index.
bool ShownByTheGame(const std::string& name) {
    const std::size_t open = name.find('[');
    if (open == std::string::npos) {
        return true;
    }
    const std::size_t index = std::stoul(name.substr(open + 1));
    return index < numbers::Languages::IndexedEntries(name.substr(0, open));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::Global().SetEchoToStderr(false);
    (void)English();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    numbers::LanguageFileReading reading = numbers::ReadLanguageFile(fuzzing::AsText(data, size));
    if (!reading.table) {
        if (reading.error.empty()) {
            fuzzing::Fail("a refused language file gives no reason");
        }
        return 0;
    }
    (void)numbers::TakeMissingTexts(*reading.table, English());
    // Filled from a complete English table, nothing the game shows may be left empty. An empty
    // entry past the ones a list is read at is named too, but no screen ever shows it.
    for (const std::string& lacking : numbers::MissingTexts(*reading.table)) {
        if (!ShownByTheGame(lacking)) {
            continue;
        }
        fuzzing::Fail("still lacking after the fill: " + lacking);
    }
    return 0;
}
