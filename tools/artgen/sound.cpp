/*
 * Turns JSON sound descriptions into 16-bit samples and wraps samples as WAV bytes. Every sound is
 * built in a float mix: one-shot sounds add their parts to it, and music adds one voice per note
 * or drum hit. Voices simply sum up, and only the finished mix is scaled by the sound's volume,
 * clipped and rounded. Noise is seeded from the sound's name and the index of the part or track,
 * so a sound does not change when others are added or reordered.
 */
#include "tools/artgen/sound.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace artgen {

namespace {

constexpr float kPi = 3.14159265358979f;
// Upper limit in seconds for the end of a single voice and for the length of a music loop.
constexpr float kMaxSeconds = 30;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Writes to w only on a match, so the caller's default survives an unknown name.
bool WaveFromName(const std::string& s, Wave* w) {
    static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                          {"square", Wave::Square},
                                                          {"saw", Wave::Saw},
                                                          {"triangle", Wave::Triangle},
                                                          {"noise", Wave::Noise}};
    for (const auto& [name, wave] : kWaves)
        if (s == name) {
            *w = wave;
            return true;
        }
    return false;
}

// Noise comes from a fixed-seed generator so every build writes the same bytes.
struct Noise {
    uint32_t state;
    // A zero state would stay zero through every shift and xor, and Next would return -1 for ever,
    // so a zero seed is swapped for a fixed non-zero one.
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The low 24 bits divided by 2^23 give 0 up to just under 2, so the result runs from -1 to
        // just under 1; 0x800000 gives 0.
        return (state & 0xffffff) / static_cast<float>(0x800000) - 1.f;
    }
};

// FNV-1a with the salt mixed into its start value. Each step is reversible, so two different salts
// never give the same hash for the same name.
uint32_t Hash(const std::string& s, uint32_t salt) {
    uint32_t h = 2166136261u ^ salt;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Times are in seconds and frequencies in Hz. A freqEnd of 0 means no sweep, a lowpass of 1 leaves
// noise unfiltered, a decay of 0 turns the fading off, and duty matters only to the square wave.
struct Voice {
    Wave wave = Wave::Sine;
    float freq = 440, freqEnd = 0, duty = 0.5f, lowpass = 1;
    float start = 0, length = 0.2f, attack = 0.005f, release = 0.05f, decay = 0, volume = 0.5f;
};

// The phase counts cycles, not radians, and only its fraction is used. The triangle, for example,
// goes from -1 at 0 through 0 at 0.25 to 1 at 0.5 and back. Noise ignores the phase and draws one
// number per call.
float Oscillator(Wave w, float phase, float duty, Noise& noise) {
    const float p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * kPi * p);
        case Wave::Square:
            return p < duty ? 1.f : -1.f;
        case Wave::Saw:
            return 2 * p - 1;
        case Wave::Triangle:
            return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

// Adds one voice into the mix; the frequency sweeps exponentially from freq to freqEnd.
void Render(const Voice& v, Noise& noise, std::vector<float>& mix) {
    const int first = static_cast<int>(v.start * kSampleRate);
    const int count = static_cast<int>(v.length * kSampleRate);
    // A voice of zero length ends here without touching the mix, which is how the voices ReadVoice
    // rejects stay silent.
    if (first < 0 || count <= 0) return;
    // The mix grows to the end of the latest voice and never shrinks here, so voices may come in
    // any order and overlap.
    if (mix.size() < static_cast<size_t>(first + count)) mix.resize(first + count, 0.f);
    // The floor of 1 Hz keeps f1 / f0 below from dividing by zero.
    const float f0 = std::max(1.f, v.freq), f1 = v.freqEnd > 0 ? v.freqEnd : f0;
    float phase = 0, held = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRate, u = static_cast<float>(i) / count;
        // Equal times cover equal musical intervals: from 400 to 100 Hz the midpoint is 200 Hz,
        // not 250.
        const float f = f0 * std::pow(f1 / f0, u);
        float s = Oscillator(v.wave, phase, v.duty, noise);
        // A one-pole low-pass that moves held part of the way to each new value: with 0.25, a jump
        // from 0 to 1 gives 0.25, then 0.4375. The lower limit of 0.01 stops it from freezing at
        // 0.
        if (v.wave == Wave::Noise) s = held += (s - held) * std::clamp(v.lowpass, 0.01f, 1.f);
        // Adding up the phase, rather than computing it from t * f, keeps the wave free of jumps
        // while the frequency sweeps.
        phase += f / kSampleRate;
        float env = 1;
        if (v.attack > 0 && t < v.attack) env = t / v.attack;
        const float left = v.length - t;
        // The smaller of the two ramps wins, so an attack and a release that overlap in a short
        // voice meet without a step.
        if (v.release > 0 && left < v.release) env = std::min(env, left / v.release);
        if (v.decay > 0) env *= std::exp(-v.decay * t);
        mix[first + i] += s * env * v.volume;
    }
}

