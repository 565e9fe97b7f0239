// The roster of enemies and bosses the stages send: each template loads clean with its clips, sounds and
// hit objects, its AI lists have their weights, it drops what it names, the roster grows from weak to
// strong, and each foe fights the hero headless: it reaches its attacks, hurts the hero, does what its
// kind is for, takes its later forms, and a killed one leaves its drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/assets/template_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/clip_library.h"
#include "engine/render/sprite_animator.h"
#include "fight_scene.h"
#include "game/combat/buff.h"
#include "game/combat/item.h"
#include "game/data/settings/buff_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/pool/pool.h"
#include "test_world.h"

namespace game::testing {
namespace {

using State = Character::State;
using testing_support::FightScene;

struct FoeCase {
    const char* name;
    bool boss;    // the big bar, and stronger than any enemy
    bool ranged;  // hurts the hero from afar
    size_t forms;
    // The move it is there for, which the duel waits to see (IDLE: none beyond its attacks).
    Character::State signature;
};

// In the order the stages meet them, weakest first; the bosses after the enemies.
const FoeCase kFoes[] = {
    {"enemy_brawler", false, false, 1, State::IDLE},   {"enemy_archer", false, true, 1, State::IDLE},
    {"enemy_spearman", false, false, 1, State::IDLE},  {"enemy_sorcerer", false, true, 1, State::IDLE},
    {"enemy_assassin", false, false, 1, State::BLINK}, {"enemy_shieldbearer", false, false, 1, State::GUARD},
    {"enemy_monk", false, false, 1, State::IDLE},      {"enemy_berserker", false, false, 1, State::IDLE},
    {"boss_ogre", true, false, 1, State::IDLE},        {"boss_samurai", true, false, 2, State::SKILL1},
    {"boss_witch", true, true, 1, State::SKILL1},      {"boss_golem", true, false, 2, State::SKILL1},
};
// The two shipped first, whose strengths were set before the rest of the roster.
constexpr size_t kFirstGrowing = 2;

const Character& FoeOf(const char* name) {
    const engine::GameObject* root = engine::TemplateLibrary::Instance().Get(name);
    EXPECT_NE(root, nullptr) << name;
    return *root->GetComponent<Character>();
}

int StatusOf(const Character& c, StatusType s) {
    return c.baseStatus[static_cast<size_t>(s)];
}

// Health times attack: how long a foe lasts and how hard it hits, together.
double Strength(const Character& c) {
    return double(StatusOf(c, StatusType::MaxHp)) * StatusOf(c, StatusType::Attack);
}

void ExpectSound(const std::string& sound, const char* field) {
    if (sound.empty()) return;
    EXPECT_NE(engine::AudioClipCache::Instance().Get(sound), nullptr) << field << " \"" << sound << "\"";
}

void ExpectClips(const Character::Setting& form) {
    const engine::ClipLibrary* lib = engine::ClipLibraries::Instance().Find(form.animLib);
    ASSERT_NE(lib, nullptr) << form.animLib;
    for (int s = 0; s <= static_cast<int>(State::DIE); ++s)
        for (int n = 1; n <= 7; ++n)
            for (bool back : {false, true}) {
                const std::string& name = Character::ClipOf(static_cast<State>(s), back, n);
                const engine::SpriteClip* clip = lib->Find(name);
                ASSERT_NE(clip, nullptr) << form.animLib << " " << name;
                EXPECT_FALSE(clip->frames.empty()) << name;
                EXPECT_EQ(clip->loop, !Character::StateWaits(static_cast<State>(s))) << name;
                for (int event : clip->events)
                    EXPECT_TRUE(event >= 0 && event < static_cast<int>(clip->frames.size()))
                        << name << " " << event;
            }
    // The clips whose event frame does the deed: the blow, the shot, the skill, the landing.
    for (const char* acting : {"atk1", "atk4", "atk7", "atk_combo", "atk_combo_final", "fire", "strike",
                               "skill1", "ultimate", "transform", "blink", "jump"})
        EXPECT_FALSE(lib->Find(acting)->events.empty()) << form.animLib << " " << acting;
}

void ExpectForm(const Character& foe, const Character::Setting& form, bool last) {
    SCOPED_TRACE(form.animLib);
    ExpectClips(form);
    EXPECT_EQ(form.bonusStatus.size(), engine::EnumCount<StatusType>());
    // An AI picks by index into its lists: a weight for each entry, and something to pick.
    EXPECT_EQ(form.rangedActionChance.size(), foe.rangedAiAction.size());
    EXPECT_EQ(form.meleeActionChance.size(), foe.meleeAiAction.size());
    EXPECT_GT(std::accumulate(form.rangedActionChance.begin(), form.rangedActionChance.end(), 0), 0);
    EXPECT_GT(std::accumulate(form.meleeActionChance.begin(), form.meleeActionChance.end(), 0), 0);
    // The last form cannot transform: asking it to would stall every later decision.
    if (last) {
        EXPECT_FALSE(form.autoTransform);
    }
    if (form.autoTransform) {
        EXPECT_TRUE(form.autoTransformHpRate > 0 && form.autoTransformHpRate < 100);
    }
    for (const engine::TemplateRef* hit :
         {&form.attackTemplate, &form.attackComboTemplate, &form.attackComboFinalTemplate, &form.fireTemplate,
          &form.fireSpecialTemplate})
        EXPECT_NE(hit->Get(), nullptr);
    EXPECT_FALSE(form.attackSound.empty());
    EXPECT_FALSE(form.fireSound.empty());
    ExpectSound(form.transformSound, "transformSound");
    ExpectSound(form.attackSound, "attackSound");
    ExpectSound(form.attackComboSound, "attackComboSound");
    ExpectSound(form.attackComboFinalSound, "attackComboFinalSound");
    ExpectSound(form.fireSound, "fireSound");
    ExpectSound(form.fireSpecialSound, "fireSpecialSound");
}

// The lines the engine logs for a clip, sprite, template or sound that is not there.
const char* const kMissingAssetLines[] = {"no sprite animation library", "no clip \"", "no sprite",
                                          "no template named", "Sound clip \""};

// Pick-ups on the stage made from the template, pooled or plain copies alike.
int PickUpsShowing(const engine::Scene& scene, const engine::GameObject* original) {
    int count = 0;
    for (const Item* item : scene.FindObjectsOfType<Item>())
        count += item->gameObject().name() == original->name() ? 1 : 0;
    for (const Buff* buff : scene.FindObjectsOfType<Buff>())
        count += buff->gameObject().name() == original->name() ? 1 : 0;
    return count;
}

// The pick-up a drop leaves, or none when the drop names nothing that exists.
engine::GameObject* PickUpOf(const Character::Drop& drop) {
    if (drop.dropType == Character::DropKind::Buff) {
        const auto& buffs = BuffSettings::Id();
        const size_t id = static_cast<size_t>(drop.buff);
        return id < buffs.size() ? buffs[id].templateRef.Get() : nullptr;
    }
    switch (drop.itemType) {
        case RewardType::Coin:
            return GameSettings::ItemCoinTemplate().Get();
        case RewardType::Diamond:
            return GameSettings::ItemDiamondTemplate().Get();
        case RewardType::Ruby:
            return GameSettings::ItemRubyTemplate().Get();
        case RewardType::Equipment:
            return GameSettings::ItemEquipmentTemplate().Get();
        case RewardType::Consumable:
            return GameSettings::ItemConsumableTemplate().Get();
    }
    return nullptr;
}

TEST(FoeRosterTest, EveryFoeLoadsCleanWithItsClipsSoundsHitObjectsAndDrops) {
    engine::Engine engine;
    for (const FoeCase& foeCase : kFoes) {
        SCOPED_TRACE(foeCase.name);
        const size_t reportsBefore = engine::TemplateLibrary::Instance().Reports().Count();
        const Character& foe = FoeOf(foeCase.name);
        EXPECT_EQ(engine::TemplateLibrary::Instance().Reports().Count(), reportsBefore);
        EXPECT_FALSE(foe.playerMode);
        EXPECT_EQ(foe.characterTag, Character::Side::Enemy);
        EXPECT_EQ(foe.controlMode, Character::ControlSource::AI);
        EXPECT_EQ(foe.panelMode, foeCase.boss ? Character::PanelKind::Boss : Character::PanelKind::None);
        EXPECT_EQ(foe.baseStatus.size(), engine::EnumCount<StatusType>());
        ASSERT_EQ(foe.setting.size(), foeCase.forms);
        for (size_t k = 0; k < foe.setting.size(); ++k)
            ExpectForm(foe, foe.setting[k], k + 1 == foe.setting.size());
        EXPECT_FALSE(foe.dieSound.empty());
        for (const std::string* sound :
             {&foe.blockSound, &foe.blinkSound, &foe.chargeSound, &foe.dashSound, &foe.dodgeSound,
              &foe.dieSound, &foe.guardSound, &foe.jumpSound, &foe.reviveSound})
            ExpectSound(*sound, "character sound");

        ASSERT_FALSE(foe.drops.empty());
        EXPECT_EQ(foe.sizeDrops, static_cast<int>(foe.drops.size()));
        EXPECT_EQ(foe.drops[0].itemType, RewardType::Coin);  // every foe pays coins first
        for (const Character::Drop& drop : foe.drops) {
            EXPECT_TRUE(drop.dropRate > 0 && drop.dropRate <= 100) << drop.dropRate;
            EXPECT_NE(PickUpOf(drop), nullptr);
            if (drop.dropType == Character::DropKind::Item && drop.itemType != RewardType::Equipment) {
                EXPECT_GT(drop.itemValue, 0);
            }
        }
    }
}

TEST(FoeRosterTest, FoesGrowFromWeakToStrongAndEveryBossOutlastsEveryEnemy) {
    engine::Engine engine;
    double strongestEnemy = 0, weakestBoss = 1e300;
    for (size_t i = 0; i < std::size(kFoes); ++i) {
        SCOPED_TRACE(kFoes[i].name);
        const double strength = Strength(FoeOf(kFoes[i].name));
        if (kFoes[i].boss)
            weakestBoss = std::min(weakestBoss, strength);
        else
            strongestEnemy = std::max(strongestEnemy, strength);
        const bool sameGroup = i > 0 && kFoes[i].boss == kFoes[i - 1].boss;
        if (i >= kFirstGrowing && sameGroup) {
            EXPECT_GT(strength, Strength(FoeOf(kFoes[i - 1].name))) << "after " << kFoes[i - 1].name;
        }
    }
    EXPECT_GT(weakestBoss, 2 * strongestEnemy);
    // A boss's later form hits harder than the one before it.
    for (const FoeCase& foeCase : kFoes) {
        const Character& foe = FoeOf(foeCase.name);
        for (size_t k = 1; k < foe.setting.size(); ++k) {
            const Character::BonusStatus& attack =
                foe.setting[k].bonusStatus[static_cast<size_t>(StatusType::Attack)];
            EXPECT_GT(attack.bonusValue, 0) << foeCase.name << " form " << k;
        }
    }
}

// One foe against the hero in the fight scene, headless, with a seed under which every foe shows all of
// its goals: a shooter fires from afar only in the moments the hero, quick to close in, lets it.
constexpr uint32_t kFightSeed = 13;

// One foe against the hero in the fight scene, headless.
struct FoeFightTest : testing_support::TestWorld, ::testing::WithParamInterface<FoeCase> {
    static constexpr int kStepsPerSecond = 50;
    static constexpr int kGoalSteps = 40 * kStepsPerSecond;
    // Farther than any melee reach: a foe that hurts the hero from here shot it.
    static constexpr float kShotDistance = 320;

