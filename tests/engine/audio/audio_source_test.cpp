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

// A mono 8-bit WAV of the given length, so clip lengths in the tests are exact.
void WriteWav(const std::filesystem::path& path, float seconds) {
    const uint32_t rate = 8000;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // bytes per second
    u16(1);
    u16(8);
    out.write("data", 4);
    u32(samples);
    for (uint32_t i = 0; i < samples; ++i) out.put(static_cast<char>(i % 32 < 16 ? 100 : 156));
}

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedGenerated_ = AssetPaths::Generated();
        dir_ = std::filesystem::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "sounds");
        WriteWav(dir_ / "sounds" / "half.wav", 0.5f);
        WriteWav(dir_ / "sounds" / "long.wav", 2.0f);
        AssetPaths::SetGenerated(dir_);
        AudioClipCache::Instance().Clear();
    }
    void TearDown() override {
        AudioClipCache::Instance().Clear();
        AssetPaths::SetGenerated(savedGenerated_);
        std::filesystem::remove_all(dir_);
    }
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
    engine.RunFrames(100, 0.02f);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.loop = false;
    source.Play();
    engine.RunFrames(20, 0.02f);
    source.Play();  // from the start again
    engine.RunFrames(20, 0.02f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndStopEndsThemAll) {
    Engine engine;
    auto& source = MakeSource(engine, "half");
    source.PlayOneShot("long", 0.5f);
    EXPECT_TRUE(source.IsPlaying());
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
        LogCapture log;
        auto& source = MakeSource(engine, c.name);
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

    source.loop = true;
    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWheneverTheSourceIsEnabled) {
    Engine engine;
    auto& go = engine.scene().CreateObject("Music");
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
    auto& audio = engine.AddService<AudioService>(AudioOptions{});
    if (!audio.deviceOpen()) GTEST_SKIP() << "no dummy sound device here";
    auto& source = MakeSource(engine, "long");
    source.SetVolume(0.5f);
    source.Play();
    ASSERT_TRUE(source.IsPlaying());
    int playing = Mix_Playing(-1);
    EXPECT_EQ(playing, 1);
    int channel = -1;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) channel = c;
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    source.volume = 0.25f;  // written straight into the field, as a fade does
    engine.RunFrames(1, 0.02f);
    EXPECT_EQ(Mix_Volume(channel, -1), 32);

    source.PlayOneShot("half", 1);
    EXPECT_EQ(Mix_Playing(-1), 2);
    source.Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
