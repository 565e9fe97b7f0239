#pragma once
// Sound synthesis from descriptions (tones, sweeps, noise bursts, note loops) and the WAV writer.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/description.h"

namespace artgen {

constexpr int kSampleRate = 22050;

struct SoundOut {
    std::string name;
    std::vector<int16_t> samples;  // mono, kSampleRate per second
};

// Reads {"sounds": {"<name>": {"parts": [...]} or {"tempo", "steps", "tracks": [...]}}}.
std::vector<SoundOut> BuildSounds(const nlohmann::json& desc, Report& report);

// A 16-bit PCM mono WAV file of the samples.
std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int sampleRate = kSampleRate);

// Frequency in Hz of a note name such as "A4", "C#5" or "Eb3"; 0 when it is not a note.
float NoteFrequency(const std::string& note);

}  // namespace artgen
