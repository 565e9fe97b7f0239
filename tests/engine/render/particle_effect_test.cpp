/*
 * Tests the life of a particle effect and how its particles look on screen. Most tests step the
 * effect by hand with Simulate, so the counts follow from rate, duration and lifetime alone;
 * others let engine frames drive it, to show that the game itself moves it. The drawing tests
 * freeze one particle at a known place and read pixels beside it. A last test covers the
 * animator's bool parameters and needs no renderer.
 */
#include "engine/render/particle_effect.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "render_fixture.h"

using engine::ParticleEffect;
using engine::ParticleRenderMode;
using render_test::RenderFixture;
using render_test::Rgb;

namespace {

class ParticleEffectTest : public RenderFixture {
  protected:
    // The 10 s lifetime outlasts the short runs, so a count taken there is the number emitted
    // unless a test shortens it.
    ParticleEffect& AddEffect() {
        auto& go = engine.scene().CreateObject("fx");
        auto& e = go.AddComponent<ParticleEffect>();
        e.startLifetime = 10;
        e.emissionRate = 20;
        e.duration = 1;
        return e;
    }
    void Run(ParticleEffect& e, float seconds, float step = 0.02f) {
        // The half is added to round the number of steps: without it a quotient such as 99.99
        // would lose a step. Two seconds at 0.02 make 100 steps.
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i) e.Simulate(step);
    }
    // One particle flying right at 150 units per second, drawn as a 10-unit square.
    ParticleEffect& AddDart() {
        // The spread and the variation are zeroed so that the particle's place is exact; equal
        // start and end values keep its size and colour the same at any age. Its speed stays at
        // the component's default.
        auto& e = AddEffect();
        e.emissionRate = 0;
        e.burst = 1;
        e.direction = 0;
        e.spread = 0;
        e.speedVariation = 0;
        e.startSize = e.endSize = 10;
        e.endColor = e.startColor;
        return e;
    }
};

TEST_F(ParticleEffectTest, EmitsAtItsRateForItsDurationThenEndsWhenTheLastParticleDies) {
    auto& e = AddEffect();
    e.burst = 5;
    e.Play();
    EXPECT_TRUE(e.IsPlaying());
    EXPECT_EQ(e.particleCount(), 5u);
    Run(e, 2);
    EXPECT_EQ(e.particleCount(), 25u);  // burst + 1 s at 20 per second
    EXPECT_TRUE(e.IsPlaying());
    // The burst dies at 10 s and the last emitted particle at about 11 s, so at 12 s in total
    // nothing is left and the effect stops counting as playing.
    Run(e, 10);
    EXPECT_EQ(e.particleCount(), 0u);
    EXPECT_FALSE(e.IsPlaying());
}

// Once births and deaths balance, the count settles at lifetime times rate: 0.5 * 20 = 10. The
// tolerance of 1 allows for a particle born or dying on either side of the last step.
TEST_F(ParticleEffectTest, LoopingEffectKeepsEmittingAcrossCycles) {
    auto& e = AddEffect();
    e.loop = true;
    e.startLifetime = 0.5f;
    e.Play();
    Run(e, 5);
    EXPECT_TRUE(e.IsPlaying());
    EXPECT_NEAR(static_cast<float>(e.particleCount()), 10.0f, 1.0f);  // half a second of 20 per second
}

// IsPlaying speaks of the emission and IsAlive of the particles left. After a plain Stop the count
// holds, because half a second is far below the 10 s lifetime; Stop(true) drops the particles at
// once.
TEST_F(ParticleEffectTest, StopEndsEmissionAndLetsParticlesFadeUnlessCleared) {
    auto& e = AddEffect();
    e.loop = true;
    e.Play();
    Run(e, 0.5f);
    size_t before = e.particleCount();
    e.Stop();
    EXPECT_FALSE(e.IsPlaying());
    Run(e, 0.5f);
    EXPECT_EQ(e.particleCount(), before);
    EXPECT_TRUE(e.IsAlive());
    e.Play();
    EXPECT_TRUE(e.IsPlaying());
    e.Stop(true);
    EXPECT_FALSE(e.IsAlive());
}

TEST_F(ParticleEffectTest, PlayWhilePlayingDoesNotRestartTheCycle) {
    auto& e = AddEffect();
    e.Play();
    Run(e, 0.5f);
    e.Play();
    EXPECT_NEAR(e.time(), 0.5f, 1e-3f);
}

// The limit holds for the burst, cut from 50 to 7, and for the steady emission after it.
TEST_F(ParticleEffectTest, NeverMoreThanMaxParticles) {
    auto& e = AddEffect();
    e.maxParticles = 7;
    e.burst = 50;
    e.Play();
    Run(e, 1);
    EXPECT_EQ(e.particleCount(), 7u);
}

TEST_F(ParticleEffectTest, GameTimeDrivesItAndTimeScaleZeroFreezesIt) {
    auto& e = AddEffect();
    e.Play();
    engine.RunFrames(30, 1.0f / 60);
    size_t n = e.particleCount();
    EXPECT_GT(n, 0u);
    engine::Time::SetScale(0);
    engine.RunFrames(60, 1.0f / 60);
    EXPECT_EQ(e.particleCount(), n);
    // The scale is set through a static function rather than on this engine, so it is put back for
    // whatever runs next.
    engine::Time::SetScale(1);
}

