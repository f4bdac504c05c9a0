/*
 * Keeps two records: a list of started clip names that only grows, and a map of current voices
 * that later calls change by id. Calls with an unknown or stopped id do nothing.
 */
#include "backends/headless/RecordingAudio.h"

#include "engine/audio/AudioClip.h"

namespace backends {

std::uint32_t RecordingAudio::Play(const std::shared_ptr<const engine::AudioClip>& clip,
                                   float volume, bool loop) {
    // A null clip is still logged, under an empty name, and gets a voice.
    const std::string name = clip ? clip->name() : std::string();
    played_.push_back(name);
    const std::uint32_t id = next_++;
    voices_[id] = Voice{name, volume, loop, false};
    return id;
}

void RecordingAudio::Pause(std::uint32_t voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.paused = true;
    }
}

void RecordingAudio::Resume(std::uint32_t voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.paused = false;
    }
}

void RecordingAudio::Stop(std::uint32_t voice) {
    // The name stays in the played list.
    voices_.erase(voice);
}

void RecordingAudio::SetVolume(std::uint32_t voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = volume;
    }
}

}  // namespace backends
