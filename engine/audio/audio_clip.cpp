/*
 * Loads WAV files by name and keeps one AudioClip for each, with its length and, while a mixer is
 * attached, its decoded samples. Length is measured with plain SDL and needs no device, so a clip
 * is usable for timing before AttachMixer or without it. Names that fail go into a second map, so
 * each is tried and warned about once until Clear. Returned pointers last until Clear, as the map
 * holds the clips through unique_ptr.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"

namespace engine {

namespace {

std::filesystem::path ClipPath(const std::string& name) {
    return AssetPaths::Generated() / "sounds" / (name + ".wav");
}

// Seconds of sound in a WAV file, read without a sound device.
float WavLength(const std::filesystem::path& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    // -1 means the file could not be loaded, which Get treats as missing; 0 means it loaded but
    // its format gives no usable length.
    if (!SDL_LoadWAV(path.string().c_str(), &spec, &buffer, &bytes)) return -1;
    SDL_FreeWAV(buffer);
    // A frame is one sample for every channel: 16-bit stereo takes 16 / 8 * 2 = 4 bytes, so 176400
    // bytes at 44100 Hz are 44100 frames, or 1 second.
    int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return 0;
    return static_cast<float>(bytes / frameBytes) / static_cast<float>(spec.freq);
}

}  // namespace

AudioClip::~AudioClip() {
    // DetachMixer sets chunk to null after freeing it, so a clip destroyed later does not free it
    // twice.
    if (chunk) Mix_FreeChunk(chunk);
}

AudioClipCache& AudioClipCache::Instance() {
    static AudioClipCache cache;
    return cache;
}

bool AudioClipCache::IsValidName(std::string_view name) {
    // Two dots are refused anywhere in the name, so "a..b" fails as well, while "step.1" passes.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    // The cast keeps bytes above 0x7F from counting as negative, so UTF-8 names are not taken for
    // control characters.
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

const AudioClip* AudioClipCache::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    if (missing_.find(name) != missing_.end()) return nullptr;
    std::string key(name);
    if (!IsValidName(name)) {
        Log().warn("Sound clip name \"{}\" is not a plain file name; it plays nothing", key);
        missing_[key] = true;
        return nullptr;
    }
    auto path = ClipPath(key);
    float length = WavLength(path);
    if (length < 0) {
        std::error_code error;
        if (std::filesystem::exists(path, error))
            Log().warn("Sound clip \"{}\" could not be read from {} ({}); it plays nothing", key,
                       path.string(), LogExcerpt(SDL_GetError(), 120));
        else
            Log().warn("Sound clip \"{}\" not found in {}; it plays nothing", key,
                       path.parent_path().string());
        missing_[key] = true;
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->name = key;
    clip->length = length;
    // Without a mixer the chunk stays null until AttachMixer fills it. A clip that fails to decode
    // is still kept, with its length, and is silent.
    if (mixer_) {
        clip->chunk = Mix_LoadWAV(path.string().c_str());
        if (!clip->chunk) Log().warn("Sound clip \"{}\" could not be decoded: {}", key, Mix_GetError());
    }
    return (clips_[key] = std::move(clip)).get();
}

void AudioClipCache::AttachMixer() {
    mixer_ = true;
    for (auto& [name, clip] : clips_)
        if (!clip->chunk) clip->chunk = Mix_LoadWAV(ClipPath(name).string().c_str());
}

// Must run before Mix_CloseAudio. The clips themselves stay, so lengths remain available and a
// later AttachMixer can load the samples again.
void AudioClipCache::DetachMixer() {
    for (auto& [name, clip] : clips_) {
        if (clip->chunk) Mix_FreeChunk(clip->chunk);
        clip->chunk = nullptr;
    }
    mixer_ = false;
}

void AudioClipCache::PreloadAll() {
    std::error_code error;
    const std::filesystem::path folder = AssetPaths::Generated() / "sounds";
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".wav") Get(it->path().stem().string());
    if (error) Log().warn("Sound clips could not be listed in {}: {}", folder.string(), error.message());
}

// The mixer flag is untouched, so clips read after this still get their samples if a mixer is
// attached.
void AudioClipCache::Clear() {
    clips_.clear();
    missing_.clear();
}

}  // namespace engine
