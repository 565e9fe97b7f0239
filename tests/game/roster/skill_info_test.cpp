// The skill information panel: the figures of each layout in both columns, the headings, the top of the
// level table, the icon, and its show and hide events.
#include "game/roster/skill_info.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/data/settings/buff_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/ui/scene/scene.h"
#include "test_world.h"

namespace {

using game::BuffEffect;
using game::BuffSettings;
using game::Scene;
using game::SceneEvent;
using game::SkillInfo;
using game::SkillSettings;
using game::SkillType;
using game::ValueUnit;
using Rows = std::array<std::string, SkillInfo::kRowCount>;

class TestScene : public engine::Behaviour<TestScene, Scene> {
  public:
    // The name differs from the one used by the scene type in the roster fixture, so the two types
    // are not registered under the same name.
    static constexpr std::string_view kTypeName = "SkillInfoTestScene";
    template <class V>
    void Fields(V&) {}
};

// Counts the panel's show and hide events.
class EventCounter : public engine::Behaviour<EventCounter> {
  public:
    static constexpr std::string_view kTypeName = "SkillInfoEventCounter";
    template <class V>
    void Fields(V&) {}
    int shown = 0, hidden = 0;
    void OnEnable() override {
        // The counter listens to the same two events the panel raises, so the tests can see that
        // an event was sent without needing any view that reacts to it.
        Scene::AddListener<&EventCounter::OnShow>(SceneEvent::ShowSkillInfo, *this);
        Scene::AddListener<&EventCounter::OnHide>(SceneEvent::HideSkillInfo, *this);
    }
    void OnShow() { ++shown; }
    void OnHide() { ++hidden; }
};

using Text = engine::Ref<engine::TextMesh> SkillInfo::*;
// Pointers to members let the tests walk the panel's rows in a loop. The three arrays share one
// order: index i is row i + 1 in the current column, in the next column and among the arrows.
constexpr std::array<Text, 5> kCurrent = {
    &SkillInfo::currentLevelDesc1Text, &SkillInfo::currentLevelDesc2Text, &SkillInfo::currentLevelDesc3Text,
    &SkillInfo::currentLevelDesc4Text, &SkillInfo::currentLevelDesc5Text};
constexpr std::array<Text, 5> kNext = {&SkillInfo::nextLevelDesc1Text, &SkillInfo::nextLevelDesc2Text,
                                       &SkillInfo::nextLevelDesc3Text, &SkillInfo::nextLevelDesc4Text,
                                       &SkillInfo::nextLevelDesc5Text};
// Despite their names, the arrows are game objects that are shown or hidden, not texts that are
// written.
constexpr std::array<engine::Ref<engine::GameObject> SkillInfo::*, 5> kArrows = {
    &SkillInfo::arrow1Text, &SkillInfo::arrow2Text, &SkillInfo::arrow3Text, &SkillInfo::arrow4Text,
    &SkillInfo::arrow5Text};

// A level entry with figures away from every default, so a figure read from the wrong field shows.
SkillSettings::SkillLevel Level(int rate, int hits, float stun, float delay) {
    SkillSettings::SkillLevel l;
    // The panel shows the rate multiplied by the hits. 120 with 3 hits reads 360%, and 125 with 4
    // hits reads 500%, so a panel that showed the bare rate would fail.
    l.hitValues.damageRate = rate;
    l.hitValues.damageHit = hits;
    l.hitValues.stunDuration = stun;
    l.skillDelay = delay;
    // The transform and summon figures are the same for every level made here; Skill gives level 2
    // its own, so that the two columns differ.
    l.transformDuration = 12.5f;
    l.summonMaxHp = 12500;
    l.summonDuration = 45;
    l.summonAmount = 3;
    return l;
}

// A skill with levels 1 and 2 (entry 0 unused) and a top level of 2.
SkillSettings::SkillDic Skill(SkillType type) {
    SkillSettings::SkillDic s;
    s.name = "Thunder Fist";
    s.description = "Strikes twice.";
    s.iconName = "skill_thunder";
    s.type = type;
    s.maxLevel = 2;
    // Levels index the table directly, so level 1 is entry 1. Entry 0 holds figures found in no
    // expected text: a panel that read one entry too low would show a damage of 1% and a delay of
    // 9 sec. The top level has no stun, which must read None and not 0 sec.
    s.level = {Level(1, 1, 0, 9), Level(120, 3, 1.5f, 2), Level(125, 4, 0, 0.25f)};
    s.level[2].transformDuration = 20;
    // A value of one million needs two separators, 1,000,000, and the 60.5 below checks that a
    // fraction survives while a whole 45 is written without one.
    s.level[2].summonMaxHp = 1000000;
    s.level[2].summonDuration = 60.5f;
    s.level[2].summonAmount = 4;
    // buffLevel counts from 0, unlike the skill level. Skill level 1 uses entry 0 of the buff's
    // table and skill level 2 uses entry 1, so a Barrier lasts 5.5 and then 8 seconds.
    s.level[1].buffLevel = 0;
    s.level[2].buffLevel = 1;
    return s;
}

class SkillInfoTest : public testing_support::TestWorld {
  protected:
    SkillInfoTest() {
        // The scene controller comes before the counter, whose OnEnable registers with the scene's
        // events as soon as it is added.
        engine.scene().CreateObject("SceneController").AddComponent<TestScene>();
        counter = &engine.scene().CreateObject("Counter").AddComponent<EventCounter>();
        auto buffs = std::make_unique<BuffSettings>();
        buffs->buff.resize(2);
        buffs->buff[0].type = BuffEffect::Barrier;
        buffs->buff[0].level.resize(2);
        buffs->buff[0].level[0].bonusDuration = 5.5f;
        buffs->buff[0].level[1].bonusDuration = 8;
        buffs->buff[1].type = BuffEffect::Heal;
        buffs->buff[1].level.resize(2);
        buffs->buff[1].level[0].bonusValue = 20;
        // Only the first Heal level is marked as a percentage, so the unit has to be read from the
        // level being shown. The columns must read 20% and then 300.
        buffs->buff[1].level[0].bonusType = ValueUnit::Percent;
        buffs->buff[1].level[1].bonusValue = 300;
        BuffSettings::Override(std::move(buffs));
        // Override takes ownership of the settings and returns them. The plain pointer kept here
        // lets AddSkill fill the table, and it stays usable until the destructor unloads the
        // settings.
        skills = &SkillSettings::Override(std::make_unique<SkillSettings>());
    }
    ~SkillInfoTest() override {
        // The settings are global, so both tables are dropped here; otherwise the next test would
        // start with the skills and buffs of this one.
        SkillSettings::Unload();
        BuffSettings::Unload();
    }

