#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/io/Resources.h"

namespace numbers {

// One entry of the sound table. In the asset the clip is named by its resource ("Audio/Tap");
// loading the table resolves it.
struct AudioData {
    std::shared_ptr<const engine::AudioClip> clip;
    bool loop = false;
    float volume = 1.0F;

    std::string clipName;

    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("clip", &AudioData::clipName),
                          engine::JsonField("loop", &AudioData::loop),
                          engine::JsonField("volume", &AudioData::volume)};
    }
};

struct AudioFilesSO {
    AudioData BombUsing;
    AudioData UndoUsing;
    AudioData Bonus;
    AudioData Tip;
    AudioData CollectPair;
    AudioData DeleteLine;
    AudioData GetDaily;
    AudioData Music;
    AudioData PointsFlightToLine;
    AudioData ProgressBar;
    AudioData TapNumber;
    AudioData Win;

    static constexpr auto JsonFields() {
        return std::tuple{
            engine::JsonField("BombUsing", &AudioFilesSO::BombUsing),
            engine::JsonField("UndoUsing", &AudioFilesSO::UndoUsing),
            engine::JsonField("Bonus", &AudioFilesSO::Bonus),
            engine::JsonField("Tip", &AudioFilesSO::Tip),
            engine::JsonField("CollectPair", &AudioFilesSO::CollectPair),
            engine::JsonField("DeleteLine", &AudioFilesSO::DeleteLine),
            engine::JsonField("GetDaily", &AudioFilesSO::GetDaily),
            engine::JsonField("Music", &AudioFilesSO::Music),
            engine::JsonField("PointsFlightToLine", &AudioFilesSO::PointsFlightToLine),
            engine::JsonField("ProgressBar", &AudioFilesSO::ProgressBar),
            engine::JsonField("TapNumber", &AudioFilesSO::TapNumber),
            engine::JsonField("Win", &AudioFilesSO::Win)};
    }
};

}  // namespace numbers

namespace engine {

// Reads the table, then finds each entry's clip among the resources; an entry whose clip is
// missing stays silent and is reported once.
template <>
struct AssetLoader<numbers::AudioFilesSO> {
    static constexpr const char* kExtension = ".json";
    static std::shared_ptr<numbers::AudioFilesSO> FromText(const std::string& name,
                                                           std::string_view text,
                                                           std::string& error);
};

}  // namespace engine