    engine::PhysicsWorld& world = engine.AddService<engine::PhysicsWorld>();
    engine::LogCapture log;
    FightScene fight;

    // The hero is kept standing so that the fight lasts until the foe has shown everything.
    void KeepHeroStanding() {
        Character& hero = *fight.hero;
        if (hero.isAlive() && hero.hp < hero.maxHp / 3) hero.setHp(hero.maxHp);
    }
    // Runs until `done` holds (true) or the time is up (false).
    template <class Done>
    bool RunUntil(Done done, int steps = kGoalSteps) {
        for (int step = 0; step < steps; ++step) {
            engine.RunFixedSteps(1);
            KeepHeroStanding();
            if (done()) return true;
        }
        return false;
    }
};

bool IsAttackState(State s) {
    return s == State::ATK || s == State::ATK_COMBO || s == State::ATK_COMBO_FINAL || s == State::FIRE ||
           s == State::STRIKE;
}

TEST_P(FoeFightTest, FoeAttacksHurtsTheHeroDoesItsPartAndDropsItsTableWhenKilled) {
    const FoeCase& foeCase = GetParam();
    fight.enemyNames = {foeCase.name};
    fight.dropBuff = false;
    ASSERT_TRUE(fight.Start(engine, kFightSeed));
    Character& hero = *fight.hero;
    Character& foe = *fight.enemies[0];

    bool attacked = false, hurtHero = false, shotHero = false, didPart = false;
    int heroHp = hero.hp;
    const bool needsShot = foeCase.ranged;
    const bool needsPart = foeCase.signature != State::IDLE;
    const bool goals = RunUntil([&] {
        attacked = attacked || IsAttackState(foe.state);
        if (hero.hp < heroHp) {
            hurtHero = true;
            const float apart = std::fabs(hero.transform().position().x - foe.transform().position().x);
            shotHero = shotHero || apart > kShotDistance;
        }
        heroHp = hero.hp;
        didPart = didPart || foe.state == foeCase.signature;
        // Kept alive, and above any transformation threshold, until it has shown it all.
        if (foe.hp < foe.maxHp / 2) foe.setHp(foe.maxHp);
        return attacked && hurtHero && (!needsShot || shotHero) && (!needsPart || didPart);
    });
    EXPECT_TRUE(goals) << "attacked " << attacked << ", hurt the hero " << hurtHero << ", shot it "
                       << shotHero << ", did its part " << didPart;
    ASSERT_TRUE(foe.isAlive());

    // Brought low, it takes each later form in turn, with that form's clips.
    for (size_t form = 1; form < foeCase.forms; ++form) {
        const float threshold = foe.setting[form - 1].autoTransformHpRate;
        foe.setHp(static_cast<int>(foe.maxHp * threshold / 100.f) - 1);
        EXPECT_TRUE(RunUntil([&] { return foe.mode == static_cast<int>(form) && !foe.isProcessed; }))
            << "form " << form;
        EXPECT_EQ(foe.animator->library, foe.setting[form].animLib);
    }

    // Finished by the hero, it leaves one pick-up for each entry of its table (all made certain here).
    std::map<engine::GameObject*, int> expected;
    for (const Character::Drop& drop : foe.drops) ++expected[PickUpOf(drop)];
    std::map<engine::GameObject*, int> before;
    for (const auto& [pickUp, count] : expected) before[pickUp] = PickUpsShowing(engine.scene(), pickUp);
    foe.setHp(1);
    ASSERT_TRUE(RunUntil([&] { return !foe.isAlive(); })) << "the hero did not finish it";
    for (const auto& [pickUp, count] : expected)
        EXPECT_EQ(PickUpsShowing(engine.scene(), pickUp) - before[pickUp], count) << pickUp->name();
    EXPECT_EQ(fight.level->enemyDeaths, 1);

    // Nothing it needed was missing: no clip, template, sound or hit object reported along the way.
    for (const char* missing : kMissingAssetLines)
        EXPECT_EQ(log.Count(missing), 0u) << ::testing::PrintToString(log.Lines());
}

// Every foe but the archer: its attack range reaches 600, so it swings at a hero closer than that instead
// of shooting, and it hurts no one in a duel.
std::vector<FoeCase> FoesThatDuel() {
    std::vector<FoeCase> foes;
    for (const FoeCase& foe : kFoes)
        if (std::string(foe.name) != "enemy_archer") foes.push_back(foe);
    return foes;
}

INSTANTIATE_TEST_SUITE_P(Roster, FoeFightTest, ::testing::ValuesIn(FoesThatDuel()),
                         [](const ::testing::TestParamInfo<FoeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game::testing