    // A panel with every text and the icon set to a stale value and every arrow showing, so a Show that
    // forgets a part shows.
    SkillInfo& MakePanel() {
        engine::GameObject& go = engine.scene().CreateObject("SkillInfo");
        // The panel is kept inactive until every field is set, so it does not wake with half of
        // its texts missing.
        go.SetActive(false);
        auto& panel = go.AddComponent<SkillInfo>();
        auto& icon =
            engine.scene().CreateObject("Icon", &go.transform()).AddComponent<engine::SpriteRenderer>();
        icon.SetSprite("stale");
        panel.skillIcon = &icon;
        std::vector<Text> texts = {&SkillInfo::titleText, &SkillInfo::descText, &SkillInfo::levelText,
                                   &SkillInfo::currentLevelText, &SkillInfo::nextLevelText};
        texts.insert(texts.end(), kCurrent.begin(), kCurrent.end());
        texts.insert(texts.end(), kNext.begin(), kNext.end());
        for (Text t : texts) {
            auto& mesh =
                engine.scene().CreateObject("Text", &go.transform()).AddComponent<engine::TextMesh>();
            mesh.SetText("stale");
            // The member pointer picks the field to fill, so each of the 15 texts gets a mesh of
            // its own and a mix-up between two rows cannot go unseen.
            panel.*t = &mesh;
        }
        for (auto a : kArrows) panel.*a = &engine.scene().CreateObject("Arrow", &go.transform());
        go.SetActive(true);
        return panel;
    }

    int AddSkill(SkillSettings::SkillDic skill) {
        skills->skill.push_back(std::move(skill));
        // The id is the position of the new entry. Tests keep ids and not references, because a
        // later push_back may move the whole table.
        return static_cast<int>(skills->skill.size()) - 1;
    }

