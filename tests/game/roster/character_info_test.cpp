// The hero information panel: name, figure, stats at the first level of the hero's class, power level,
// the final-form bonus summary, the four skill icons in either layout, and its show and hide events.
#include "game/roster/character_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/text_format.h"
#include "game/roster/character_info_skill_item.h"
#include "game/roster/skill_info.h"
#include "roster_fixture.h"

namespace {

using game::BonusStatus;
using game::CharacterInfo;
using game::CharacterInfoSkillItem;
using game::Color32;
using game::GameData;
using game::Scene;
using game::SceneEvent;
using game::SkillId;
using game::SkillInfo;
using game::StatusType;
using game::ValueUnit;
using roster_test::HeroName;
using roster_test::HeroSprite;

constexpr const char* kSkillTemplate = "TestHeroInfoSkill";
constexpr const char* kTemplateIcon = "template_icon";
constexpr int kHero = 2;
constexpr int kHp = static_cast<int>(StatusType::MaxHp);
constexpr int kAttack = static_cast<int>(StatusType::Attack);
constexpr engine::Vec3 kContentAt{500, 200, 0};
// Width and height differ, so a layout that steps along the wrong side of the icon gives wrong
// positions.
constexpr float kIconWidth = 80, kIconHeight = 60, kSpace = 10;

// Sets up one hero whose stats, saved levels and skills all have telling values, so that a panel
// line or icon reading the wrong slot shows a wrong number. Tests adjust the tables first if they
// need to, then call MakePanel and Show.
class CharacterInfoTest : public roster_test::RosterTest {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        auto& statuses = status().status;
        statuses[kHp].upgradeStatus = true;  // the only rated stat: rating = Hp / 1,000 x ten million
        statuses[kHp].maxStatus = 1000;
        // With fixed growth each level adds the same amount. Hp at saved level 3 is 125 + 2 x 10 =
        // 145, which gives a rating of 145 / 1,000 x 10,000,000 = 1,450,000.
        statuses[kHp].formulaStatusValue = 10;
        statuses[kAttack].formulaStatusValue = 5;
        for (int k : {kHp, kAttack}) statuses[k].formulaStatusType = game::UpgradeFormulaType::Fix;
        // Only this stat is switched to percent here, which is why its line alone is expected to
        // end in a percent sign.
        statuses[static_cast<int>(StatusType::CriticalRate)].valueType = ValueUnit::Percent;
        auto& hero = characters().character[kHero];
        // Each stat gets a base value of 20 plus its own index, so the number on a line tells
        // which stat was read: 23 comes from index 3 and 28 from index 8. Hp and Attack are then
        // overwritten with values of their own.
        for (int k = 0; k < formulas_test::kStatusCount; ++k) hero.baseStatus[k] = 20 + k;
        hero.baseStatus[kHp] = 125;
        hero.baseStatus[kAttack] = 1234;
        // Saved levels that differ from level 1: the stats shown ignore them, the power level does not.
        GameData::characters[kHero].statusLevel[kHp] = 3;
        GameData::characters[kHero].statusLevel[kAttack] = 4;
        // One level for each skill slot, in slot order and all different, so an icon that takes
        // its neighbour's level is noticed.
        GameData::characters[kHero].skillLevel = {3, 1, 4, 2};
        auto& skillTable = skills().skill;
        skillTable.resize(6);
        for (size_t s = 0; s < skillTable.size(); ++s) skillTable[s].iconName = "icon_" + std::to_string(s);
        // The text "null" stands for a skill without an icon of its own. The third slot below uses
        // this skill, so one of the four icons goes through that case.
        skillTable[4].iconName = "null";
        // The four slots name skills 5, 1, 4 and 3. The order is neither rising nor equal to the
        // slot numbers, so a slot number mistaken for a skill id gives a different icon.
        game::CharacterSetting& first = Fighter(kHero).setting[0];
        first.skill1Name = static_cast<SkillId>(5);
        first.skill2Name = static_cast<SkillId>(1);
        first.skill3Name = static_cast<SkillId>(4);
        first.skillUltimateName = static_cast<SkillId>(3);
        AddSkillTemplate();
    }

