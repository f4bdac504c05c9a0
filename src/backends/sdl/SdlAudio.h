#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IAudioOutput.h"

struct Mix_Chunk;  // SDL_mixer's, kept out of this header so tests can reach the class

namespace backends::sdl {

// The sound device through SDL_mixer. The device is opened as mono 16-bit at the clips' own
// rate (SDL converts for the hardware), so a clip becomes a chunk by a plain sample
// conversion, done once per clip. A voice is a mixer channel; a voice id stays tied to its
// channel only while the channel plays it, so a stale id never touches the next sound there.
class SdlAudio final : public engine::IAudioOutput {
  private:
    // Only Open makes one: the device must be open first.
    class OpenKey {
        OpenKey() = default;
        friend class SdlAudio;
    };

  public:
    static constexpr int kChannels = 32;

    // Null, with the reason, when there is no device to open.
    static std::unique_ptr<SdlAudio> Open(const std::string& driver, std::string* reason);
    explicit SdlAudio(OpenKey key);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::uint32_t Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume,
                       bool loop) override;
    void Pause(std::uint32_t voice) override;
    void Resume(std::uint32_t voice) override;
    void Stop(std::uint32_t voice) override;
    void SetVolume(std::uint32_t voice, float volume) override;

    // Whether the voice is still sounding (a paused voice counts).
    bool IsPlaying(std::uint32_t voice) const;
    std::size_t cachedClips() const { return chunks_.size(); }

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Chunk {
        std::vector<std::int16_t> samples;  // the chunk plays straight from these
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const engine::AudioClip>& clip);
    void DropDeadClips();
    int ChannelOf(std::uint32_t voice) const;

    // Keyed by the clip's ownership, not its address: a new clip at a freed clip's address
    // must not play the old sound.
    std::map<std::weak_ptr<const engine::AudioClip>, Chunk, std::owner_less<>> chunks_;
    std::vector<std::uint32_t> channelVoice_;
    std::uint32_t nextVoice_ = 1;
    bool warnedBusy_ = false;
};

}  // namespace backends::sdl
