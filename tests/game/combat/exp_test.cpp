/*
 * Checks when a pooled effect gives itself back and how loudly it plays. The fixture builds an
 * inactive template with chosen parts, spawns a copy from its pool, advances the engine in fixed
 * frames and asks the pool whether the copy is still out. What ends an effect depends on its parts
 * and on the static level state, so a test sets that state and the sound setting before it spawns.
 * The last test runs the same cycle on shipped templates.
 */
#include "game/combat/exp.h"

#include <gtest/gtest.h>

#include "engine/assets/template_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/render/animation_service.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/game_data.h"
#include "game/levels/level.h"
#include "game/pool/pool.h"
#include "test_world.h"

namespace {

using game::Exp;
using game::GameData;
using game::Level;
using game::Pool;

constexpr float kFrame = 1.0f / 60;
constexpr float kSparkLength = 4 / 20.0f;  // the shipped "hit_spark" clip: 4 frames at 20 per second
constexpr const char* kLongSound = "level_complete";

// Pooled effects: the shipped hit spark animation, optional particles, and a sound longer than both.
class ExpTest : public testing_support::TestWorld {
  protected:
    ExpTest() { engine.AddService<engine::AnimationService>(); }
    // Level state and sound volume are static and outlive the fixture, so they are put back here;
    // otherwise one test's values would leak into the next.
    ~ExpTest() override {
        Level::state = Level::State::None;
        GameData::volumeSound = savedVolume;
    }

    // A new effect template with its pool; the effect spawned last is of the template built last.
    void Build(bool withAnimation, float particleSeconds) {
        // Replaces the template that Spawn and Spawned look at, so copies of an earlier template
        // no longer count.
        original = &engine.scene().CreateObject("HitEffect");
        // Switched off before Exp is added, so the animator, particles and sound can be attached
        // and wired afterwards.
        original->SetActive(false);
        auto& exp = original->AddComponent<Exp>();
        if (withAnimation) {
            original->AddComponent<engine::SpriteRenderer>();
            auto& animator = original->AddComponent<engine::SpriteAnimator>();
            animator.library = "effects";
            animator.clip = "hit_spark";
            exp.animator = &animator;
        }
        if (particleSeconds > 0) {
            auto& particle = original->AddComponent<engine::ParticleEffect>();
            particle.duration = particleSeconds;
            exp.particle = &particle;
        }
        original->AddComponent<engine::AudioSource>().clip = kLongSound;
        Pool::CreatePool(original, 1);
    }
    Exp& Spawn() { return *Pool::Spawn(original, nullptr, {}, 0)->GetComponent<Exp>(); }
    bool Spawned() const { return Pool::CountSpawned(original) > 0; }
    // Rounds to the nearest whole frame: 0.45 s gives 27 frames. Plain truncation could lose one
    // to float error.
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    static float SoundLength() { return engine::AudioClipCache::Instance().Get(kLongSound)->length; }

