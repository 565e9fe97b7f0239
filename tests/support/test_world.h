#pragma once
// The world every test starts from. Before each test the runner puts back what outlives a test in the
// process (the random source and its seed, the store, the advert answers, the once-logged lines, the
// recorded links and vibrations, the clock, the settings assets, the loaded templates, clips, sprites and
// sounds), so no test sees another's leftovers whatever order the suite runs in. Scene tests stand on
// TestWorld, which builds the engine.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "engine/assets/scene_loader.h"
#include "engine/assets/template_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_settings.h"
#include "engine/platform/clock.h"
#include "engine/platform/input_key_map.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/random.h"
#include "engine/render/clip_library.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_library.h"
#include "engine/runtime/engine_services.h"
#include "engine/services/adverts.h"
#include "engine/services/device.h"
#include "engine/services/links.h"

namespace testing_support {

// The seed of a fresh process: a test run alone draws what it draws in the shuffled suite.
inline constexpr uint32_t kTestSeed = std::mt19937::default_seed;

// Puts the engine's class-wide state back to a fresh process's. The loaded assets go too: a test that
// adds a template or a clip in code must not hand it to the tests after it.
inline void ResetEngineWorld() {
    engine::Random::Instance().ClearScript();
    engine::Random::Instance().Seed(kTestSeed);
    engine::KeyValueStore::Instance().Reset();
    engine::Adverts::Reset();
    engine::ResetLogOnce();
    engine::Links::ClearRecorded();
    engine::Device::ResetVibrationCount();
    engine::Device::SetHeadless(std::nullopt);
    engine::Device::SetDevelopmentBuild(std::nullopt);
    engine::Clock::SetInstance(nullptr);
    engine::AppSettings::Unload();
    engine::AdvertSettings::Unload();
    engine::KeyMap::Unload();
    engine::PhysicsSettings::Unload();
    engine::RenderSettings::Unload();
    engine::TemplateLibrary::Instance().Clear();
    engine::ForgetScenesReadAhead();
    engine::ClipLibraries::Instance().Clear();
    engine::SpriteLibrary::Instance().Clear();
    engine::AudioClipCache::Instance().Clear();
}

// A file or folder of this process's own in the temp folder ("shot.png" -> "shot-<pid>.png"): the suites
// run as separate processes side by side.
inline std::filesystem::path TempPath(const std::string& name) {
    const std::filesystem::path given(name);
    return std::filesystem::temp_directory_path() /
           (given.stem().string() + "-" + std::to_string(::getpid()) + given.extension().string());
}

// Runs a reset before every test (the engine's, or the game's, which includes it).
class WorldReset : public testing::EmptyTestEventListener {
  public:
    explicit WorldReset(void (*reset)()) : reset_(reset) {}
    void OnTestStart(const testing::TestInfo&) override { reset_(); }

  private:
    void (*reset_)();
};

// A test with an engine of its own, built after the world was put back.
class TestWorld : public ::testing::Test {
  protected:
    // The platform's services, headless (input, UI, physics, animation, drawing, sound); returns the
    // offscreen renderer.
    engine::RenderService& InstallServices() {
        return engine::InstallEngineServices(engine, {.headless = true});
    }

    engine::Engine engine;
};

}  // namespace testing_support
