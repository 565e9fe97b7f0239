/*
 * Checks when a sound source counts as playing, first by the clock alone and then against
 * SDL_mixer's own channels. The fixture writes short WAV files of known length into a temp folder
 * and makes it the generated folder, from which the clip cache reads. Most tests start a clip, run
 * a fixed number of frames and ask whether it still plays, so the lengths and frame counts belong
 * together. The last two tests open SDL's dummy device and are skipped where it can't be opened.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// A mono WAV of the given length (8-bit at 8000 Hz unless asked), so clip lengths in the tests are exact.
void WriteWav(const std::filesystem::path& path, float seconds, uint32_t rate = 8000, uint16_t bits = 8) {
    // The fraction is cut off: 0.5 s at 8000 Hz gives 4000 samples, and at 22050 Hz it gives
    // 11025.
    const uint32_t samples = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    const uint32_t bytes = samples * (bits / 8u);
    std::ofstream out(path, std::ios::binary);
    // Writes the number's bytes as they lie in memory, which matches WAV's little-endian fields on
    // a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // RIFF counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8 of the
    // data chunk's header make 36, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // Length of the fmt fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * (bits / 8u));  // bytes per second
    // Bytes per frame, which for mono is the size of one sample.
    u16(static_cast<uint16_t>(bits / 8u));
    u16(bits);
    out.write("data", 4);
    u32(bytes);
    for (uint32_t i = 0; i < samples; ++i) {
        // A square wave with a period of 32 samples. WAV keeps 8-bit samples unsigned around 128,
        // so 100 and 156 lie 28 to either side; 16-bit samples are signed around 0.
        const bool high = i % 32 < 16;
        if (bits == 8)
            out.put(static_cast<char>(high ? 100 : 156));
        else
            u16(static_cast<uint16_t>(high ? 3000 : -3000));
    }
}

// Points the generated folder at a temp folder with two clips, half (0.5 s) and long (2 s), and
// restores it afterwards.
class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedGenerated_ = AssetPaths::Generated();
        dir_ = std::filesystem::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "sounds");
        WriteWav(dir_ / "sounds" / "half.wav", 0.5f);
        WriteWav(dir_ / "sounds" / "long.wav", 2.0f);
        AssetPaths::SetGenerated(dir_);
        // The cache outlives a single test, so it is emptied once the new folder is in place; a
        // clip kept from before would hide the file just written.
        AudioClipCache::Instance().Clear();
    }
    void TearDown() override {
        AudioClipCache::Instance().Clear();
        AssetPaths::SetGenerated(savedGenerated_);
        std::filesystem::remove_all(dir_);
    }
    // The source lives in the engine's scene, so the reference is good only while that engine
    // exists. The clip is named after the component is added, and nothing plays until a test calls
    // Play().
    AudioSource& MakeSource(Engine& engine, std::string clip = "half") {
        auto& source = engine.scene().CreateObject("Speaker").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }

    std::filesystem::path savedGenerated_;
    std::filesystem::path dir_;
};

TEST_F(AudioSourceTest, WithoutADeviceIsPlayingFollowsTheClipLength) {
    Engine engine;  // no audio service at all
    auto& source = MakeSource(engine);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    engine.RunFrames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(source.IsPlaying());
    engine.RunFrames(6, 0.02f);  // 0.52 s
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ClipsRunInUnscaledTimeWhileTheGameIsPaused) {
    Engine engine;
    AddAudioService(engine, /*headless=*/true);
    auto& source = MakeSource(engine);
    // With the scale at 0 no game time passes. The 30 frames below are 0.6 s of real time, more
    // than the 0.5 s clip, so the clip ends only if its clock ignores the scale.
    Time::SetScale(0);
    source.Play();
    engine.RunFrames(30, 0.02f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndPlayRestartsTheClip) {
    Engine engine;
    auto& source = MakeSource(engine);
    source.loop = true;
    source.Play();
    // 2 s in all, four times the clip's length.
    engine.RunFrames(100, 0.02f);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.loop = false;
    source.Play();
    engine.RunFrames(20, 0.02f);
    // The clip has run 0.4 s here. Without a restart it would end 0.1 s later; with one it stands
    // at 0.4 s of 0.5 after the next 20 frames.
    source.Play();  // from the start again
    engine.RunFrames(20, 0.02f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndStopEndsThemAll) {
    Engine engine;
    auto& source = MakeSource(engine, "half");
    source.PlayOneShot("long", 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    // IsPlaying covers the clip and the one-shots, IsPlayingClip the clip alone.
    EXPECT_FALSE(source.IsPlayingClip());
    source.Play();
    engine.RunFrames(30, 0.02f);  // the clip has ended, the one-shot has not
    EXPECT_FALSE(source.IsPlayingClip());
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, MissingUnreadableAndUnsafeClipsPlayNothingAndLogOnce) {
    Engine engine;
    // The file exists but holds no sound, which separates the report for an unreadable clip from
    // the one for a missing clip. The "../sounds/half" case likewise leads to a real file, so it
    // is the name that gets refused.
    std::ofstream(dir_ / "sounds" / "swing.wav", std::ios::binary) << "not a sound at all";
    struct Case {
        const char* name;
        const char* logged;
    } cases[] = {{"no_such_sound", "not found"},
                 {"swing", "Sound clip \"swing\" could not be read from "},
                 {"../sounds/half", "not a plain file name"},
                 {"sub/half", "not a plain file name"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so its count starts at zero.
        LogCapture log;
        auto& source = MakeSource(engine, c.name);
        // Three attempts through both ways of playing must give a single log line, so a sound
        // triggered again and again doesn't flood the log.
        source.Play();
        source.PlayOneShot(c.name);
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(log.Count(c.logged), 1u);
    }
}

TEST_F(AudioSourceTest, VolumeIsClampedAndDisablingStops) {
    Engine engine;
    auto& source = MakeSource(engine);
    source.SetVolume(1.7f);
    EXPECT_FLOAT_EQ(source.volume, 1);
    source.SetVolume(-0.2f);
    EXPECT_FLOAT_EQ(source.volume, 0);

    // A loop can't end by itself, and no frame runs before the check, so the stop must come from
    // SetActive itself.
    source.loop = true;
    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWheneverTheSourceIsEnabled) {
    Engine engine;
    auto& go = engine.scene().CreateObject("Music");
    // Switched off before the component is added, so that clip, loop and playOnAwake are set by
    // the time the source is first enabled.
    go.SetActive(false);
    auto& source = go.AddComponent<AudioSource>();
    source.clip = "long";
    source.loop = true;
    source.playOnAwake = true;
    EXPECT_FALSE(source.IsPlaying());
    go.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

// The mixer on SDL's dummy driver: voices really start, follow the source's volume and stop.
TEST_F(AudioSourceTest, OnTheDummyDeviceVoicesFollowVolumeAndStop) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine;
    // The driver variable must be set before this line, because SDL reads it when the audio is
    // opened.
    auto& audio = engine.AddService<AudioService>(AudioOptions{});
    if (!audio.deviceOpen()) GTEST_SKIP() << "no dummy sound device here";
    auto& source = MakeSource(engine, "long");
    source.SetVolume(0.5f);
    source.Play();
    ASSERT_TRUE(source.IsPlaying());
    int playing = Mix_Playing(-1);
    EXPECT_EQ(playing, 1);
    int channel = -1;
    // Mix_AllocateChannels(-1) only returns the number of channels. Exactly one is playing, so the
    // one found must be the source's.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) channel = c;
    ASSERT_GE(channel, 0);
    // A volume of -1 asks without changing anything; 0.5 of the maximum 128 is 64.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    source.volume = 0.25f;  // written straight into the field, as a fade does
    // A plain write to the field can't reach the mixer by itself; the frame carries it over,
    // giving 0.25 * 128 = 32.
    engine.RunFrames(1, 0.02f);
    EXPECT_EQ(Mix_Volume(channel, -1), 32);

    source.PlayOneShot("half", 1);
    EXPECT_EQ(Mix_Playing(-1), 2);
    source.Stop();
    // No frame runs after Stop(), so both voices have to end within the call.
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(source.IsPlaying());
}

// The mixer runs at the generated clips' format (16-bit mono at 22050 Hz), so a preloaded clip keeps its
// samples as read instead of a copy converted to the device's rate and channels, four times larger or more.
TEST_F(AudioSourceTest, OnTheDummyDeviceClipsOfTheGeneratedFormatAreKeptAsRead) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    WriteWav(dir_ / "sounds" / "native.wav", 0.5f, 22050, 16);
    Engine engine;
    auto& audio = engine.AddService<AudioService>(AudioOptions{});
    if (!audio.deviceOpen()) GTEST_SKIP() << "no dummy sound device here";
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Returns 0 when no audio is open, and the three values would then mean nothing.
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(rate, 22050);
    EXPECT_EQ(format, AUDIO_S16SYS);
    EXPECT_EQ(channels, 1);
    const AudioClip* clip = AudioClipCache::Instance().Get("native");
    ASSERT_TRUE(clip && clip->chunk);
    // Converted to 44100 Hz stereo the same clip would take 88200 bytes, so the size shows that no
    // conversion took place.
    EXPECT_EQ(clip->chunk->alen, 22050u);  // 11025 samples of two bytes
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    // A clip of another format still plays: converted to the mixer's.
    auto& source = MakeSource(engine, "long");
    source.Play();
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace engine