    engine::GameObject* original = nullptr;
    float savedVolume = GameData::volumeSound;
};

// The setting acts as a switch, not a factor: a source at 0.75 with the setting at 0.2 still plays
// at 0.75. With the setting at 0 the sound runs on at volume 0, while baseVolume keeps the capped
// value.
TEST_F(ExpTest, PlaysItsSoundAtTheAuthoredVolumeCappedOrSilentWhenSoundIsOff) {
    const struct {
        float sourceVolume;
        float soundSetting;
        float played;
    } cases[] = {
        {1, 1, 0.75f}, {0.5f, 1, 0.5f}, {0.75f, 0.2f, 0.75f}, {1, 0, 0}, {0.5f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sourceVolume << " " << c.soundSetting);
        engine::GameObject& go = engine.scene().CreateObject("Effect");
        auto& sound = go.AddComponent<engine::AudioSource>();
        sound.clip = kLongSound;
        sound.volume = c.sourceVolume;
        GameData::volumeSound = c.soundSetting;
        // Added last, because the volume is checked straight away, without running a frame.
        Exp& exp = go.AddComponent<Exp>();
        EXPECT_FLOAT_EQ(exp.baseVolume(), std::min(c.sourceVolume, Exp::kMaxVolume));
        EXPECT_FLOAT_EQ(sound.volume, c.played);
        EXPECT_TRUE(sound.IsPlaying());
    }
}

TEST_F(ExpTest, DuringAPlayingLevelItWaitsForItsSoundEvenWhenSilent) {
    // The check 0.1 s after the animation means something only if the sound is still running then.
    ASSERT_GT(SoundLength(), kSparkLength + 0.2f);
    for (float setting : {1.0f, 0.0f}) {
        SCOPED_TRACE(setting);
        GameData::volumeSound = setting;
        Build(true, 0);
        Level::state = Level::State::Playing;
        Exp& exp = Spawn();
        Run(kSparkLength + 0.1f);
        EXPECT_FALSE(exp.animator->IsPlaying());
        EXPECT_TRUE(Spawned()) << "the animation is over but the sound plays on";
        Run(SoundLength());
        EXPECT_FALSE(Spawned());
        EXPECT_FALSE(exp.gameObject().activeSelf());
    }
}

TEST_F(ExpTest, OutsideAPlayingLevelItReturnsWhenItsAnimationEnds) {
    for (Level::State state :
         {Level::State::None, Level::State::Paused, Level::State::Complete, Level::State::Fail}) {
        SCOPED_TRACE(engine::EnumName(state));
        Level::state = state;
        Build(true, 0);
        Exp& exp = Spawn();
        // Nine frames, 0.15 s of the 0.2 s clip; the next run reaches 0.25 s, just past its end.
        Run(kSparkLength - 0.05f);
        EXPECT_TRUE(Spawned());
        Run(0.1f);
        EXPECT_FALSE(Spawned()) << "without waiting for the sound";
        EXPECT_FALSE(exp.gameObject().activeSelf());
    }
}

TEST_F(ExpTest, ParticlesEndTheEffectAfterTheirDurationAndDrawOnTop) {
    Build(false, 0.5f);
    Exp& exp = Spawn();
    // Build leaves the order alone, so the effect itself has to raise it.
    EXPECT_EQ(exp.particle->order, 1);
    EXPECT_TRUE(exp.particle->IsPlaying());
    Run(0.45f);
    EXPECT_TRUE(Spawned());
    Run(0.1f);
    EXPECT_FALSE(Spawned());
}

// Times from the first spawn: its animation ends at 0.2 s and the second spawn comes at 0.25 s. A
// leftover particle timer would fire at 0.5 s, before the check at 0.6 s; the second's own is due
// at 0.75 s, before the check at 0.8 s.
TEST_F(ExpTest, WithAnimationAndParticlesEachSpawnEndsOnce) {
    Build(true, 0.5f);
    Exp& first = Spawn();
    Run(kSparkLength + 0.05f);
    ASSERT_FALSE(Spawned()) << "the animation ended it first";

    // The next spawn is the same copy, slowed so it outlives the first spawn's particle time.
    Exp& second = Spawn();
    ASSERT_EQ(&second, &first);
    // At quarter speed the 0.2 s clip lasts 0.8 s, so the particle time ends this spawn first.
    // Spawning already started the clip, hence the restart with the new speed.
    second.animator->speed = 0.25f;
    second.StartAnimation();
    Run(0.35f);  // 0.6 s after the first spawn
    EXPECT_TRUE(Spawned()) << "the first spawn's particle time does not end the second";
    Run(0.2f);  // the second spawn's own particle time is up
    EXPECT_FALSE(Spawned());
}

TEST_F(ExpTest, ShippedHitEffectsPlayAndReturnToThePool) {
    for (const char* name : {"exp_hit", "exp_hit_critical", "exp_hit_super_critical"}) {
        SCOPED_TRACE(name);
        original = engine::TemplateLibrary::Instance().Get(name);
        ASSERT_NE(original, nullptr);
        Pool::CreatePool(original, 1);
        // The second round covers a copy that has already been played and returned.
        for (int spawn = 0; spawn < 2; ++spawn) {
            Exp& exp = Spawn();
            ASSERT_TRUE(Spawned());
            ASSERT_TRUE(exp.animator);
            EXPECT_TRUE(exp.animator->IsPlaying());
            EXPECT_TRUE(exp.GetComponent<engine::AudioSource>()->IsPlaying());
            EXPECT_LE(exp.baseVolume(), Exp::kMaxVolume);
            Run(0.5f);
            EXPECT_FALSE(Spawned()) << "spawn " << spawn;
        }
    }
}

}  // namespace
