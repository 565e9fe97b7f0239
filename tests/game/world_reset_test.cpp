// Every test starts from the same world: whichever of the two runs first leaves everything changed, and
// the other still finds it as a fresh process has it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/random.h"
#include "engine/services/adverts.h"
#include "game/adverts/video_ads_helper.h"
#include "game/data/game_data.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/level.h"
#include "game_world.h"

namespace {

using game::GameData;
using game::Level;

// One name serves as the store key, the log-once key, the template name and the object name.
constexpr const char* kKey = "WorldResetTest";
// Has to differ from the sizeStoryStage that the settings normally hold, or the check for a
// leftover override would fail on a fresh world.
constexpr int kChangedStages = 77;

// The parameter is never read; it exists only so that the same body runs twice.
class WorldResetTest : public testing::TestWithParam<int> {};

TEST_P(WorldResetTest, EachTestFindsTheWorldOfAFreshProcessWhateverTheOneBeforeItLeft) {
    // A second generator with the test seed gives the expected draws. Five equal values from a
    // range of about a million show that the shared generator has both the right seed and the
    // right position, with no draw used up before.
    engine::Random fresh(testing_support::kTestSeed);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(engine::Random::Instance().Range(0, 1 << 20), fresh.Range(0, 1 << 20));
    EXPECT_EQ(engine::Random::Instance().ScriptRemaining(), 0u);
    EXPECT_FALSE(engine::KeyValueStore::Instance().HasKey(kKey));
    EXPECT_EQ(engine::Adverts::QueuedHeadlessAnswers(), 0u);
    EXPECT_FALSE(game::VideoAdsHelper::onFinished || game::VideoAdsHelper::onSkipped ||
                 game::VideoAdsHelper::onFailed);
    EXPECT_FALSE(game::VideoAdsHelper::isInitializing);
    EXPECT_EQ(game::VideoAdsHelper::PendingResults(), 0u);
    // This check also makes a change: a successful claim uses the key up, so the second run gets
    // true only if claims were cleared in between.
    EXPECT_TRUE(engine::ClaimLogOnce(kKey));
    EXPECT_FALSE(engine::TemplateLibrary::Instance().Exists(kKey));
    EXPECT_NE(game::LevelSettings::Instance().sizeStoryStage, kChangedStages);
    EXPECT_FALSE(GameData::isLoaded);
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(Level::state, Level::State::None);
    EXPECT_EQ(Level::score, 0);
    EXPECT_TRUE(Level::allowRetry);

    // Everything changed for the test after this one.
    engine::Random::Instance().Script({3});
    engine::KeyValueStore::Instance().SetInt(kKey, 1);
    engine::Adverts::QueueHeadlessAnswer(engine::AdvertAnswer::Finished);
    game::VideoAdsHelper::onFinished = game::VideoAdsHelper::Callback([] {});
    game::VideoAdsHelper::onFailed = game::VideoAdsHelper::Callback([] {});
    game::VideoAdsHelper::isInitializing = true;
    auto tree = std::make_unique<engine::ObjectTree>();
    tree->objects.push_back(std::make_unique<engine::GameObject>(kKey));
    // The tree owns the object through objects, while roots holds a plain pointer to it, so the
    // object must be stored first.
    tree->roots.push_back(tree->objects.back().get());
    engine::TemplateLibrary::Instance().Add(kKey, std::move(tree));
    auto levels = std::make_unique<game::LevelSettings>();
    levels->sizeStoryStage = kChangedStages;
    // From here Instance() is expected to give 77 stages until the override is undone, which the
    // check above would notice in the next run.
    game::LevelSettings::Override(std::move(levels));
    // Each of these values is the opposite of, or differs from, what the checks above expect, for
    // example 500 coins against 0.
    GameData::isLoaded = true;
    GameData::coin = 500;
    Level::state = Level::State::Playing;
    Level::score = 900;
    Level::allowRetry = false;
}

// Two runs are the minimum: with one, no test would follow the changes and find what they left.
INSTANTIATE_TEST_SUITE_P(TwoRuns, WorldResetTest, testing::Values(1, 2));

TEST(WorldResetOfAdverts, TheHelpersKeptObjectGoesAndANewOneIsMadeForTheNextTest) {
    engine::Engine engine;
    game::VideoAdsHelper* helper = game::VideoAdsHelper::GetInstance();
    ASSERT_NE(helper, nullptr);
    // An object kept across scenes does not go away with a scene change, so the reset has to
    // destroy it explicitly.
    ASSERT_TRUE(engine.scene().IsKeptAcrossScenes(helper->gameObject()));
    testing_support::ResetGameWorld();
    // Destruction is only marked at this point, so the helper can still be read; after the next
    // frame the test looks the object up by name instead of using the pointer.
    EXPECT_TRUE(helper->gameObject().IsDestroying());
    EXPECT_FALSE(game::VideoAdsHelper::isInitializing);
    engine.RunFrames(1);
    EXPECT_EQ(engine.scene().Find(game::VideoAdsHelper::kObjectName), nullptr);
}

}  // namespace
