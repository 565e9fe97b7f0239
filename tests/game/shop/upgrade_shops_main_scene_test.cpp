// The status and skill shops as the player meets them in the hub, on a save file: the shop dialog's
// status tab, an upgrade by tap, the skill tab, an upgrade and the skill information by tap; after each
// step the file holds exactly the rows that step writes. Then the guided tour's status and skill steps,
// followed by tapping where its pointer points, each advancing the saved step once. The frames of both
// tabs are written to the build's screenshots folder.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/key_value_store.h"
#include "game/data/game_data.h"
#include "game/data/settings/skill_settings.h"
#include "game/data/settings/status_settings.h"
#include "game/roster/skill_info.h"
#include "game/shop/skill_shop.h"
#include "game/shop/skill_shop_item.h"
#include "game/shop/status_shop.h"
#include "game/shop/status_shop_item.h"
#include "game/ui/scenes/scene_main.h"
#include "main_scene.h"
#include "screenshots.h"
#include "store_rows.h"

namespace {

using game::GameData;
using test_support::ChangedKeys;
using test_support::StoredLiteral;

class UpgradeShopsMainSceneTest : public test_support::MainSceneTest {
  protected:
    // The entries of a shop's list, top to bottom.
    template <class Item, class Shop>
    std::vector<Item*> Entries() {
        std::vector<Item*> entries;
        Shop* shop = Only<Shop>();
        if (!shop || !shop->content) return entries;
        for (engine::Transform* child : shop->content->children())
            if (auto* item = child->gameObject().template GetComponent<Item>();
                item && !child->gameObject().IsDestroying())
                entries.push_back(item);
        return entries;
    }
    std::string HeroKey(const char* area, int index) {
        return "KVR_Character" + std::to_string(GameData::playerCharacter) + area + std::to_string(index) +
               "Level";
    }
    std::string NoticeText() { return game::Scene::Get()->noticeText->text; }
    int StoredGuide() { return std::stoi(StoredLiteral(Rows(), "KVR_Player_Guide")); }
    game::Scene_Main& Hub() { return *dynamic_cast<game::Scene_Main*>(game::Scene::Get()); }
    bool PointerOn(const engine::Transform& target) {
        const engine::Vec3 p = Hub().guidePointer->transform().position();
        const engine::Vec3 t = target.position();
        return std::abs(p.x - t.x) < 0.01f && std::abs(p.y - t.y) < 0.01f;
    }
};

TEST_F(UpgradeShopsMainSceneTest, AStatusAndASkillAreUpgradedByTapAndTheSkillInformationOpens) {
    EnterHub();
    Tap("MainMenu/ShopButton");
    ASSERT_EQ(Title(), "SHOP");
    Tap("ShopDialog/Tabs/Tab3");

    // Every stat the settings offer, in order: the first is the maximum health at level 1.
    const auto statuses = Entries<game::StatusShopItem, game::StatusShop>();
    std::vector<int> offered;
    for (int s = 0; s < static_cast<int>(game::StatusSettings::Id().size()); ++s)
        if (game::StatusSettings::Id()[static_cast<size_t>(s)].upgradeStatus) offered.push_back(s);
    ASSERT_EQ(statuses.size(), offered.size());
    for (size_t i = 0; i < statuses.size(); ++i) EXPECT_EQ(statuses[i]->statusId, offered[i]);
    game::StatusShopItem& health = *statuses[0];
    EXPECT_EQ(health.titleText->text, "Max Health");
    EXPECT_EQ(health.levelText->text, "Lv.1");
    EXPECT_EQ(health.priceText->text, "100");
    test_support::SaveScreenshot(*render, "status_shop");

    const int coinBefore = GameData::coin;
    const auto beforeStatus = Rows();
    Tap(health.upgradeButton->transform());
    const auto afterStatus = Rows();
    EXPECT_EQ(ChangedKeys(beforeStatus, afterStatus),
              (std::set<std::string>{"KVR_Player_Coin", HeroKey("_Status", 0), "KVR_Stat5_Value"}));
    EXPECT_EQ(StoredLiteral(afterStatus, "KVR_Player_Coin"), std::to_string(coinBefore - 100));
    EXPECT_EQ(StoredLiteral(afterStatus, HeroKey("_Status", 0)), "2");
    EXPECT_EQ(StoredLiteral(afterStatus, "KVR_Stat5_Value"), "1");
    EXPECT_EQ(NoticeText(), "Upgrade Complete");
    EXPECT_EQ(health.levelText->text, "Lv.2");
    EXPECT_EQ(health.priceText->text, "110");

    // Part way down the list, the rows cut at the list's edges are cut cleanly.
    engine::UiScrollArea* statusList = Only<game::StatusShop>()->shopArea.Get();
    ASSERT_GT(statusList->ScrollRange(), 0) << "more stats than fit";
    statusList->SetPosition(0.4f);
    RunSeconds(0.1f);
    test_support::SaveScreenshot(*render, "status_shop_scrolled");

    Tap("ShopDialog/Tabs/Tab4");
    const auto skills = Entries<game::SkillShopItem, game::SkillShop>();
    ASSERT_EQ(skills.size(), 4u);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(skills[static_cast<size_t>(slot)]->slotId, slot);
        EXPECT_EQ(skills[static_cast<size_t>(slot)]->skillId,
                  static_cast<int>(GameData::SkillInSlot(slot, 0, -1)));
    }
    game::SkillShopItem& first = *skills[0];
    const auto& skill = game::SkillSettings::Id()[static_cast<size_t>(first.skillId)];
    EXPECT_EQ(first.titleText->text, skill.name);
    EXPECT_EQ(first.levelText->text, "Lv.1");
    const int skillPrice = first.price;
    EXPECT_EQ(skillPrice, 500);
    test_support::SaveScreenshot(*render, "skill_shop");

