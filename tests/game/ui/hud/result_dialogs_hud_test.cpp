// The result dialogs inside the shipped battle HUD: the panel's show runs their fill, the reward row
// uses the dialog's own tile, and the reborn offer is the fail dialog's video button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/text_mesh.h"
#include "engine/services/adverts.h"
#include "engine/services/device.h"
#include "game/adverts/video_ads_helper.h"
#include "game/data/settings/level_settings.h"
#include "game/ui/hud/level_complete_dialog.h"
#include "game/ui/hud/level_fail_dialog.h"
#include "game/ui/widgets/stage_info_item.h"
#include "hud_fixture.h"

namespace game {
namespace {

// Drives the complete and fail dialogs through the Panel's static show and hide calls and reads
// what they display from the HUD's scene objects. The constructor sets up a won story battle with
// level settings, a stored best score and takings; the destructor puts the save values back and
// clears the level's statics. A test first runs StartBattle so that the dialogs are put away, then
// sets the level's state and any reborn flag, shows a dialog and lets frames pass before it checks
// the result.
class ResultDialogsInHud : public hud_test::HudFixture {
  protected:
    ResultDialogsInHud() {
        // The old values are taken before anything below overwrites them. This is done in the
        // constructor, which googletest runs ahead of SetUp, so the battle's values are already in
        // place when the set-up runs.
        savedMode = GameData::gameMode;
        savedStage = GameData::playStage;
        savedSubStage = GameData::playSubStage;
        savedStory = GameData::storyScore;
        engine::Adverts::Reset();
        engine::Device::SetHeadless(true);
        auto owned = std::make_unique<LevelSettings>();
        // Stage and sub-stage are used as plain indexes here: playStage 0 and playSubStage 1 pick
        // storyStage[0].subStage[1], so two sub-stages are needed though only the second is
        // filled.
        owned->storyStage.resize(1);
        owned->storyStage[0].subStage.resize(2);
        auto& record = owned->storyStage[0].subStage[1];
        record.sizeBonusClear = 2;
        record.bonusClear.resize(2);
        record.bonusClear[0].itemType = RewardType::Coin;
        record.bonusClear[0].itemValue = 300;
        record.bonusClear[1].itemType = RewardType::Diamond;
        record.bonusClear[1].itemValue = 2;
        // Ownership passes to LevelSettings; the record reference above is not used after this,
        // and Unload in the destructor drops the override.
        LevelSettings::Override(std::move(owned));
        GameData::gameMode = GameMode::StoryMode;
        GameData::playStage = 0;
        GameData::playSubStage = 1;
        // The best score sits at [0][1], matching the stage and sub-stage above, and equals the
        // level's score, so both lines of the complete dialog read 2.8k.
        GameData::storyScore = {{0, 2800}};
        Level::score = 2800;
        // Shown as 1:23: 83.4 s is one minute and 23 whole seconds, with the fraction dropped.
        Level::levelTime = 83.4f;
        Level::coin = 1250;
        Level::diamond = 3;
        Level::ruby = 0;
        Level::bonusClear = true;
    }
    ~ResultDialogsInHud() override {
        // These statics go back to fixed resting values; only the GameData ones were saved.
        Level::state = Level::State::None;
        Level::score = 0;
        Level::levelTime = 0;
        Level::coin = Level::diamond = Level::ruby = 0;
        Level::bonusClear = false;
        Level::allowReborn = false;
        GameData::gameMode = savedMode;
        GameData::playStage = savedStage;
        GameData::playSubStage = savedSubStage;
        GameData::storyScore = savedStory;
        LevelSettings::Unload();
        engine::Adverts::Reset();
        engine::Device::SetHeadless(std::nullopt);
    }

    // The level's start: the start dialog opens, the battle begins and the frame closes behind it,
    // putting every dialog away until the battle's end shows one.
    void StartBattle() {
        Level::state = Level::State::Ready;
        Panel::ShowStartDialog();
        Frames(10);
        Level::state = Level::State::Playing;
        Panel::HideStartDialog();
        // Gives the closing animation time to finish, since the dialogs are expected to be
        // inactive only once the frame has closed.
        Frames(50);
        ASSERT_FALSE(At("CompleteDialog").activeSelf());
        ASSERT_FALSE(At("FailDialog").activeSelf());
    }

