// The chosen-hero display: figure, class stars, name and power level, and the events it follows.
#include "game/roster/character_selected.h"

#include <gtest/gtest.h>

#include "engine/render/tiled_sprite.h"
#include "roster_fixture.h"

namespace {

using game::CharacterSelected;
using game::GameData;
using game::Scene;
using game::SceneEvent;
using game::StatusType;
using roster_test::HeroName;
using roster_test::HeroSprite;

// MaxHp serves as an index three times over: into the status table, into a hero's baseStatus and
// into the saved statusLevel.
constexpr int kHp = static_cast<int>(StatusType::MaxHp);
constexpr engine::Vec2 kOneStar{36, 34};

class CharacterSelectedTest : public roster_test::RosterTest {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        // MaxHp is the one status the fixture gives figures, so the expected power level can be
        // worked out by hand. At level 1 a base of 125 shows as 1,250,000, a factor of 10,000. The
        // Fix formula adds 10 for the next level, so level 2 gives 135 and shows as 1,350,000. The
        // cap of 1000 lies above every value used here.
        auto& hp = status().status[kHp];
        hp.upgradeStatus = true;
        hp.maxStatus = 1000;
        hp.formulaStatusType = game::UpgradeFormulaType::Fix;
        hp.formulaStatusValue = 10;
        auto& heroes = characters().character;
        heroes[1].baseStatus[kHp] = 125;  // 1,250,000 at level 1
        heroes[1].classLevel = 3;
        heroes[4].baseStatus[kHp] = 333;  // 3,330,000
        GameData::playerCharacter = 1;
    }

    CharacterSelected& MakeView(bool withTexts = true) {
        engine::GameObject& go = UiObject("CharacterSelected", {300, 400, 0});
        // The object stays inactive until its fields are wired, because the view draws as soon as
        // it is enabled and would otherwise find no point and no star bar.
        go.SetActive(false);
        auto& view = go.AddComponent<CharacterSelected>();
        view.characterPoint = &UiObject("Point", {280, 350, 0}, &go.transform()).transform();
        auto& bar = UiObject("Stars", {250, 500, 0}, &go.transform()).AddComponent<engine::TiledSprite>();
        // The bar starts one star wide, and class mode multiplies that width by the hero's
        // classLevel: 36 * 3 = 108 for hero 1. The height stays 34.
        bar.dimensions = kOneStar;
        view.starBar = &bar;
        if (withTexts) {
            view.nameText = &Text(go);
            view.powerLevelText = &Text(go);
        }
        go.SetActive(true);
        return view;
    }
};

TEST_F(CharacterSelectedTest, DrawsTheChosenHeroWhenEnabled) {
    CharacterSelected& view = MakeView();
    EXPECT_EQ(FigureAt(*view.characterPoint), HeroSprite(1));
    engine::GameObject& figure = *Shown(*view.characterPoint)[0];
    EXPECT_EQ(figure.transform().localScale(), (engine::Vec3{1, 1, 1})) << "scale unchanged";
    EXPECT_EQ(figure.GetComponent<engine::SpriteRenderer>()->sortingLayer, "Default");
    EXPECT_EQ(figure.GetComponent<engine::SpriteRenderer>()->order, 5);
    EXPECT_EQ(view.nameText->text, HeroName(1));
    EXPECT_EQ(view.powerLevelText->text, "1,250,000");
}

TEST_F(CharacterSelectedTest, ClassModeShowsOneStarPerClassRank) {
    const struct {
        bool classMode;
        bool shown;
        float width;
    } cases[] = {{false, false, kOneStar.x}, {true, true, kOneStar.x * 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.classMode);
        characters().classModeEnable = c.classMode;
        CharacterSelected& view = MakeView();
        EXPECT_EQ(view.starBar->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(view.starBar->dimensions, (engine::Vec2{c.width, kOneStar.y}));
        // The view of this case goes away, with one frame to complete it, before the next case
        // builds its own. The next view then starts from a fresh bar of one star instead of one
        // already widened.
        view.gameObject().Destroy();
        engine.Frame(kStep);
    }
}

TEST_F(CharacterSelectedTest, WithoutNameOrPowerTextTheFigureAndStarsAreStillDrawn) {
    characters().classModeEnable = true;
    CharacterSelected& view = MakeView(/*withTexts=*/false);
    EXPECT_EQ(FigureAt(*view.characterPoint), HeroSprite(1));
    EXPECT_EQ(view.starBar->dimensions.x, kOneStar.x * 3);
}

TEST_F(CharacterSelectedTest, AnotherChosenHeroRedrawsAllAndAStatusUpgradeOnlyThePowerLevel) {
    CharacterSelected& view = MakeView();
    // The figure is remembered so that the test can tell a redraw from an update in place. No
    // frame runs before the IsDestroying checks, so the pointer can still be read after the hero
    // changes.
    engine::GameObject* first = Shown(*view.characterPoint)[0];

    GameData::characters[1].statusLevel[kHp] = 2;  // +10 Hp: 1,350,000
    Scene::TriggerEvent(SceneEvent::UpdateStatus);
    EXPECT_EQ(view.powerLevelText->text, "1,350,000");
    EXPECT_FALSE(first->IsDestroying()) << "the figure stays";

    GameData::playerCharacter = 4;
    Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
    EXPECT_TRUE(first->IsDestroying());
    EXPECT_EQ(FigureAt(*view.characterPoint), HeroSprite(4));
    EXPECT_EQ(view.nameText->text, HeroName(4));
    EXPECT_EQ(view.powerLevelText->text, "3,330,000");

    // The chosen hero changes back to 1 while the view is disabled, so a listener left registered
    // would show as Hero 1 in the name.
    view.SetEnabled(false);
    GameData::playerCharacter = 1;
    Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
    EXPECT_EQ(view.nameText->text, HeroName(4)) << "not while disabled";
}

}  // namespace