    const int coinBeforeSkill = GameData::coin;
    const auto beforeSkill = Rows();
    Tap(first.upgradeButton->transform());
    const auto afterSkill = Rows();
    EXPECT_EQ(ChangedKeys(beforeSkill, afterSkill),
              (std::set<std::string>{"KVR_Player_Coin", HeroKey("_Skill", 0)}));
    EXPECT_EQ(StoredLiteral(afterSkill, "KVR_Player_Coin"), std::to_string(coinBeforeSkill - skillPrice));
    EXPECT_EQ(StoredLiteral(afterSkill, HeroKey("_Skill", 0)), "2");
    EXPECT_EQ(first.levelText->text, "Lv.2");

    // The entry's information control opens the skill information at the slot's level.
    engine::Transform* info = first.transform().Find("Info");
    ASSERT_NE(info, nullptr);
    const auto beforeInfo = Rows();
    Tap(*info);
    game::SkillInfo* panel = game::SkillInfo::Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_EQ(panel->skillId, first.skillId);
    EXPECT_EQ(panel->titleText->text, skill.name);
    EXPECT_EQ(panel->levelText->text, "Lv.2");
    EXPECT_TRUE(ChangedKeys(beforeInfo, Rows()).empty()) << "looking writes nothing";
    test_support::SaveScreenshot(*render, "skill_shop_info");
}

// Follows the tour from a saved step: opens the shop, the step's tab, and taps where the pointer points.
class GuidedUpgradeTest : public UpgradeShopsMainSceneTest {
  protected:
    void StartAtStep(int step) {
        GameData::guide = step;
        GameData::coin = 5000;  // enough for a second upgrade of each kind
        GameData::SavePlayer();
        EnterHub();
        ASSERT_TRUE(Hub().guideActive);
    }
    // The step's own tab, the pointer on the first entry's upgrade button, and a tap there.
    template <class Item, class Shop>
    void CompleteStep(const char* tab) {
        if (!Hub().IsShown(game::Scene_Main::Element::Shop)) {
            ASSERT_TRUE(
                PointerOn(*engine.scene().Find("Canvas", true)->transform().Find("MainMenu/ShopButton")));
            Tap("MainMenu/ShopButton");
        }
        engine::GameObject* canvas = engine.scene().Find("Canvas", true);
        engine::Transform* tabButton = canvas->transform().Find(std::string("ShopDialog/Tabs/") + tab);
        ASSERT_NE(tabButton, nullptr);
        EXPECT_TRUE(PointerOn(*tabButton)) << "the pointer shows the tab first";
        Tap(*tabButton);
        const auto entries = Entries<Item, Shop>();
        ASSERT_FALSE(entries.empty());
        ASSERT_TRUE(entries[0]->upgradeButton->activeInHierarchy());
        EXPECT_TRUE(PointerOn(entries[0]->upgradeButton->transform())) << "then the upgrade button";
        Tap(Hub().guidePointer->transform());  // the finger lands where the pointer points
    }
};

TEST_F(GuidedUpgradeTest, TheStatusAndSkillStepsAreCompletedWhereThePointerPointsEachOnce) {
    StartAtStep(1);
    CompleteStep<game::StatusShopItem, game::StatusShop>("Tab3");
    EXPECT_EQ(StoredGuide(), 2);
    EXPECT_EQ(std::stoi(StoredLiteral(Rows(), HeroKey("_Status", 0))), 2) << "the pointed button upgraded";
    Tap(Entries<game::StatusShopItem, game::StatusShop>()[0]->upgradeButton->transform());
    EXPECT_EQ(StoredGuide(), 2) << "a second status upgrade is not the skill step";

    CompleteStep<game::SkillShopItem, game::SkillShop>("Tab4");
    EXPECT_EQ(StoredGuide(), 3);
    EXPECT_FALSE(Hub().guidePointer->activeSelf()) << "the tour is over";
    Tap(Entries<game::SkillShopItem, game::SkillShop>()[0]->upgradeButton->transform());
    EXPECT_EQ(StoredGuide(), 3);
}

TEST_F(GuidedUpgradeTest, ASavedSkillStepIsCompletedWhereThePointerPointsOnce) {
    StartAtStep(2);
    // The status tab on the way does not complete the skill step.
    Tap("MainMenu/ShopButton");
    Tap("ShopDialog/Tabs/Tab3");
    Tap(Entries<game::StatusShopItem, game::StatusShop>()[0]->upgradeButton->transform());
    EXPECT_EQ(StoredGuide(), 2);
    CompleteStep<game::SkillShopItem, game::SkillShop>("Tab4");
    EXPECT_EQ(StoredGuide(), 3);
}

}  // namespace
