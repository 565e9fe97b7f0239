// The roster views inside the shipped main scene, run headless: the chosen hero and the list of the
// other owned heroes, choosing one of them, the hero and skill information, and the unlock popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/engine_services.h"
#include "engine/services/adverts.h"
#include "engine/ui/ui_system.h"
#include "frame_diff.h"
#include "game/data/game_data.h"
#include "game/data/game_data_fixture.h"
#include "game/data/settings/character_settings.h"
#include "game/roster/character_info.h"
#include "game/roster/character_info_skill_item.h"
#include "game/roster/character_list.h"
#include "game/roster/character_list_item.h"
#include "game/roster/character_selected.h"
#include "game/roster/character_unlock.h"
#include "game/roster/skill_info.h"
#include "game/shop/character_base.h"
#include "game/ui/scenes/scene_main.h"
#include "screenshots.h"
#include "test_world.h"
#include "ui_input.h"

namespace {

using game::GameData;

class RosterMainSceneTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        // The services are installed before the save is loaded and the scene is started. The
        // returned render service is kept for the screenshots and pixel counts.
        render = &InstallServices();
        GameData::Load();
        // Every shipped hero owned and already announced; the Knight chosen.
        for (auto& hero : GameData::characters) hero.isUnlock = hero.isAlert = true;
        // The save is changed before the scene loads, so its views draw this roster when they
        // first wake. With every hero marked as announced, no unlock popup opens over the screen
        // unless a test clears a flag.
        GameData::playerCharacter = 0;
        ASSERT_TRUE(engine.LoadSceneNow("Main"));
        RunSeconds(0.5f);
        // A new save opens on the daily reward; closing it shows the main screen.
        hub = engine.scene().FindObjectOfType<game::Scene_Main>();
        ASSERT_NE(hub, nullptr);
        hub->Hide(game::Scene_Main::Element::DailyReward);
        RunSeconds(1.5f);
    }

    // The engine is taken to run 60 frames a second. Adding 0.5 before the cast rounds to the
    // nearest frame, so 0.3 seconds gives 18 frames even if the product falls slightly below 18.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    template <class T>
    T& Only() {
        T* found = engine.scene().FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    std::vector<int> Listed() {
        std::vector<int> heroes;
        // The ids come back in the order of the content's children, which is the order the tests
        // compare. Entries being destroyed are skipped, because a rebuilt list can still hold the
        // old ones until the next frame.
        for (engine::Transform* child : Only<game::CharacterList>().listArea->content->children())
            if (auto* item = child->gameObject().GetComponent<game::CharacterListItem>();
                item && !child->gameObject().IsDestroying())
                heroes.push_back(item->characterId);
        return heroes;
    }
    // A tap of one finger on the centre of an object, then time to react.
    void Tap(const engine::Transform& target) {
        test_support::PlayTap(target);
        RunSeconds(0.3f);
    }
    static std::string Name(int hero) {
        return game::CharacterSettings::Id()[static_cast<size_t>(hero)].name;
    }

    engine::RenderService* render = nullptr;
    // As a member, the capture exists before SetUp runs, so messages logged while the scene loads
    // are counted as well.
    engine::LogCapture log;
    game::Scene_Main* hub = nullptr;
};

TEST_F(RosterMainSceneTest, TheMainScreenShowsTheChosenHeroAndListsTheOthers) {
    const int last = static_cast<int>(GameData::characters.size()) - 1;
    ASSERT_GE(last, 2);
    auto& chosen = Only<game::CharacterSelected>();
    EXPECT_EQ(chosen.nameText->text, Name(0));
    EXPECT_EQ(chosen.characterPoint->childCount(), 1);
    std::vector<int> others;
    // The list runs from the highest index down and leaves out the chosen hero 0. With four heroes
    // it would read 3, 2, 1.
    for (int hero = last; hero >= 1; --hero) others.push_back(hero);
    EXPECT_EQ(Listed(), others);

    // The entry of hero 2 makes it the chosen hero; the Knight takes its place in the list.
    game::CharacterListItem* entry = nullptr;
    for (engine::Transform* child : Only<game::CharacterList>().listArea->content->children())
        if (auto* item = child->gameObject().GetComponent<game::CharacterListItem>();
            item && item->characterId == 2)
            entry = item;
    ASSERT_NE(entry, nullptr);
    // The handler is called directly and no frame runs before the checks, so the choice, the name
    // and the new list must all be in place when it returns.
    entry->OnSelect();
    EXPECT_EQ(GameData::playerCharacter, 2);
    EXPECT_EQ(chosen.nameText->text, Name(2));
    const std::vector<int> listed = Listed();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 2), 0);
    // Hero 0 has the lowest index, so in the descending order it belongs at the end of the list.
    EXPECT_EQ(listed.back(), 0);
    EXPECT_EQ(log.Count("no figure"), 0u);
}

