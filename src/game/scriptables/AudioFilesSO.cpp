/*
 * Turns the sound table's JSON text into a table with its clips resolved. Only text that fails to
 * parse gives null; a missing clip costs a warning, and the rest of the table still loads.
 */
#include "game/scriptables/AudioFilesSO.h"

#include "engine/audio/AudioClipAsset.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<numbers::AudioFilesSO> AssetLoader<numbers::AudioFilesSO>::FromText(
    const std::string& name, std::string_view text, std::string& error) {
    auto table = std::make_shared<numbers::AudioFilesSO>();
    if (!JsonUtility::FromJsonOverwrite(text, *table, &error)) {
        return nullptr;
    }
    // Walks the same field list the JSON reader uses, so a sound added there is resolved here too.
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    numbers::AudioData& entry = (*table).*(field.member);
                    // Returns from this entry's lambda only; the fold goes on with the next.
                    if (entry.clipName.empty()) {
                        return;
                    }
                    entry.clip = Resources::Get().Load<AudioClip>(entry.clipName);
                    if (!entry.clip) {
                        Debug::LogWarning("Sound table \"" + name + "\": no clip \"" +
                                          entry.clipName + "\" for " + std::string(field.name));
                    }
                }(),
                ...);
        },
        numbers::AudioFilesSO::JsonFields());
    return table;
}

}  // namespace engine