Voice ReadVoice(const nlohmann::json& o, const std::string& where, Report& report) {
    Voice v;
    if (auto w = o.find("wave");
        w != o.end() && !(w->is_string() && WaveFromName(w->get<std::string>(), &v.wave)))
        report.Add(where + ": unknown wave " + w->dump() + ", using sine");
    v.freq = NumberField(o, "freq", v.freq, where, report);
    v.freqEnd = NumberField(o, "freqEnd", v.freqEnd, where, report);
    v.duty = NumberField(o, "duty", v.duty, where, report);
    v.lowpass = NumberField(o, "lowpass", v.lowpass, where, report);
    v.start = NumberField(o, "start", v.start, where, report);
    v.length = NumberField(o, "length", v.length, where, report);
    v.attack = NumberField(o, "attack", v.attack, where, report);
    v.release = NumberField(o, "release", v.release, where, report);
    v.decay = NumberField(o, "decay", v.decay, where, report);
    v.volume = NumberField(o, "volume", v.volume, where, report);
    // The zero length set here makes Render skip a part or a drum hit.
    if (v.start < 0 || v.length <= 0 || v.start + v.length > kMaxSeconds) {
        report.Add(where + ": start and length must lie within 0.." + std::to_string(kMaxSeconds) +
                   " s; skipped");
        v.length = 0;
    }
    return v;
}

// A loop of steps: each track spells one token per step ("C4", "-" holds, "." rests; noise tracks hit on
// "x").
void RenderMusic(const nlohmann::json& o, const std::string& name, const std::string& where, Report& report,
                 std::vector<float>& mix) {
    const float tempo = std::clamp(NumberField(o, "tempo", 120, where, report), 30.f, 300.f);
    // At tempo 120 a step is 0.25 s, so the default 32 steps last 8 s.
    const float step = 60.f / tempo / 2;  // eighth notes
    const int steps = std::clamp(static_cast<int>(NumberField(o, "steps", 32, where, report)), 1, 256);
    const float total = std::min(kMaxSeconds, steps * step);
    // Sized before the tracks are looked at, so a description without usable tracks still gives
    // silence of the full length.
    mix.assign(static_cast<size_t>(total * kSampleRate), 0.f);
    const auto tracks = o.find("tracks");
    if (tracks == o.end() || !tracks->is_array()) {
        report.Add(where + ": no tracks");
        return;
    }
    for (size_t ti = 0; ti < tracks->size(); ++ti) {
        const auto& t = (*tracks)[ti];
        const std::string tw = where + ".tracks[" + std::to_string(ti) + "]";
        Voice base = ReadVoice(t, tw, report);
        std::vector<std::string> tokens;
        std::istringstream in(t.value("notes", std::string()));
        for (std::string tok; in >> tok;) tokens.push_back(tok);
        // One generator per track, so successive drum hits continue its sequence instead of
        // repeating the same burst.
        Noise noise(Hash(name, static_cast<uint32_t>(ti)));
        for (int i = 0; i < static_cast<int>(tokens.size()) && i < steps; ++i) {
            const std::string& tok = tokens[i];
            // A hold is only counted from the note before it, so one at the start or after a rest
            // is silent. On a noise track any other token is a hit.
            if (tok == "-" || tok == ".") continue;
            int len = 1;
            // "C4 - - E4" gives C4 a len of 3, which is 0.75 s at tempo 120.
            while (i + len < static_cast<int>(tokens.size()) && i + len < steps && tokens[i + len] == "-")
                ++len;
            Voice v = base;
            // With the loop cut to 30 s, a step at or past the end gets a length of zero or less
            // below, and Render skips it.
            v.start = i * step;
            // Drum hits keep their own short length; notes last until the next token that is not a hold.
            v.length = std::min(base.wave == Wave::Noise ? base.length : len * step, total - v.start);
            if (base.wave != Wave::Noise) {
                v.freq = NoteFrequency(tok);
                if (v.freq <= 0) {
                    report.Add(tw + ": bad note '" + tok + "'");
                    continue;
                }
                // The track's own sweep would pull every note towards one and the same pitch.
                v.freqEnd = 0;
            }
            Render(v, noise, mix);
        }
    }
    // Keeps the loop at its exact length should rounding in Render have stretched the mix.
    mix.resize(static_cast<size_t>(total * kSampleRate));
}

}  // namespace

