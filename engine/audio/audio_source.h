#pragma once
// A sound source on an object: one main clip (played, looped, stopped, its volume changeable while it
// plays) and any number of one-shots layered over it. Whether it plays follows the clips' lengths in
// unscaled time, the same with or without a sound device, so game logic waiting on it behaves headless.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
  public:
    static constexpr std::string_view kTypeName = "AudioSource";
    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("volume", volume);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
    }

    std::string clip;          // main clip by name; empty: none
    float volume = 1;          // 0..1; scales one-shots too
    bool loop = false;         // the main clip repeats until stopped (music)
    bool playOnAwake = false;  // play the main clip whenever the source is enabled

    void SetClip(std::string name) { clip = std::move(name); }
    // Plays the main clip from the start, replacing what it played.
    void Play();
    // Plays a clip once over whatever the source plays, at volume x volumeScale.
    void PlayOneShot(std::string_view clipName, float volumeScale = 1);
    // Stops the main clip and every one-shot.
    void Stop();
    // Sets the volume (clamped to 0..1); the main clip follows at once.
    void SetVolume(float value);
    // The main clip or a one-shot is still sounding.
    bool IsPlaying() const;
    // The main clip alone is still sounding.
    bool IsPlayingClip() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Reads the main clip and makes room for the one-shots that layer at once.
    void Preload() override;

  private:
    struct OneShot {
        AudioVoice voice;
        double end = 0;
    };
    void DropFinishedOneShots();

    AudioVoice mainVoice_;
    double mainEnd_ = -1;  // unscaled time the main clip ends; < 0: not playing
    bool mainLooping_ = false;
    float appliedVolume_ = 1;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