    // Registers the icon template that MakePanel names in skillPrefab. The root carries the item
    // component and a child carries the sprite, which starts with a sprite and a layer that the
    // tests can recognise when an icon leaves them untouched.
    static void AddSkillTemplate() {
        auto tree = std::make_unique<engine::ObjectTree>();
        tree->objects.push_back(std::make_unique<engine::GameObject>(kSkillTemplate));
        // The reference outlives later push_backs because the vector holds owning pointers:
        // growing it moves the pointers, not the objects.
        engine::GameObject& root = *tree->objects.back();
        tree->objects.push_back(std::make_unique<engine::GameObject>("Icon"));
        engine::GameObject& icon = *tree->objects.back();
        icon.transform().SetParent(&root.transform());
        auto& look = icon.AddComponent<engine::SpriteRenderer>();
        look.sprite = kTemplateIcon;
        look.sortingLayer = "UI";
        root.AddComponent<CharacterInfoSkillItem>().skillIcon = &look;
        // The roots list holds a plain pointer, while ownership stays with the objects list. The
        // object must therefore be in both.
        tree->roots.push_back(&root);
        engine::TemplateLibrary::Instance().Add(kSkillTemplate, std::move(tree));
    }

    // A panel with every text, a skill area whose content holds a "Fix" decoration and a stale icon, and
    // the given layout; woken only once its fields are set.
    CharacterInfo& MakePanel(int axes = 0, bool withStats = true, engine::Transform* parent = nullptr) {
        engine::GameObject& go = UiObject("CharacterInfo", {640, 360, 0}, parent);
        // The object is inactive while its component is added, so the panel cannot wake with empty
        // fields. The SetActive(true) at the end wakes it, unless a parent is inactive.
        go.SetActive(false);
        auto& panel = go.AddComponent<CharacterInfo>();
        panel.characterPoint = &UiObject("Point", {300, 250, 0}, &go.transform()).transform();
        panel.titleText = &Text(go);
        panel.transformText = &Text(go);
        // The four channels in hexadecimal are 0A, AB, CD and FF, which is the colour code
        // 0AABCDFF that the stat lines are expected to begin with after "^C".
        panel.baseStatusColor = Color32{10, 171, 205, 255};
        // Without stats these references stay empty, and the panel has to pass over them.
        if (withStats)
            for (auto line : {&CharacterInfo::powerLevelText, &CharacterInfo::maxHpText,
                              &CharacterInfo::attackText, &CharacterInfo::defenseText,
                              &CharacterInfo::criticalDamageText, &CharacterInfo::criticalRateText,
                              &CharacterInfo::blockRateText, &CharacterInfo::dodgeRateText})
                panel.*line = &Text(go);
        engine::GameObject& areaObject = UiObject("SkillArea", kContentAt, &go.transform());
        auto& area = areaObject.AddComponent<engine::UiScrollArea>();
        engine::GameObject& content = UiObject("Content", kContentAt, &areaObject.transform());
        area.content = &content.transform();
        // These two children differ in the tag. A refresh must keep the tagged frame and remove
        // the untagged icon, so the pair shows both sides of the rule.
        decoration = &UiObject("Frame", kContentAt, &content.transform());
        decoration->SetTag(CharacterInfo::kFixedTag);
        stale = &UiObject("StaleIcon", kContentAt, &content.transform());
        panel.skillArea = &area;
        panel.skillPrefab.name = kSkillTemplate;
        // 0 lays the icons out in a row and 1 in a column. The matching visible length is then
        // 300, the width, or 200, the height.
        panel.skillAxes = axes;
        panel.skillWidth = 300;
        panel.skillHeight = 200;
        panel.skillItemWidth = kIconWidth;
        panel.skillItemHeight = kIconHeight;
        panel.skillItemSpace = kSpace;
        go.SetActive(true);
        return panel;
    }

    // Collects the icons in child order, which is also slot order. The frame is passed over
    // because it has no skill item component.
    static std::vector<CharacterInfoSkillItem*> Icons(const CharacterInfo& panel) {
        std::vector<CharacterInfoSkillItem*> icons;
        for (engine::GameObject* child : Shown(*panel.skillArea->content))
            if (auto* icon = child->GetComponent<CharacterInfoSkillItem>()) icons.push_back(icon);
        return icons;
    }

