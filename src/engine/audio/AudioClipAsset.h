#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/io/Resources.h"

namespace engine {

// A clip asset is a tone list (assets/Resources/…/NAME.json):
//   {"length": 0.3, "tones": [{"frequency": 660, "start": 0, "duration": 0.12, "gain": 0.4,
//                              "wave": "sine", "attack": 0.005, "release": 0.05}]}
// Waves: "sine", "triangle", "square", "noise".
template <>
struct AssetLoader<AudioClip> {
    static constexpr const char* kExtension = ".json";
    static std::shared_ptr<AudioClip> FromText(const std::string& name, std::string_view text,
                                               std::string& error);
};

}  // namespace engine
