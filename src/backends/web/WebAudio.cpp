/*
 * Sends audio calls to two places: a recorder, which logs the call and hands out the voice id, and
 * the page, which is told the same under that id. The recorder is the one given from outside or,
 * until then, the object's own. Pause, resume, stop and volume calls take the same two steps.
 */
#include "backends/web/WebAudio.h"

#include "backends/web/WebBridge.h"
#include "engine/audio/AudioClip.h"

namespace backends::web {

namespace {
// These cross to the page as plain ints, so its script must give them the same meaning.
enum Action { kPause = 0, kResume = 1, kStop = 2, kVolume = 3 };
}

std::uint32_t WebAudio::Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume,
                             bool loop) {
    RecordingAudio& recorder = recorder_ != nullptr ? *recorder_ : own_;
    const std::uint32_t voice = recorder.Play(clip, volume, loop);
    // A null clip still gets an id from the recorder, but has no samples to hand over.
    if (clip == nullptr) {
        return voice;
    }
    const std::vector<float>& samples = clip->Samples();
    numbers_js_play(static_cast<int>(voice), clip->name().data(),
                    static_cast<int>(clip->name().size()), samples.data(),
                    static_cast<int>(samples.size()), engine::AudioClip::kSampleRate, volume,
                    loop ? 1 : 0);
    return voice;
}

void WebAudio::Pause(std::uint32_t voice) {
    (recorder_ != nullptr ? *recorder_ : own_).Pause(voice);
    numbers_js_voice(static_cast<int>(voice), kPause, 0.0F);
}

void WebAudio::Resume(std::uint32_t voice) {
    (recorder_ != nullptr ? *recorder_ : own_).Resume(voice);
    numbers_js_voice(static_cast<int>(voice), kResume, 0.0F);
}

void WebAudio::Stop(std::uint32_t voice) {
    (recorder_ != nullptr ? *recorder_ : own_).Stop(voice);
    numbers_js_voice(static_cast<int>(voice), kStop, 0.0F);
}

void WebAudio::SetVolume(std::uint32_t voice, float volume) {
    (recorder_ != nullptr ? *recorder_ : own_).SetVolume(voice, volume);
    numbers_js_voice(static_cast<int>(voice), kVolume, volume);
}

}  // namespace backends::web