    // Both are set again by each MakePanel call, so they belong to the panel made last and are
    // null before the first.
    engine::GameObject* decoration = nullptr;
    engine::GameObject* stale = nullptr;
};

// BonusSummary needs no panel, only stat names and units, so this test installs a plain status
// table itself instead of using the fixture.
TEST(CharacterInfoBonusSummary, ListsThePositiveBonusesInStatOrder) {
    using U = ValueUnit;
    // A bonus belongs to the stat at its own position in the list, and a default entry counts as
    // zero. In the fourth case index 2 holds -1 and is dropped, so index 3 follows index 0
    // directly. Each bonus ends in a space, also the last one, and "/ " goes between two of them.
    const struct {
        const char* name;
        std::vector<BonusStatus> bonuses;
        const char* summary;
    } cases[] = {
        {"no bonus at all", {}, ""},
        {"none above zero", {{U::Percent, 0}, {U::Unit, -3}}, ""},
        {"one percent bonus", {{U::Unit, 0}, {U::Percent, 10}}, "S1 +10% "},
        {"a percent then a unit bonus",
         {{U::Percent, 10}, {}, {U::Unit, -1}, {U::Unit, 5}},
         "S0 +10% / S3 +5 "},
        {"three",
         {{U::Unit, 7}, {U::Unit, 1}, {}, {}, {}, {}, {}, {}, {}, {}, {U::Percent, 250}},
         "S0 +7 / S1 +1 / S10 +250% "},
    };
    auto statuses = std::make_unique<game::StatusSettings>();
    statuses->status = formulas_test::PlainStatuses();
    game::StatusSettings::Override(std::move(statuses));
    for (const auto& c : cases) EXPECT_EQ(CharacterInfo::BonusSummary(c.bonuses), c.summary) << c.name;
    // The table installed above is global, so it is dropped here to keep it from reaching the
    // tests that follow.
    game::StatusSettings::Unload();
}

TEST_F(CharacterInfoTest, ShowsTheHerosNameFigureAndStatsAtTheFirstLevelOfItsClass) {
    // At this point there is no panel to find. The second call has to find the one made in
    // between, so a failed search must not be remembered as final.
    CharacterInfo::Show(kHero);
    CharacterInfo& panel = MakePanel();
    CharacterInfo::Show(kHero);
    EXPECT_EQ(panel.characterId, kHero);
    EXPECT_EQ(panel.titleText->text, HeroName(kHero));
    EXPECT_EQ(FigureAt(*panel.characterPoint), HeroSprite(kHero));
    auto* look = Shown(*panel.characterPoint)[0]->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(look->sortingLayer, "Popup");
    EXPECT_EQ(look->order, 5);
    EXPECT_EQ(Shown(*panel.characterPoint)[0]->transform().position(), panel.characterPoint->position());
    // Saved Hp level 3 gives 145 Hp: the power level counts it, the Hp line does not.
    EXPECT_EQ(panel.powerLevelText->text, "1,450,000");
    // Each row pairs a text field with its whole expected content. The colour code comes from
    // baseStatusColor, the number is the level 1 value with a thousands separator, and the percent
    // sign appears only for the critical rate.
    const struct {
        engine::Ref<engine::TextMesh> CharacterInfo::*line;
        const char* text;
    } lines[] = {
        {&CharacterInfo::maxHpText, "^C0AABCDFF125"},
        {&CharacterInfo::attackText, "^C0AABCDFF1,234"},
        {&CharacterInfo::defenseText, "^C0AABCDFF23"},
        {&CharacterInfo::criticalDamageText, "^C0AABCDFF24"},
        {&CharacterInfo::criticalRateText, "^C0AABCDFF25%"},
        {&CharacterInfo::blockRateText, "^C0AABCDFF27"},
        {&CharacterInfo::dodgeRateText, "^C0AABCDFF28"},
    };
    for (const auto& l : lines) EXPECT_EQ((panel.*l.line)->text, l.text);
}

