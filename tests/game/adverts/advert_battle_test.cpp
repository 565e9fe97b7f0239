// The rewarded video in a story battle played through the real scenes, its answers given by the input
// script: a skipped video leaves the battle lost, a watched one continues it; and a show refused while the
// service was down never runs its revive when the advert on leaving the battle finishes later.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
#include "engine/platform/key_value_store.h"
#include "game/adverts/video_ads_helper.h"
#include "game/adverts/video_ads_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/levels/story_play_fixture.h"
#include "store_rows.h"
#include "ui_input.h"

namespace game::story_play {
namespace {

using test_support::ChangedKeys;
using test_support::StoreRows;

class AdvertBattleTest : public StoryPlayTest {
  protected:
    // Plays the script: the advert's answer, then a tap on a HUD button.
    void AnswerAndTap(const char* answer, const std::string& path) {
        engine::Transform* button = Find(path);
        ASSERT_NE(button, nullptr);
        const engine::Vec2 p = test_support::UiPixel(*button);
        const std::string script = std::string("[{\"frame\": 1, \"advert\": \"") + answer +
                                   "\"}, {\"frame\": 1, \"down\": [" + std::to_string(p.x) + ", " +
                                   std::to_string(p.y) + "]}, {\"frame\": 3, \"up\": true}]";
        input().PlayScript(engine::InputScript::Parse(script, "advert"));
    }
    // Plays the story battle 1-1 until the hero, worn down to a tenth of its health, has lost it.
    void LoseTheBattle() {
        Tap("StartDialog/Buttons/Play");
        ASSERT_EQ(Level::state, Level::State::Playing);
        Character* hero = Level::Player();
        hero->hp = hero->maxHp / 10;
        const int frames = PlayWhilePlaying(60 * 60, false);
        ASSERT_EQ(Level::state, Level::State::Fail) << "after " << frames / 60 << " s";
        RunSeconds(1);
        ASSERT_TRUE(Shown("FailDialog"));
    }
    StoreRows Rows() {
        engine::KeyValueStore::Instance().CommitFrame();
        return test_support::ReadStoreRows(save);
    }
};

TEST_F(AdvertBattleTest, OnlyAWatchedVideoContinuesALostBattle) {
    OpenStoryOneOne();
    ASSERT_TRUE(VideoAdsHelper::IsInitialized()) << "the first visit of Load started the service";
    LoseTheBattle();
    ASSERT_TRUE(Shown("FailDialog/Buttons/WatchVideo"));
    const StoreRows lost = Rows();

    AnswerAndTap("skipped", "FailDialog/Buttons/WatchVideo");
    RunSeconds(1);
    EXPECT_EQ(log.Count("The ad was skipped before reaching the end."), 1u);
    EXPECT_EQ(Level::state, Level::State::Fail);
    EXPECT_TRUE(Shown("FailDialog"));
    EXPECT_FALSE(Level::Player()->isAlive());

    AnswerAndTap("finished", "FailDialog/Buttons/WatchVideo");
    RunSeconds(3);
    EXPECT_EQ(log.Count("Showing ad now..."), 2u);
    EXPECT_EQ(log.Count("The ad was successfully shown."), 1u);
    ASSERT_EQ(Level::state, Level::State::Playing);
    EXPECT_FALSE(Shown("FailDialog"));
    Character* hero = Level::Player();
    ASSERT_TRUE(hero->isAlive());
    EXPECT_EQ(hero->getHp(), hero->maxHp);
    EXPECT_TRUE(ChangedKeys(lost, Rows()).empty()) << "the revive itself stores nothing";
}

TEST_F(AdvertBattleTest, AShowRefusedWhileTheServiceWasDownIsNotRunByTheAdvertOnLeaving) {
    // The service cannot start on the first visit of Load: the settings hold no game id.
    VideoAdsSettings::Override(std::make_unique<VideoAdsSettings>()).androidGameId = "";
    OpenStoryOneOne();
    ASSERT_FALSE(VideoAdsHelper::IsInitialized());
    LoseTheBattle();
    EXPECT_FALSE(Shown("FailDialog/Buttons/WatchVideo")) << "no video is ready to offer";
    ASSERT_TRUE(Level::allowReborn);

    // A revive asked for now is refused...
    VideoAdsHelper::onFinished = VideoAdsHelper::Callback::Of<&Panel::OnWatchVideoComplete>(*Panel::Get());
    VideoAdsHelper::ShowAd(GameSettings::RewardVideoZoneId());
    EXPECT_EQ(log.Count("Unable to show ad. The ad placement zone " + GameSettings::RewardVideoZoneId() +
                        " is not ready."),
              1u);
    // ...and the service comes up later in the run.
    VideoAdsSettings::Unload();
    VideoAdsHelper::Initialize();
    RunSeconds(1);
    ASSERT_TRUE(VideoAdsHelper::IsReady());
    const StoreRows lost = Rows();

    // Leaving the battle shows the advert of the default zone, which is watched to its end.
    AnswerAndTap("finished", "FailDialog/Buttons/Exit");
    RunSeconds(0.2f);
    EXPECT_EQ(log.Count("Showing ad now..."), 1u);
    EXPECT_EQ(log.Count("The ad was successfully shown."), 1u);
    EXPECT_TRUE(Level::allowReborn) << "no revive was spent";
    EXPECT_EQ(SceneName(), "Load");
    std::set<std::string> saved;  // the game's keys; the clock keeps a mark of its own beside them
    for (const std::string& key : ChangedKeys(lost, Rows()))
        if (key.rfind("KVR_", 0) == 0) saved.insert(key);
    EXPECT_TRUE(saved.empty()) << "nothing was granted, first key: " << (saved.empty() ? "" : *saved.begin());
}

}  // namespace
}  // namespace game::story_play