float NoteFrequency(const std::string& note) {
    static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2) return 0;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return 0;
    int semi = kSemis[letter - 'A'];
    size_t i = 1;
    if (note[i] == '#')
        ++semi, ++i;
    else if (note[i] == 'b')
        --semi, ++i;
    // Exactly one digit must be left, so "C#" and "C10" are no notes.
    if (i + 1 != note.size() || !std::isdigit(static_cast<unsigned char>(note[i]))) return 0;
    const int octave = note[i] - '0';
    // MIDI numbering, where A4 is (4 + 1) * 12 + 9 = 69 and gives 440 Hz. Eb3 is 48 + 3 = 51,
    // about 155.6 Hz. Cb4 comes to 59, the same as B3, with no special case.
    const int midi = (octave + 1) * 12 + semi;
    return 440.f * std::pow(2.f, (midi - 69) / 12.f);
}

std::vector<SoundOut> BuildSounds(const nlohmann::json& desc, Report& report) {
    std::vector<SoundOut> out;
    const auto list = desc.is_object() ? desc.find("sounds") : desc.end();
    if (!desc.is_object() || list == desc.end() || !list->is_object()) {
        report.Add("sounds: no \"sounds\" object");
        return out;
    }
    for (const auto& [name, s] : list->items()) {
        const std::string where = "sounds." + name;
        // The name becomes a file name under sounds/, hence the narrow set of characters.
        bool safe = !name.empty();
        for (char c : name)
            safe = safe && (std::islower(static_cast<unsigned char>(c)) ||
                            std::isdigit(static_cast<unsigned char>(c)) || c == '_');
        if (!safe || !s.is_object()) {
            report.Add(where + ": needs a lower-case name and an object; skipped");
            continue;
        }
        std::vector<float> mix;
        // Tracks win when a sound has both tracks and parts.
        if (s.contains("tracks")) {
            RenderMusic(s, name, where, report, mix);
        } else if (auto parts = s.find("parts"); parts != s.end() && parts->is_array()) {
            for (size_t i = 0; i < parts->size(); ++i) {
                Noise noise(Hash(name, static_cast<uint32_t>(i)));
                Render(ReadVoice((*parts)[i], where + ".parts[" + std::to_string(i) + "]", report), noise,
                       mix);
            }
        } else {
            report.Add(where + ": needs parts or tracks; skipped");
            continue;
        }
        // A sound whose parts were all skipped still gets one silent sample, so its file exists.
        if (mix.empty()) mix.assign(1, 0.f);
        const float volume = std::clamp(NumberField(s, "volume", 1, where, report), 0.f, 1.f);
        SoundOut snd{name, {}};
        snd.samples.reserve(mix.size());
        // Loud sums are clipped, not scaled down: 0.8 + 0.7 at volume 1 becomes 32767, while at
        // volume 0.5 it is 0.75 and becomes 24575.
        for (float v : mix)
            snd.samples.push_back(
                static_cast<int16_t>(std::lrint(std::clamp(v * volume, -1.f, 1.f) * 32767.f)));
        out.push_back(std::move(snd));
    }
    return out;
}

// The two lambdas share one write position, so the order of the calls is the file layout, and the
// header calls must add up to the 44 bytes reserved. Three samples give 6 data bytes, a RIFF size
// of 42 and a file of 50 bytes.
std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int sampleRate) {
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> b(44 + data);
    size_t at = 0;
    auto put = [&](uint32_t v, int bytes) {
        // Lowest byte first, as WAV requires: 36 is written as 24 00 00 00 in hex.
        for (int i = 0; i < bytes; ++i) b[at++] = static_cast<uint8_t>(v >> (8 * i));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b[at++] = static_cast<uint8_t>(t[i]);
    };
    tag("RIFF"), put(36 + data, 4), tag("WAVE");
    // The format chunk holds its size, PCM, one channel, the sample rate, bytes per second, bytes
    // per sample frame and bits per sample.
    tag("fmt "), put(16, 4), put(1, 2), put(1, 2), put(sampleRate, 4), put(sampleRate * 2, 4), put(2, 2),
        put(16, 2);
    tag("data"), put(data, 4);
    for (int16_t s : samples) put(static_cast<uint16_t>(s), 2);
    return b;
}

}  // namespace artgen