TEST_F(CharacterInfoTest, UpgradingStatLevelsChangesThePowerLevelButNotTheStatsShown) {
    CharacterInfo& panel = MakePanel();
    CharacterInfo::Show(kHero);
    const std::string before = panel.powerLevelText->text;
    // Saved Hp level 5 gives 125 + 4 x 10 = 165 Hp, so the rating rises from 1,450,000 to
    // 1,650,000 while the Hp line stays at the level 1 value.
    GameData::characters[kHero].statusLevel[kHp] = 5;
    CharacterInfo::Show(kHero);
    EXPECT_NE(panel.powerLevelText->text, before);
    EXPECT_EQ(panel.powerLevelText->text, engine::FormatN0(GameData::HeroStatRating(kHero)));
    EXPECT_EQ(panel.maxHpText->text, "^C0AABCDFF125");
}

TEST_F(CharacterInfoTest, AHigherClassShowsTheStatsOfTheFirstLevelOfThatClass) {
    // The class only counts once class mode is switched on, so both lines are needed before the
    // panel is filled.
    characters().classModeEnable = true;
    characters().character[kHero].classLevel = 2;
    CharacterInfo& panel = MakePanel();
    CharacterInfo::Show(kHero);
    // Attack grows 5 a level over the nine steps of class 1 before level 1 of class 2.
    EXPECT_EQ(panel.attackText->text, "^C0AABCDFF" + std::string("1,279"));
}

TEST_F(CharacterInfoTest, TheFinalFormSumsUpItsPositiveBonuses) {
    auto& forms = Fighter(kHero).setting;
    // With three forms the last index, 2, is the final one. The 99 on form 1 would show up in the
    // text if another form were read or the forms were added together.
    forms.resize(3);
    forms[1].bonusStatus = {{ValueUnit::Unit, 99}};  // not the final form
    forms[2].bonusStatus.resize(formulas_test::kStatusCount);
    forms[2].bonusStatus[0] = {ValueUnit::Percent, 10};
    forms[2].bonusStatus[3] = {ValueUnit::Unit, 5};
    // A negative bonus on the final form, which the summary must leave out just like a zero.
    forms[2].bonusStatus[6] = {ValueUnit::Percent, -4};
    CharacterInfo& panel = MakePanel();
    CharacterInfo::Show(kHero);
    EXPECT_EQ(panel.transformText->text, "S0 +10% / S3 +5 ");

    // Clearing the bonuses and showing the same hero again checks that the old summary is
    // overwritten with an empty text and does not linger.
    forms[2].bonusStatus.assign(formulas_test::kStatusCount, BonusStatus{});
    CharacterInfo::Show(kHero);
    EXPECT_EQ(panel.transformText->text, "");
    // With the list empty there is neither a last form to sum up nor a first form to take skills
    // from, so Show must check for a form before reading either.
    forms.clear();
    CharacterInfo::Show(kHero);
    EXPECT_EQ(panel.transformText->text, "") << "a hero without forms shows no summary";
}

