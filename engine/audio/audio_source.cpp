/*
 * Plays one main clip and layered one-shots, keeping for each an end time in unscaled time beside
 * its mixer voice. The playing queries read only those times, while the voices serve to stop
 * sounds and change the main clip's volume. Without a service the times are still kept.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"

namespace engine {

namespace {
double Now() {
    return Time::UnscaledTime();
}
}  // namespace

void AudioSource::Play() {
    AudioService* service = AudioService::Get();
    // Stopped before the clip is checked, so playing an empty or unreadable clip still ends the
    // old one.
    if (service) service->Stop(mainVoice_);
    mainVoice_ = {};
    mainEnd_ = -1;
    mainLooping_ = false;
    if (clip.empty()) return;
    const AudioClip* c = AudioClipCache::Instance().Get(clip);
    if (!c || c->length <= 0) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    appliedVolume_ = volume;
    // Copied, so changing loop later has no effect until the next Play.
    mainLooping_ = loop;
    // A clip of length 2 started at 10 ends at 12, even when the service gives no voice.
    mainEnd_ = Now() + c->length;
    if (service) mainVoice_ = service->Play(*c, volume, loop);
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
    if (clipName.empty()) return;
    const AudioClip* c = AudioClipCache::Instance().Get(clipName);
    if (!c || c->length <= 0) return;
    DropFinishedOneShots();
    OneShot shot;
    shot.end = Now() + c->length;
    // The volume is fixed here: 0.5 x 0.5 gives 0.25, and later volume changes reach only the main
    // voice.
    if (AudioService* service = AudioService::Get())
        shot.voice =
            service->Play(*c, std::clamp(volume, 0.0f, 1.0f) * std::clamp(volumeScale, 0.0f, 1.0f), false);
    // Kept even with an empty voice, so IsPlaying counts it until its end.
    oneShots_.push_back(shot);
}

void AudioSource::Stop() {
    if (AudioService* service = AudioService::Get()) {
        service->Stop(mainVoice_);
        for (const auto& shot : oneShots_) service->Stop(shot.voice);
    }
    mainVoice_ = {};
    mainEnd_ = -1;
    mainLooping_ = false;
    oneShots_.clear();
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    appliedVolume_ = volume;
    if (AudioService* service = AudioService::Get()) service->SetVolume(mainVoice_, volume);
}

bool AudioSource::IsPlayingClip() const {
    return mainEnd_ >= 0 && (mainLooping_ || Now() < mainEnd_);
}

bool AudioSource::IsPlaying() const {
    if (IsPlayingClip()) return true;
    double now = Now();
    return std::any_of(oneShots_.begin(), oneShots_.end(), [now](const OneShot& s) { return now < s.end; });
}

void AudioSource::DropFinishedOneShots() {
    double now = Now();
    std::erase_if(oneShots_, [now](const OneShot& s) { return now >= s.end; });
}

void AudioSource::Preload() {
    constexpr size_t kLayeredOneShots = 8;
    oneShots_.reserve(kLayeredOneShots);
    if (!clip.empty()) AudioClipCache::Instance().Get(clip);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    // A volume written straight into the field still reaches the playing clip.
    if (volume != appliedVolume_) SetVolume(volume);
}

}  // namespace engine