    // The path must name an object with a TextMesh, as the component is dereferenced without a
    // check.
    std::string Text(const char* path) { return At(path).GetComponent<engine::TextMesh>()->text; }

    GameMode savedMode;
    int savedStage, savedSubStage;
    std::vector<std::vector<int>> savedStory;
};

TEST_F(ResultDialogsInHud, ShowingTheCompleteDialogFillsItFromTheWonBattle) {
    ASSERT_NE(At("CompleteDialog").GetComponent<LevelCompleteDialog>(), nullptr);
    StartBattle();
    Level::state = Level::State::Complete;
    Panel::ShowCompleteDialog();
    Frames(30);
    EXPECT_TRUE(At("CompleteDialog").activeInHierarchy());
    EXPECT_TRUE(At("CompleteDialog/Content/Stars/Slot1/Star").activeSelf());
    EXPECT_TRUE(At("CompleteDialog/Content/Stars/Slot2/Star").activeSelf());
    EXPECT_FALSE(At("CompleteDialog/Content/Stars/Slot3/Star").activeSelf())
        << "the show animation keeps it off";
    EXPECT_EQ(Text("CompleteDialog/Content/Score"), "2.8k");
    EXPECT_EQ(Text("CompleteDialog/Content/HighScore"), "2.8k");
    EXPECT_EQ(Text("CompleteDialog/Content/Time"), "1:23");
    EXPECT_EQ(Text("CompleteDialog/Content/Picked/Coin"), "x1.25k");
    EXPECT_EQ(Text("CompleteDialog/Content/Picked/Diamond"), "x3");
    EXPECT_EQ(Text("CompleteDialog/Content/Mode"), "StoryMode");
    EXPECT_EQ(Text("CompleteDialog/Content/BonusClear/Title"), "First clear bonus");
    engine::Transform& point = At("CompleteDialog/Content/BonusClear/Point").transform();
    // Only active children count, so a hidden child under the point, such as a template tile, does
    // not disturb the expected two.
    std::vector<StageInfoItem*> tiles;
    for (engine::Transform* child : point.children())
        if (child->gameObject().activeInHierarchy())
            tiles.push_back(child->gameObject().GetComponent<StageInfoItem>());
    // Stops the test here if the count is off, because the lines below index both tiles.
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->itemValue, 300);
    EXPECT_EQ(tiles[1]->itemType, RewardType::Diamond);
    // The tiles draw over the dialog's back.
    const int back = At("CompleteDialog/Back").GetComponent<engine::SpriteRenderer>()->order;
    EXPECT_GT(tiles[0]->itemBg->order, back);
    EXPECT_GT(tiles[0]->valueText->order, back);
}

TEST_F(ResultDialogsInHud, TheFailDialogOffersItsVideoButtonOnlyWhenARebornIsPossible) {
    ASSERT_NE(At("FailDialog").GetComponent<LevelFailDialog>(), nullptr);
    VideoAdsHelper::Initialize();
    StartBattle();
    // The refused case runs first, so the second turn also shows that the button comes back after
    // having been hidden.
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "reborn allowed" : "no reborn");
        Level::allowReborn = allowed;
        Level::state = Level::State::Fail;
        Panel::ShowFailDialog();
        Frames(30);
        EXPECT_TRUE(At("FailDialog").activeInHierarchy());
        EXPECT_EQ(At("FailDialog/Buttons/WatchVideo").activeSelf(), allowed);
        // The fail dialog reads 0 although the level's score is 2800, while the best score and the
        // time still come from the stored values.
        EXPECT_EQ(Text("FailDialog/Content/Score"), "0");
        EXPECT_EQ(Text("FailDialog/Content/HighScore"), "2.8k");
        EXPECT_EQ(Text("FailDialog/Content/Time"), "1:23");
        Panel::HideFailDialog();
        // Lets the dialog close fully before the next turn shows it again.
        Frames(60);
    }
}

}  // namespace
}  // namespace game
