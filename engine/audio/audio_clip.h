#pragma once
// Sound clips by name: generated/sounds/<name>.wav, loaded on first use and kept for the run. A clip
// knows its length even when no sound device is open, so sources can follow it by time.
#include <SDL_mixer.h>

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

    // Whether a clip name is a plain file name (no folders, no "..").
    static bool IsValidName(std::string_view name);

  private:
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::unordered_map<std::string, bool> missing_;
    bool mixer_ = false;
};

}  // namespace engine