    static Rows Column(const SkillInfo& panel, const std::array<Text, 5>& rows) {
        Rows out;
        for (size_t i = 0; i < rows.size(); ++i) out[i] = (panel.*rows[i])->text;
        return out;
    }
    static int ArrowsShown(const SkillInfo& panel) {
        // The result is the number of the last arrow showing, not how many show. Arrows 1 and 2
        // give 2, but arrow 5 alone would give 5. That exposes an arrow left on below the layout,
        // while gaps have to be checked one arrow at a time.
        int shown = 0;
        for (size_t i = 0; i < kArrows.size(); ++i)
            if ((panel.*kArrows[i])->activeSelf()) shown = static_cast<int>(i) + 1;
        return shown;
    }

    SkillSettings* skills = nullptr;
    EventCounter* counter = nullptr;
};

struct LayoutCase {
    const char* name;
    SkillType type;
    // The buff matters only for the Buff type. The other layouts carry kBarrier as a filler, and
    // none of their expected rows shows a buff figure.
    game::BuffId buff;
    int arrows;
    Rows current, next;
};

// GoogleTest finds this overload through the argument's type and prints the case by its name
// instead of as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// The two ids are positions in the buff table that the fixture's constructor builds, so their
// order must match the order of the entries there.
const game::BuffId kBarrier = static_cast<game::BuffId>(0);
const game::BuffId kHeal = static_cast<game::BuffId>(1);

// The current column carries the labels and the next column the bare figures. Rows that a layout
// does not use are expected to be empty strings, and arrows is the number of rows it does use.
const LayoutCase kLayouts[] = {
    {"Attack",
     SkillType::NormalAttack,
     kBarrier,
     5,
     {"Dmg : 360%", "Dmg Hit : 3", "Times : 1", "Effect : Stun 1.5 sec", "Delay : 2 sec"},
     {"500%", "4", "1", "None", "0.25 sec"}},
    {"DashAttack",
     SkillType::DashAttack,
     kBarrier,
     5,
     {"Dmg : 360%", "Dmg Hit : 3", "Times : 1", "Effect : Stun 1.5 sec", "Delay : 2 sec"},
     {"500%", "4", "1", "None", "0.25 sec"}},
    {"Transform",
     SkillType::TransformMode,
     kBarrier,
     2,
     {"Duration : 12.5 sec", "Delay : 2 sec", "", "", ""},
     {"20 sec", "0.25 sec", "", "", ""}},
    {"Summon",
     SkillType::Summon,
     kBarrier,
     4,
     {"MaxHp : 12,500", "Duration : 45 sec", "Amount : 3", "Delay : 2 sec", ""},
     {"1,000,000", "60.5 sec", "4", "0.25 sec", ""}},
    {"BarrierBuff",
     SkillType::Buff,
     kBarrier,
     2,
     {"Duration : 5.5 sec", "Delay : 2 sec", "", "", ""},
     {"8 sec", "0.25 sec", "", "", ""}},
    // The next column's "%" follows the buff level it shows: level 1 is a percentage, level 2 is not.
    {"HealBuff",
     SkillType::Buff,
     kHeal,
     2,
     {"Restores Hp : 20%", "Delay : 2 sec", "", "", ""},
     {"300", "0.25 sec", "", "", ""}},
};

// The fixture already derives from a test class, so the parameter is added through
// WithParamInterface rather than TestWithParam, which would bring in a second test base.
class SkillInfoLayout : public SkillInfoTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SkillInfoLayout, WritesBothColumnsAndShowsTheArrowsOfTheRowsUsed) {
    const LayoutCase& c = GetParam();
    SkillSettings::SkillDic skill = Skill(c.type);
    skill.buff = c.buff;
    const int id = AddSkill(skill);
    SkillInfo& panel = MakePanel();
    // Showing level 1 of 2 puts entry 1 in the current column and entry 2 in the next, which is
    // the only level here with a real next one.
    SkillInfo::Show(id, 1);
    EXPECT_EQ(Column(panel, kCurrent), c.current);
    EXPECT_EQ(Column(panel, kNext), c.next);
    EXPECT_EQ(ArrowsShown(panel), c.arrows);
    // ArrowsShown has only settled which arrow is the last, so this loop makes sure that none
    // before it is missing.
    for (int i = 0; i < c.arrows; ++i) EXPECT_TRUE((panel.*kArrows[i])->activeSelf()) << "arrow " << i + 1;
    EXPECT_EQ(panel.nextLevelText->text, "Lv. 2");
}