TEST_F(CharacterInfoTest, FourSkillIconsReplaceAllButTheFixedDecorationsInEitherLayout) {
    // The content length is one gap plus four times icon and gap. That is 10 + 4 x 90 = 370 in a
    // row and 10 + 4 x 70 = 290 in a column.
    const struct {
        const char* name;
        int axes;
        engine::Vec3 step;
        float contentLength, visibleLength;
        engine::UiAxis axis;
    } cases[] = {
        {"horizontal",
         0,
         {kIconWidth + kSpace, 0, 0},
         kSpace + 4 * (kIconWidth + kSpace),
         300,
         engine::UiAxis::Horizontal},
        {"vertical",
         1,
         {0, -(kIconHeight + kSpace), 0},
         kSpace + 4 * (kIconHeight + kSpace),
         200,
         engine::UiAxis::Vertical},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterInfo& panel = MakePanel(c.axes);
        CharacterInfo::Show(kHero);
        CharacterInfo::Show(kHero);  // a second refresh replaces the icons of the first
        // No frame has run since the refresh, so the removed icon still exists and can be asked
        // whether it is on its way out.
        EXPECT_TRUE(stale->IsDestroying());
        EXPECT_FALSE(decoration->IsDestroying());
        const auto icons = Icons(panel);
        ASSERT_EQ(icons.size(), 4u);
        // The first icon's centre lies half an icon and one gap inside the content's corner, right
        // and down: (500 + 50, 200 - 40) = (550, 160). The row goes on at x 640, 730 and 820, the
        // column at y 90, 20 and -50.
        const engine::Vec3 first =
            kContentAt + engine::Vec3{kIconWidth * 0.5f + kSpace, -(kIconHeight * 0.5f + kSpace), 0};
        for (size_t i = 0; i < icons.size(); ++i) {
            const engine::Vec3 at = icons[i]->transform().position();
            EXPECT_FLOAT_EQ(at.x, first.x + c.step.x * i);
            EXPECT_FLOAT_EQ(at.y, first.y + c.step.y * i);
        }
        EXPECT_FLOAT_EQ(panel.skillArea->ContentLength(), c.contentLength);
        EXPECT_FLOAT_EQ(panel.skillArea->VisibleLength(), c.visibleLength);
        EXPECT_EQ(panel.skillArea->axis, c.axis);
        panel.gameObject().Destroy();
        // Destruction is completed by a frame. Running one here makes sure that Show in the next
        // case finds the new panel and not this one.
        engine.Frame(kStep);
    }
}

TEST_F(CharacterInfoTest, EachIconCarriesItsSlotsSkillOfTheFirstFormAndItsSavedLevel) {
    Fighter(kHero).setting.resize(2);
    Fighter(kHero).setting[1].skill1Name = static_cast<SkillId>(2);  // a later form's skill is not shown
    CharacterInfo& panel = MakePanel();
    CharacterInfo::Show(kHero);
    const auto icons = Icons(panel);
    ASSERT_EQ(icons.size(), 4u);
    // The rows follow the slots, first to third and then the ultimate. They pair the skill ids 5,
    // 1, 4, 3 of the first form with the saved levels 3, 1, 4, 2. Even the icon without a sprite
    // of its own has its id and level and counts as ready.
    const struct {
        int skill, level;
        const char* sprite;
        const char* layer;
    } expected[] = {
        {5, 3, "icon_5", "Popup"},
        {1, 1, "icon_1", "Popup"},
        {4, 4, kTemplateIcon, "UI"},  // its icon is "null": the template's sprite stays
        {3, 2, "icon_3", "Popup"},
    };
    for (size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(icons[i]->skillId, expected[i].skill);
        EXPECT_EQ(icons[i]->heroSkillLevel, expected[i].level);
        EXPECT_TRUE(icons[i]->isReady);
        EXPECT_EQ(icons[i]->skillIcon->sprite, expected[i].sprite);
        EXPECT_EQ(icons[i]->skillIcon->sortingLayer, expected[i].layer);
    }
    EXPECT_EQ(icons[0]->skillIcon->order, 5);
}

TEST_F(CharacterInfoTest, AnIconOpensTheSkillInformationOnlyOnceFilled) {
    engine::GameObject& infoObject = UiObject("SkillInfo", {0, 0, 0});
    auto& info = infoObject.AddComponent<SkillInfo>();
    skills().skill[1].maxLevel = 5;
    // Six entries cover the indices 0 to 5, so the highest level, 5, has an entry too.
    skills().skill[1].level.resize(6);
    auto& blank = UiObject("Icon", {0, 0, 0}).AddComponent<CharacterInfoSkillItem>();
    // Setting the id alone does not fill an icon. It stays not ready, so viewing it must raise no
    // event even though the id names a real skill.
    blank.skillId = 1;
    blank.OnView();
    EXPECT_EQ(events->skillShown, 0);

    CharacterInfo& panel = MakePanel();
    CharacterInfo::Show(kHero);
    // The second icon holds skill 1 at saved level 1, and the information panel must receive
    // exactly this pair.
    Icons(panel)[1]->OnView();
    EXPECT_EQ(events->skillShown, 1);
    EXPECT_EQ(info.skillId, 1);
    EXPECT_EQ(info.currentLevel, 1);
}

