/*
 * Plays clips on SDL_mixer channels and hands out voices, each a channel number with a token, for
 * controlling the sound later. If opening the device is not asked for or fails, open_ stays false
 * and the calls do nothing. The clip cache is attached once the mixer is open and detached before
 * it closes, because samples live only in between.
 */
#include "engine/audio/audio_service.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {

namespace {
int MixVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64; values outside 0 to 1 are clamped first.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

AudioService::AudioService(AudioOptions options) {
    if (!options.openDevice) return;
    // Audio that something else started is used but not owned: startedAudio_ stays false and the
    // destructor leaves the subsystem running.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log().warn("No sound device ({}); playing silently", SDL_GetError());
            return;
        }
        startedAudio_ = true;
    }
    // No changes allowed: the device gets SDL's conversion of the mix, not a format of its own choosing.
    if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, kMixChannels, kMixChunkSamples, nullptr, 0) != 0) {
        Log().warn("Sound mixer did not open ({}); playing silently", Mix_GetError());
        return;
    }
    open_ = true;
    // The mixer returns how many channels it really has, and tokens_ is sized from that, one slot
    // for each channel.
    int channels = Mix_AllocateChannels(std::max(1, options.channels));
    tokens_.assign(static_cast<size_t>(channels), 0);
    AudioClipCache::Instance().AttachMixer();
}

AudioService::~AudioService() {
    if (open_) {
        // The order matters: playback stops before the samples are freed, and they are freed
        // before the mixer closes.
        Mix_HaltChannel(-1);
        AudioClipCache::Instance().DetachMixer();
        Mix_CloseAudio();
    }
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioService* AudioService::Get() {
    Engine* e = Engine::Get();
    return e ? e->GetService<AudioService>() : nullptr;
}

AudioVoice AudioService::Play(const AudioClip& clip, float volume, bool loop) {
    if (!open_ || !clip.chunk) return {};
    // Channel -1 asks for any free one, and the result is -1 when there is none. A loop count of
    // -1 repeats until stopped; 0 plays once.
    int channel = Mix_PlayChannel(-1, clip.chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(tokens_.size())) {
        LogOnce(spdlog::level::info, "Every sound channel is busy; a sound was dropped");
        return {};
    }
    // Set on every play, since a channel keeps the volume of its previous sound.
    Mix_Volume(channel, MixVolume(volume));
    // The new token cuts off older voices of this channel: once token 8 replaces 7 on channel 3,
    // Stop with {3, 7} does nothing and the new sound plays on.
    tokens_[static_cast<size_t>(channel)] = ++nextToken_;
    return {channel, nextToken_};
}

bool AudioService::Owns(const AudioVoice& voice) const {
    return open_ && voice.channel >= 0 && voice.channel < static_cast<int>(tokens_.size()) &&
           tokens_[static_cast<size_t>(voice.channel)] == voice.token;
}

void AudioService::Stop(const AudioVoice& voice) {
    if (Owns(voice)) Mix_HaltChannel(voice.channel);
}

void AudioService::SetVolume(const AudioVoice& voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, MixVolume(volume));
}

bool AudioService::Sounding(const AudioVoice& voice) const {
    // A sound that has ended still owns its channel until the next Play there, so the mixer has to
    // be asked as well.
    return Owns(voice) && Mix_Playing(voice.channel) != 0;
}

AudioService& AddAudioService(Engine& engine, bool headless) {
    AudioOptions options;
    options.openDevice = !headless;
    AudioService& service = engine.AddService<AudioService>(options);
    // Runs after the service exists, so an open mixer gets the samples in the same pass. When
    // headless, this still reads the clip lengths.
    AudioClipCache::Instance().PreloadAll();
    return service;
}

}  // namespace engine