INSTANTIATE_TEST_SUITE_P(Layouts, SkillInfoLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillInfoTest, TimesShowsTheHitCountOfEachAttackKind) {
    const struct {
        SkillType type;
        bool random;
        const char* times;
    } cases[] = {
        {SkillType::ContinuousAttack, true, "3-5"}, {SkillType::ContinuousAttack, false, "7"},
        {SkillType::FocusAttack, false, "4"},       {SkillType::BlinkAttack, false, "1"},
        {SkillType::ClashAttack, false, "1"},
    };
    // One panel serves all the cases, so each Show has to replace what the previous skill left in
    // the row.
    SkillInfo& panel = MakePanel();
    for (const auto& c : cases) {
        SkillSettings::SkillDic skill = Skill(c.type);
        skill.continuousAttackRandomHit = c.random;
        skill.continuousAttackMinHit = 3;
        skill.continuousAttackMaxHit = 5;
        skill.continuousAttackHit = 7;
        skill.focusAttackHit = 4;
        SkillInfo::Show(AddSkill(skill), 1);
        EXPECT_EQ(panel.currentLevelDesc3Text->text, std::string("Times : ") + c.times);
        // The hit counts belong to the skill and not to a level, so both columns show the same
        // value, the next one without its label.
        EXPECT_EQ(panel.nextLevelDesc3Text->text, c.times);
    }
}

TEST_F(SkillInfoTest, FillsTheTextsHeadingsAndIcon) {
    const int id = AddSkill(Skill(SkillType::NormalAttack));
    SkillInfo& panel = MakePanel();
    SkillInfo::Show(id, 1);
    EXPECT_EQ(panel.titleText->text, "Thunder Fist");
    EXPECT_EQ(panel.descText->text, "Strikes twice.");
    // The two level texts are spaced differently: this one has no space after the dot, while the
    // column headings below have one.
    EXPECT_EQ(panel.levelText->text, "Lv.1");
    EXPECT_EQ(panel.currentLevelText->text, "Lv. 1");
    EXPECT_EQ(panel.nextLevelText->text, "Lv. 2");
    EXPECT_EQ(panel.skillIcon->sprite, "skill_thunder");
    // Show also moves the icon to the popup layer, at order 3, since the renderer began on the
    // default layer.
    EXPECT_EQ(panel.skillIcon->sortingLayer, "Popup");
    EXPECT_EQ(panel.skillIcon->order, 3);
    EXPECT_EQ(panel.skillId, id);
    EXPECT_EQ(panel.names, "Thunder Fist");
    EXPECT_EQ(panel.currentLevel, 1);
    EXPECT_EQ(panel.maxLevel, 2);
    EXPECT_EQ(panel.nextLevel, 2);
}

TEST_F(SkillInfoTest, AnIconNamedNullKeepsTheIconSprite) {
    SkillSettings::SkillDic skill = Skill(SkillType::NormalAttack);
    skill.iconName = "null";
    const int id = AddSkill(skill);
    SkillInfo& panel = MakePanel();
    SkillInfo::Show(id, 1);
    EXPECT_EQ(panel.skillIcon->sprite, "stale");
    // The layer is left alone too, so the name null skips the whole icon step and not just the
    // change of sprite.
    EXPECT_EQ(panel.skillIcon->sortingLayer, "Default");
}

// At the top level, and where the level table ends before the top level, the next column is "Max" and
// repeats the current figures without labels.
TEST_F(SkillInfoTest, PastTheTopOrTheTableTheNextColumnIsMaxAndRepeatsTheCurrent) {
    SkillSettings::SkillDic shortTable = Skill(SkillType::NormalAttack);
    // The skill claims five levels while its table ends at entry 2. Level 3 is therefore allowed
    // by maxLevel but has no figures, and must be treated like the top level.
    shortTable.maxLevel = 5;
    const int ids[] = {AddSkill(Skill(SkillType::NormalAttack)), AddSkill(shortTable)};
    SkillInfo& panel = MakePanel();
    for (int id : ids) {
        SkillInfo::Show(id, 2);
        EXPECT_EQ(panel.currentLevelText->text, "Lv. 2");
        EXPECT_EQ(panel.nextLevelText->text, "Max");
        EXPECT_EQ(Column(panel, kCurrent),
                  (Rows{"Dmg : 500%", "Dmg Hit : 4", "Times : 1", "Effect : None", "Delay : 0.25 sec"}));
        EXPECT_EQ(Column(panel, kNext), (Rows{"500%", "4", "1", "None", "0.25 sec"}));
    }
}