TEST_F(CharacterInfoTest, AHeroNotOwnedShowsItsSavedSkillLevels) {
    // States the precondition, since the test would prove nothing if the fixture unlocked this
    // hero.
    ASSERT_FALSE(GameData::characters[kHero].isUnlock);
    GameData::playerCharacter = 0;
    CharacterInfo& panel = MakePanel();
    CharacterInfo::Show(kHero);
    // Index 2 is the third slot, saved at level 4. A fallback to level 1 for heroes not owned
    // would show here.
    EXPECT_EQ(Icons(panel)[2]->heroSkillLevel, 4);
}

TEST_F(CharacterInfoTest, AbsentStatTextsAreSkipped) {
    CharacterInfo& panel = MakePanel(0, /*withStats=*/false);
    // The title and the icons are checked afterwards to show that the missing texts do not cut the
    // rest of the refresh short.
    CharacterInfo::Show(kHero);
    EXPECT_EQ(panel.titleText->text, HeroName(kHero));
    EXPECT_EQ(Icons(panel).size(), 4u);
}

TEST_F(CharacterInfoTest, ShowRaisesItsEventAndAnotherChosenHeroClosesThePanelWhileEnabled) {
    CharacterInfo& panel = MakePanel();
    CharacterInfo::Show(kHero);
    EXPECT_EQ(events->infoShown, 1);
    // The panel reacts to the change of hero by hiding itself. Once disabled it must no longer
    // listen, so the same event leaves the count at 1.
    Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
    EXPECT_EQ(events->infoHidden, 1);
    panel.SetEnabled(false);
    Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
    EXPECT_EQ(events->infoHidden, 1);
}

TEST_F(CharacterInfoTest, WithoutAPanelShowDoesNothingAndSaysSoOnce) {
    engine::LogCapture log;
    CharacterInfo::Show(kHero);
    CharacterInfo::Show(kHero);
    EXPECT_EQ(events->infoShown, 0);
    EXPECT_EQ(log.Count("CharacterInfo: no hero information panel in this scene"), 1u);
    CharacterInfo& panel = MakePanel();
    // Get finds the panel before Show has been called on it, and must give null again after it is
    // destroyed instead of a dangling pointer.
    EXPECT_EQ(CharacterInfo::Get(), &panel);
    panel.gameObject().Destroy();
    engine.Frame(kStep);
    EXPECT_EQ(CharacterInfo::Get(), nullptr);
    CharacterInfo::Show(kHero);
    // Hide is expected to raise its event even with no panel in the scene, while Show stays
    // silent: the counts end at one hidden and none shown.
    CharacterInfo::Hide();
    EXPECT_EQ(events->infoShown, 0);
    EXPECT_EQ(events->infoHidden, 1);
}

// A panel inside a dialog that has been hidden since the scene loaded never woke; Show still finds it.
TEST_F(CharacterInfoTest, APanelThatNeverWokeIsFoundInItsHiddenDialog) {
    engine::GameObject& dialog = UiObject("Dialog", {0, 0, 0});
    // The dialog is hidden before the panel is built under it, so the SetActive(true) at the end
    // of MakePanel leaves the panel inactive in the hierarchy and it does not wake.
    dialog.SetActive(false);
    CharacterInfo& panel = MakePanel(0, true, &dialog.transform());
    CharacterInfo::Show(kHero);
    EXPECT_EQ(panel.titleText->text, HeroName(kHero));
    EXPECT_EQ(events->infoShown, 1);
}

TEST_F(CharacterInfoTest, AHeroOutsideTheRosterLeavesThePanelAsItWas) {
    CharacterInfo& panel = MakePanel();
    CharacterInfo::Show(kHero);
    engine::LogCapture log;
    // The id must be checked before any field is written. Otherwise the panel would be left with a
    // mix of two heroes.
    CharacterInfo::Show(99);
    EXPECT_EQ(panel.titleText->text, HeroName(kHero));
    EXPECT_EQ(log.Count("CharacterInfo: hero 99 is not in CharacterSettings; the panel is left as it was"),
              1u);
}

}  // namespace
