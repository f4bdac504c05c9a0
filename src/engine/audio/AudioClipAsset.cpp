/*
 * Builds a clip from its JSON text in two stages: the text is read into plain records, then each
 * record is checked and copied into a tone. A failure at either stage yields a null pointer and no
 * partial clip. No samples are made here, since the clip renders them on first use.
 */
#include "engine/audio/AudioClipAsset.h"

#include <tuple>
#include <vector>

#include "engine/io/Json.h"

namespace engine {

namespace {

// Mirrors Tone, with the wave as text. The loader copies every field over, so these defaults, not
// Tone's, are the ones that reach a loaded clip; keep the two sets equal.
struct ToneRecord {
    float frequency = 440.0F;
    float start = 0.0F;
    float duration = 0.1F;
    float gain = 0.5F;
    std::string wave = "sine";
    float attack = 0.005F;
    float release = 0.05F;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("frequency", &ToneRecord::frequency),
                          JsonField("start", &ToneRecord::start),
                          JsonField("duration", &ToneRecord::duration),
                          JsonField("gain", &ToneRecord::gain),
                          JsonField("wave", &ToneRecord::wave),
                          JsonField("attack", &ToneRecord::attack),
                          JsonField("release", &ToneRecord::release)};
    }
};

struct ClipRecord {
    float length = 0.0F;
    std::vector<ToneRecord> tones;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("length", &ClipRecord::length),
                          JsonField("tones", &ClipRecord::tones)};
    }
};

// Matches the exact lower-case names and leaves the output untouched when it returns false.
bool ParseWave(const std::string& text, Tone::Wave& wave) {
    if (text == "sine") {
        wave = Tone::Wave::Sine;
    } else if (text == "triangle") {
        wave = Tone::Wave::Triangle;
    } else if (text == "square") {
        wave = Tone::Wave::Square;
    } else if (text == "noise") {
        wave = Tone::Wave::Noise;
    } else {
        return false;
    }
    return true;
}

// Both ends are included, and a NaN fails both comparisons, so it counts as out of range.
bool InRange(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}

}  // namespace

std::shared_ptr<AudioClip> AssetLoader<AudioClip>::FromText(const std::string& name,
                                                            std::string_view text,
                                                            std::string& error) {
    const auto record = JsonUtility::FromJson<ClipRecord>(text, &error);
    if (!record) {
        return nullptr;
    }
    // Clips are made in memory at start-up: keep them to sane sizes whatever the file says.
    if (!InRange(record->length, 0.0F, 60.0F)) {
        error = "length out of range";
        return nullptr;
    }
    std::vector<Tone> tones;
    for (const ToneRecord& r : record->tones) {
        Tone t;
        // One bad tone rejects the whole clip, so a misspelt wave shows up as an error and not as
        // a missing note.
        if (!ParseWave(r.wave, t.wave)) {
            error = "unknown wave \"" + r.wave + "\"";
            return nullptr;
        }
        if (!InRange(r.frequency, 0.0F, 20000.0F) || !InRange(r.start, 0.0F, 60.0F) ||
            !InRange(r.duration, 0.0F, 60.0F) || !InRange(r.gain, 0.0F, 1.0F) ||
            !InRange(r.attack, 0.0F, 60.0F) || !InRange(r.release, 0.0F, 60.0F)) {
            error = "tone out of range";
            return nullptr;
        }
        t.frequency = r.frequency;
        t.start = r.start;
        t.duration = r.duration;
        t.gain = r.gain;
        t.attack = r.attack;
        t.release = r.release;
        tones.push_back(t);
    }
    // The clip is named by the last part of its path: "sounds/click" becomes "click", and a name
    // without a slash is kept as it is.
    const auto slash = name.find_last_of('/');
    const std::string shortName = slash == std::string::npos ? name : name.substr(slash + 1);
    return std::make_shared<AudioClip>(shortName, std::move(tones), record->length);
}

}  // namespace engine