TEST_F(SkillInfoTest, AShorterLayoutClearsTheRowsAndHidesTheArrowsOfTheLongerOne) {
    const int attack = AddSkill(Skill(SkillType::NormalAttack));
    const int transform = AddSkill(Skill(SkillType::TransformMode));
    SkillInfo& panel = MakePanel();
    // The attack fills all five rows and arrows first, so whatever the two-row transform layout
    // fails to reset in rows 3 to 5 remains visible.
    SkillInfo::Show(attack, 1);
    SkillInfo::Show(transform, 1);
    EXPECT_EQ(Column(panel, kCurrent), (Rows{"Duration : 12.5 sec", "Delay : 2 sec", "", "", ""}));
    EXPECT_EQ(ArrowsShown(panel), 2);
    EXPECT_FALSE(panel.arrow3Text->activeSelf());
}

TEST_F(SkillInfoTest, ShowRaisesShowSkillInfoAndAnUpgradeRaisesHideWhileEnabled) {
    const int id = AddSkill(Skill(SkillType::NormalAttack));
    SkillInfo& panel = MakePanel();
    SkillInfo::Show(id, 1);
    EXPECT_EQ(counter->shown, 1);
    // An upgrade makes the figures on display out of date, and the panel answers it by raising
    // HideSkillInfo, which the counter records.
    Scene::TriggerEvent(SceneEvent::UpdateSkill);
    EXPECT_EQ(counter->hidden, 1);
    panel.gameObject().SetActive(false);
    Scene::TriggerEvent(SceneEvent::UpdateSkill);
    EXPECT_EQ(counter->hidden, 1) << "a disabled panel no longer listens";
    // Had disabling left the first registration in place, or enabling added two, the next event
    // would raise the count by more than one and give at least 3.
    panel.gameObject().SetActive(true);
    Scene::TriggerEvent(SceneEvent::UpdateSkill);
    EXPECT_EQ(counter->hidden, 2) << "enabling again registers once";
    // Hide raises the event itself, without an upgrade event before it, so the count goes from 2
    // to 3.
    SkillInfo::Hide();
    EXPECT_EQ(counter->hidden, 3);
}

TEST_F(SkillInfoTest, ShowWithoutAPanelDoesNothingAndSaysSoOnce) {
    const int id = AddSkill(Skill(SkillType::NormalAttack));
    engine::LogCapture log;
    // The fixture creates no panel, so there is no instance until a test calls MakePanel.
    EXPECT_EQ(SkillInfo::Get(), nullptr);
    SkillInfo::Show(id, 1);
    SkillInfo::Show(id, 1);
    // The show event must not be sent either, or listeners would react to a panel that is not
    // there.
    EXPECT_EQ(counter->shown, 0);
    EXPECT_EQ(log.Count("SkillInfo: no skill information panel"), 1u);
}

TEST_F(SkillInfoTest, ADestroyedPanelIsNoLongerTheInstance) {
    SkillInfo& panel = MakePanel();
    EXPECT_EQ(SkillInfo::Get(), &panel);
    panel.gameObject().Destroy();
    // The panel gives up its place as the instance once the destruction has gone through, which
    // takes a frame.
    engine.RunFrames(1);
    EXPECT_EQ(SkillInfo::Get(), nullptr);
}

TEST_F(SkillInfoTest, BadIdsLeaveThePanelAndSaySoOnce) {
    SkillSettings::SkillDic noBuff = Skill(SkillType::Buff);
    // The buff table holds two entries, 0 and 1, so 7 lies outside it while the skill itself is
    // valid.
    noBuff.buff = static_cast<game::BuffId>(7);
    const int buffless = AddSkill(noBuff);
    SkillInfo& panel = MakePanel();
    engine::LogCapture log;
    SkillInfo::Show(-1, 1);
    SkillInfo::Show(99, 1);
    EXPECT_EQ(panel.titleText->text, "stale");
    // Both bad ids, one negative and one past the end, share a single message.
    EXPECT_EQ(log.Count("outside SkillSettings"), 1u);
    SkillInfo::Show(buffless, 1);
    // A missing buff does not stop the panel from being filled: it falls back to the duration row
    // with a value of 0, so the text is no longer stale.
    EXPECT_EQ(panel.currentLevelDesc1Text->text, "Duration : 0 sec");
    EXPECT_EQ(log.Count("outside BuffSettings"), 1u);
}

}  // namespace
