/*
 * Plays clips on a fixed set of mixer channels and hands out numbers, called voices, by which
 * callers steer a sound later. Play turns the clip into a cached chunk, takes a free channel and
 * writes a fresh voice into that channel's slot in channelVoice_. Pause, Resume, Stop, SetVolume
 * and IsPlaying find the channel again through ChannelOf, and do nothing or answer false once the
 * sound has ended. The cache is swept only when a clip it does not hold is asked for.
 */
#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "backends/sdl/Pcm16.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace backends::sdl {

namespace {

// Maps 0..1 onto the mixer's 0..128: 0.5 gives 64, and anything above 1 gives 128. The test is a
// negation so that NaN, which fails the comparison, comes out silent instead of reaching lround.
int MixVolume(float volume) {
    if (!(volume > 0.0F)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::min(volume, 1.0F) * MIX_MAX_VOLUME));
}

}  // namespace

// A chunk made by Mix_QuickLoad_RAW does not own its samples, so this frees the chunk alone; the
// vector beside it frees the samples afterwards.
void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlAudio> SdlAudio::Open(const std::string& driver, std::string* reason) {
    // SDL picks its audio driver while the subsystem starts, so the hint must be set or cleared
    // before that.
    if (driver.empty()) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    } else {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (reason != nullptr) {
            *reason = SDL_GetError();
        }
        return nullptr;
    }
    // No allowed changes: SDL converts our mono 16-bit 44.1 kHz to whatever the device wants.
    if (Mix_OpenAudioDevice(engine::AudioClip::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) !=
        0) {
        if (reason != nullptr) {
            *reason = Mix_GetError();
        }
        // Balances the SDL_InitSubSystem above, as there is no object yet whose destructor would.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Must match the size of channelVoice_, which is indexed by channel number.
    Mix_AllocateChannels(kChannels);
    return std::make_unique<SdlAudio>(OpenKey{});
}

SdlAudio::SdlAudio(OpenKey /*key*/) : channelVoice_(kChannels, 0) {}

SdlAudio::~SdlAudio() {
    // Channels stop first because they play straight from the samples in chunks_, and the chunks
    // are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::DropDeadClips() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool sounding = false;
        for (int ch = 0; ch < kChannels && !sounding; ++ch) {
            // A finished channel can still name its last chunk, so Mix_Playing is asked as well.
            sounding = Mix_Playing(ch) != 0 && Mix_GetChunk(ch) == it->second.chunk.get();
        }
        // A clip nobody holds any more cannot be played again; keep it only while it sounds.
        if (it->first.expired() && !sounding) {
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

Mix_Chunk* SdlAudio::ChunkFor(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (const auto it = chunks_.find(clip); it != chunks_.end()) {
        return it->second.chunk.get();
    }
    DropDeadClips();
    Chunk entry;
    entry.samples = ToPcm16(clip->Samples());
    if (!entry.samples.empty()) {
        // The chunk borrows the samples; they move with the entry, but a vector's buffer
        // stays where it is.
        entry.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.samples.data()),
                                            static_cast<Uint32>(entry.samples.size() * 2)));
        if (!entry.chunk) {
            engine::Debug::LogWarning("Sound \"" + clip->name() + "\" could not be loaded (" +
                                      Mix_GetError() + ")");
        }
    }
    // A null chunk is cached too, so an empty or failed clip is neither converted nor warned about
    // again while its entry lives.
    Mix_Chunk* raw = entry.chunk.get();
    chunks_.emplace(clip, std::move(entry));
    return raw;
}

std::uint32_t SdlAudio::Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume,
                             bool loop) {
    if (!clip) {
        return 0;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return 0;  // an empty clip: nothing to hear
    }
    // Pick the channel first so its volume is right from the first sample.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        if (!warnedBusy_) {
            warnedBusy_ = true;
            engine::Debug::LogWarning("All " + std::to_string(kChannels) +
                                      " sound channels are busy; a sound was skipped");
        }
        return 0;
    }
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        engine::Debug::LogWarning("Sound \"" + clip->name() + "\" did not play (" + Mix_GetError() +
                                  ")");
        return 0;
    }
    const std::uint32_t voice = nextVoice_++;
    if (nextVoice_ == 0) {
        nextVoice_ = 1;  // 0 means "no voice"
    }
    // Replaces the voice that last used this channel, whose id is then no longer found.
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlAudio::ChannelOf(std::uint32_t voice) const {
    // Slots without a voice hold 0, so searching for it could match one of them.
    if (voice == 0) {
        return -1;
    }
    const auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    if (it == channelVoice_.end()) {
        return -1;
    }
    const int channel = static_cast<int>(it - channelVoice_.begin());
    // A voice whose sound ended has no channel, even if nothing new plays there yet.
    return Mix_Playing(channel) != 0 ? channel : -1;
}

void SdlAudio::Pause(std::uint32_t voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_Pause(ch);
    }
}

void SdlAudio::Resume(std::uint32_t voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_Resume(ch);
    }
}

void SdlAudio::Stop(std::uint32_t voice) {
    if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[static_cast<std::size_t>(ch)] = 0;
    }
}

void SdlAudio::SetVolume(std::uint32_t voice, float volume) {
    if (const int ch = ChannelOf(voice); ch >= 0) {
        Mix_Volume(ch, MixVolume(volume));
    }
}

bool SdlAudio::IsPlaying(std::uint32_t voice) const {
    return ChannelOf(voice) >= 0;
}

}  // namespace backends::sdl
