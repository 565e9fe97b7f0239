#pragma once
// The sound device: opens SDL2_mixer and plays clips on its channels for the audio sources. Without a
// device (headless runs, or none could be opened) it plays nothing and sources follow clips by time.
#include <cstdint>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

struct AudioClip;

// The mixer runs at the generated clips' own format (tools/artgen/sound.h: 16-bit mono at 22050 Hz), so a
// clip is kept as read: mixing at the device's rate and channels would keep every preloaded clip four to
// eight times larger. SDL converts the mixed output to what the device plays.
inline constexpr int kMixRate = 22050;
inline constexpr int kMixChannels = 1;
inline constexpr int kMixChunkSamples = 512;  // about 23 ms a chunk

struct AudioOptions {
    bool openDevice = true;  // false: stay silent (headless runs)
    int channels = 32;       // voices that can sound at once
};

// One clip playing on one mixer channel; stale voices (their channel reused since) are ignored.
struct AudioVoice {
    int channel = -1;
    uint64_t token = 0;
};

class AudioService : public EngineService {
  public:
    explicit AudioService(AudioOptions options = {});
    ~AudioService() override;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // The running engine's audio service, or nullptr.
    static AudioService* Get();

    bool deviceOpen() const { return open_; }
    // Starts a clip at a volume 0..1; an empty voice when silent or every channel is busy.
    AudioVoice Play(const AudioClip& clip, float volume, bool loop);
    void Stop(const AudioVoice& voice);
    void SetVolume(const AudioVoice& voice, float volume);
    // Whether the mixer still sounds the voice (false when silent).
    bool Sounding(const AudioVoice& voice) const;

  private:
    bool Owns(const AudioVoice& voice) const;

    bool open_ = false;
    bool startedAudio_ = false;
    std::vector<uint64_t> tokens_;
    uint64_t nextToken_ = 0;
};

// Adds the audio service to the engine; headless runs stay silent.
AudioService& AddAudioService(Engine& engine, bool headless);

}  // namespace engine
