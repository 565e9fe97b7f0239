#pragma once
// Sound clips by name: generated/sounds/<name>.wav, loaded on first use and kept for the run. A clip
// knows its length even when no sound device is open, so sources can follow it by time.
#include <SDL_mixer.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0;            // seconds
    Mix_Chunk* chunk = nullptr;  // nullptr while no mixer is open
    ~AudioClip();
};

class AudioClipCache {
  public:
    static AudioClipCache& Instance();

    // The clip, or nullptr when the name is not a clip (logged once per name).
    const AudioClip* Get(std::string_view name);
    // Loads the samples of clips read before the mixer opened; frees them before it closes.
    void AttachMixer();
    void DetachMixer();
    // Drops every clip (tests, or after the sounds folder moved).
    void Clear();
    // Reads every clip of the sounds folder now, so that no sound is read from disk during play.
    void PreloadAll();

    // Whether a clip name is a plain file name (no folders, no "..").
    static bool IsValidName(std::string_view name);

  private:
    // Looked up by string_view: a name is not copied into a string to be found.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
    ByName<std::unique_ptr<AudioClip>> clips_;
    ByName<bool> missing_;
    bool mixer_ = false;
};

}  // namespace engine