TEST_F(RosterMainSceneTest, TheListsButtonsChooseAHeroAndStepThroughTheList) {
    auto& list = Only<game::CharacterList>();
    // The step buttons have work to do only when the entries are longer than the visible part, so
    // the test stops here if the scene does not meet that condition.
    ASSERT_GT(list.listArea->ContentLength(), list.listArea->VisibleLength()) << "more heroes than fit";
    EXPECT_FALSE(list.previousButton->activeSelf());
    ASSERT_TRUE(list.nextButton->activeSelf());
    Tap(list.nextButton->transform());
    EXPECT_GT(list.listArea->Position(), 0);
    EXPECT_TRUE(list.previousButton->activeSelf());
    Tap(list.previousButton->transform());
    EXPECT_EQ(list.listArea->Position(), 0);

    game::CharacterListItem* second = nullptr;
    for (engine::Transform* child : list.listArea->content->children())
        if (auto* item = child->gameObject().GetComponent<game::CharacterListItem>();
            item && !second && item->characterId != Listed()[0])
            second = item;
    ASSERT_NE(second, nullptr);
    // The id is copied before the tap, because choosing the hero rebuilds the list and the entry
    // may be gone afterwards.
    const int hero = second->characterId;
    Tap(second->selectButton->transform());
    EXPECT_EQ(GameData::playerCharacter, hero);
    EXPECT_EQ(Only<game::CharacterSelected>().nameText->text, Name(hero));
}

TEST_F(RosterMainSceneTest, TheHeroInformationAndItsSkillIconsOpenTheirDialogs) {
    game::CharacterInfo::Show(1);
    RunSeconds(0.5f);
    auto& info = Only<game::CharacterInfo>();
    EXPECT_TRUE(info.gameObject().activeInHierarchy());
    EXPECT_EQ(info.titleText->text, Name(1));
    EXPECT_EQ(info.characterPoint->childCount(), 1);
    test_support::SaveScreenshot(*render, "hero_info");
    std::vector<game::CharacterInfoSkillItem*> icons;
    for (engine::Transform* child : info.skillArea->content->children())
        if (auto* icon = child->gameObject().GetComponent<game::CharacterInfoSkillItem>())
            icons.push_back(icon);
    // The assertion stops the test before icons[0] is used if the area holds no icons.
    ASSERT_EQ(icons.size(), 4u);
    icons[0]->OnView();
    RunSeconds(0.5f);
    auto& skill = Only<game::SkillInfo>();
    EXPECT_TRUE(skill.gameObject().activeInHierarchy());
    // The icon hands its own skill id and level to the panel, so both are compared with the icon
    // and not with fixed figures that depend on the shipped settings.
    EXPECT_EQ(skill.skillId, icons[0]->skillId);
    EXPECT_EQ(skill.currentLevelText->text, "Lv. " + std::to_string(icons[0]->heroSkillLevel));
}

TEST_F(RosterMainSceneTest, AHeroOwnedButNotAnnouncedGetsItsPopup) {
    // Hero 3 is already owned, so clearing this flag alone makes it the one hero waiting. The 0.6
    // seconds below just cover the delay between scheduling and the check.
    GameData::characters[3].isAlert = false;
    game::CharacterUnlock::ScheduleCheck();
    RunSeconds(0.6f);
    auto& popup = Only<game::CharacterUnlockPopup>();
    EXPECT_EQ(popup.nameText->text, Name(3));
    EXPECT_TRUE(GameData::characters[3].isAlert);
}

TEST_F(RosterMainSceneTest, TheHeroBaseDialogHoldsTheStatPanel) {
    auto& panel = Only<game::CharacterBase>();
    // The fields are checked before the dialog opens, so a reference lost from the scene is
    // reported here and not as a failure while the panel draws.
    ASSERT_TRUE(panel.characterPoint && panel.powerLevelText && panel.maxHpText && panel.attackText &&
                panel.defenseText && panel.criticalDamageText && panel.criticalRateText &&
                panel.blockRateText && panel.dodgeRateText);
    ASSERT_EQ(panel.equipmentSlotPoint.size(), 5u);
    for (const auto& point : panel.equipmentSlotPoint) EXPECT_TRUE(point);
    hub->Show(game::Scene_Main::Element::CharacterBase);
    EXPECT_TRUE(panel.isActiveAndEnabled());
    EXPECT_EQ(panel.characterPoint->childCount(), 1);
}

TEST_F(RosterMainSceneTest, TheHeroListDrawsNothingOutsideItsFrame) {
    // Six heroes owned: the five besides the chosen one are more than the list's frame shows at once.
    ASSERT_GE(GameData::characters.size(), 6u);
    // Heroes 0 to 5 stay owned. Hero 0 is the chosen one, so the list holds heroes 1 to 5.
    for (size_t hero = 6; hero < GameData::characters.size(); ++hero)
        GameData::characters[hero].isUnlock = false;
    auto& list = Only<game::CharacterList>();
    // Writing isUnlock directly raises no event, so the list has to be told to rebuild itself.
    list.RefreshList();
    RunSeconds(0.5f);
    ASSERT_EQ(Listed().size(), 5u);
    engine::UiScrollArea& area = *list.listArea;
    // Without entries beyond the frame there would be nothing to clip, and the pixel check below
    // would pass without proving anything.
    ASSERT_GT(area.ContentLength(), area.VisibleLength());
    const test_support::ClipFrame frame = test_support::ClipFrameOf(area);
    ASSERT_NE(frame.camera, nullptr);
    test_support::SaveScreenshot(*render, "roster_hero_list_of_five");

    // Every pixel outside the frame is as it is with the list emptied.
    for (float position : {0.0f, 0.5f, 1.0f}) {
        // The positions are the start, the middle and the end of the scroll range, so entries are
        // cut off at either edge of the frame in turn.
        area.SetPosition(position);
        const auto change =
            test_support::PixelsChangedByShowing(*render, area.content->gameObject(), frame.screen);
        EXPECT_EQ(change.outside, 0) << "scrolled to " << position;
        // This guards the check above: a list that drew nothing at all would also change no pixel
        // outside the frame.
        EXPECT_GT(change.inside, 0) << "the list shows";
    }
}

}  // namespace