TEST_F(ParticleEffectTest, PlaysOnEnableWhenAskedAndComesBackCleanAfterDisable) {
    auto& go = engine.scene().CreateObject("pooled");
    // The object is inactive while the component is added, so that playOnEnable and burst are
    // already set when it is first enabled.
    go.SetActive(false);
    auto& e = go.AddComponent<ParticleEffect>();
    e.playOnEnable = true;
    e.burst = 3;
    go.SetActive(true);
    EXPECT_TRUE(e.IsPlaying());
    EXPECT_EQ(e.particleCount(), 3u);
    go.SetActive(false);
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_EQ(e.particleCount(), 0u);
}

// The game moves every effect that plays or still shows particles, however it came to: each case ends
// with three fresh particles of a quarter-second life, which the game's frames must age away.
TEST_F(ParticleEffectTest, TheGameMovesEveryEffectThatPlaysAgainOrIsEnabledWhilePlaying) {
    struct Case {
        const char* label;
        std::function<void(engine::GameObject&, ParticleEffect&)> before;
    };
    const Case cases[] = {
        {"played again after it ended by itself",
         [this](engine::GameObject&, ParticleEffect& e) {
             e.Play();
             engine.RunFrames(60, 1.0f / 60);
             // An ASSERT inside a lambda leaves only the lambda; the particle count checked after
             // the call is what ends the test.
             ASSERT_FALSE(e.IsPlaying());
             e.Play();
         }},
        {"cleared and played again",
         [](engine::GameObject&, ParticleEffect& e) {
             e.Play();
             e.Stop(true);
             e.Play();
         }},
        {"played while its object was inactive, then shown",
         [](engine::GameObject& go, ParticleEffect& e) {
             go.SetActive(false);
             e.Play();
             go.SetActive(true);
         }},
        {"played while disabled, then enabled",
         [](engine::GameObject&, ParticleEffect& e) {
             e.SetEnabled(false);
             e.Play();
             e.SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto& go = engine.scene().CreateObject(c.label);
        auto& e = go.AddComponent<ParticleEffect>();
        e.emissionRate = 0;
        e.burst = 3;
        e.duration = 0.1f;
        e.startLifetime = 0.25f;
        c.before(go, e);
        ASSERT_EQ(e.particleCount(), 3u);
        // Thirty frames are 0.5 s, longer than both the 0.1 s duration and the 0.25 s lifetime.
        engine.RunFrames(30, 1.0f / 60);
        EXPECT_EQ(e.particleCount(), 0u);
        EXPECT_FALSE(e.IsPlaying());
    }
}

struct StretchCase {
    const char* name;
    ParticleRenderMode mode;
    float lengthScale;
    float mirror;  // the effect's x scale
    // World x of a point the dart must cover and of one it must leave black. With the head at 15,
    // a trail of 10 * 3 = 30 covers about -15 to 15, so 2 is lit and 25 dark; a length scale of -3
    // covers 15 to 45, so 35 is lit and 2 dark.
    float litX, darkX;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StretchTest : public ParticleEffectTest, public ::testing::WithParamInterface<StretchCase> {};

// After 0.1 s the dart's head is 15 units from the origin; a stretched one trails 30 units behind it.
TEST_P(StretchTest, LengthScaleSetsTheTrailAndItsSign) {
    const StretchCase& c = GetParam();
    AddMainCamera();
    auto& e = AddDart();
    e.renderMode = c.mode;
    e.lengthScale = c.lengthScale;
    e.transform().SetLocalScale({c.mirror, 1, 1});
    e.Play();
    e.Simulate(0.1f);
    // Any colour but the black background counts as lit. Both reads come from the same drawn
    // frame.
    EXPECT_NE(PixelAtWorld(c.litX, 0), (Rgb{0, 0, 0})) << c.name;
    EXPECT_EQ(PixelAtWorld(c.darkX, 0), (Rgb{0, 0, 0})) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, StretchTest,
    ::testing::Values(StretchCase{"Billboard", ParticleRenderMode::Billboard, 3, 1, 15, 0},
                      StretchCase{"StretchTrailsBehind", ParticleRenderMode::Stretch, 3, 1, 2, 25},
                      StretchCase{"NegativeLengthPointsAhead", ParticleRenderMode::Stretch, -3, 1, 35, 2},
                      StretchCase{"MirroredEffectFliesLeft", ParticleRenderMode::Billboard, 3, -1, -15, 15},
                      StretchCase{"MirroredStretchWithNegativeLength", ParticleRenderMode::Stretch, -3, -1,
                                  -35, -2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimatorBoolTest, SetAndGetByNameAndUnknownNamesAreLoggedOnce) {
    engine::Engine engine;
    auto& a = engine.scene().CreateObject("fx").AddComponent<engine::Animator>();
    a.parameters = {{"isOn", false}, {"big", true}};
    a.SetBool("isOn", true);
    EXPECT_TRUE(a.GetBool("isOn"));
    EXPECT_TRUE(a.GetBool("big"));
    // The capture starts after the accesses to known names. The failed set and the failed get that
    // follow share one message, and the set must not add the parameter.
    engine::LogCapture log;
    a.SetBool("nope", true);
    EXPECT_FALSE(a.GetBool("nope"));
    EXPECT_EQ(log.Count("no bool parameter \"nope\""), 1u);
    EXPECT_FALSE(a.HasParameter("nope"));
}

}  // namespace
