// The shipped settings files: each loads without a report and holds the tables its readers index blindly.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/core/settings_asset.h"
#include "game/adverts/video_ads_settings.h"
#include "game/combat/fire.h"
#include "game/data/settings/achievement_settings.h"
#include "game/data/settings/action_reward_settings.h"
#include "game/data/settings/buff_settings.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/link_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/data/settings/status_settings.h"

namespace game {
namespace {

// Checks the shipped settings at two levels: first twelve types are each parsed into a local
// object, then the tables behind the static accessors are compared with each other. Ids are held
// against enum counts, level numbers against array lengths, and buff references against the buff
// table. Those accessors share state across the tests, which is why one test unloads four types
// before it reads them. Inside loops, SCOPED_TRACE adds the entry's name to a failure, since the
// index alone would say little.
constexpr size_t kStatusCount = 11;

// Parses into a fresh T instead of going through the type's accessors. A file that isn't found
// fails here by itself, so the caller's comparison with zero is not the only thing that notices
// it.
template <class T>
size_t ReportsOfShippedFile() {
    T asset;
    engine::LoadReport report;
    const bool found = engine::LoadSettingsFile(T::FilePath(), asset, &report);
    EXPECT_TRUE(found) << T::FilePath();
    // Turns each report into a failure of its own, so the output shows what was wrong and not just
    // how many reports there were.
    for (const auto& line : report.Lines()) ADD_FAILURE() << line;
    return report.Count();
}

TEST(ShippedSettings, EveryFileLoadsWithoutReports) {
    EXPECT_EQ(ReportsOfShippedFile<GameSettings>(), 0u);
    EXPECT_EQ(ReportsOfShippedFile<LevelSettings>(), 0u);
    EXPECT_EQ(ReportsOfShippedFile<CharacterSettings>(), 0u);
    EXPECT_EQ(ReportsOfShippedFile<SkillSettings>(), 0u);
    EXPECT_EQ(ReportsOfShippedFile<BuffSettings>(), 0u);
    EXPECT_EQ(ReportsOfShippedFile<EquipmentSettings>(), 0u);
    EXPECT_EQ(ReportsOfShippedFile<ConsumableSettings>(), 0u);
    EXPECT_EQ(ReportsOfShippedFile<StatusSettings>(), 0u);
    EXPECT_EQ(ReportsOfShippedFile<ActionRewardSettings>(), 0u);
    EXPECT_EQ(ReportsOfShippedFile<AchievementSettings>(), 0u);
    EXPECT_EQ(ReportsOfShippedFile<LinkSettings>(), 0u);
    EXPECT_EQ(ReportsOfShippedFile<VideoAdsSettings>(), 0u);
}

TEST(ShippedSettings, InstancesLoadWithoutReports) {
    // The total is shared by the whole process, and earlier tests may have raised it. Only the
    // difference across this test counts, not its distance from zero.
    const size_t before = engine::LoadReport::TotalCount();
    // Unloading comes first so that the accessors below have to load again; a table kept from an
    // earlier test would prove nothing about loading.
    GameSettings::Unload();
    LevelSettings::Unload();
    EquipmentSettings::Unload();
    SkillSettings::Unload();
    // Nine nines stay below 2147483647, and so does twice that amount, 1999999998.
    EXPECT_EQ(GameSettings::MaxCoin(), 999999999);
    EXPECT_FALSE(LevelSettings::StoryStage().empty());
    EXPECT_FALSE(EquipmentSettings::Id().empty());
    EXPECT_FALSE(SkillSettings::Id().empty());
    EXPECT_EQ(engine::LoadReport::TotalCount(), before);
}

TEST(ShippedSettings, GameSettingsPointAtRealEntries) {
    const auto& s = GameSettings::Instance();
    // Both ends are checked while the value is still signed: a start id has to lie in 0..count-1
    // to pick an entry.
    EXPECT_GE(s.chracterStart, 0);
    EXPECT_LT(static_cast<size_t>(s.chracterStart), engine::EnumCount<CharacterId>());
    EXPECT_GE(s.equipmentStart, 0);
    EXPECT_LT(static_cast<size_t>(s.equipmentStart), engine::EnumCount<EquipmentId>());
    EXPECT_LE(s.coinStart, s.maxCoin);
    EXPECT_LE(s.diamondStart, s.maxDiamond);
    EXPECT_LE(s.rubyStart, s.maxRuby);
    // Strictly rising, so a score can reach one threshold without reaching the next; two equal
    // values fail.
    EXPECT_LT(s.star1score, s.star2score);
    EXPECT_LT(s.star2score, s.star3score);
    // The start hero must be owned without conditions.
    EXPECT_EQ(CharacterSettings::Id().at(static_cast<size_t>(s.chracterStart)).unlockType,
              UnlockCondition::None);
}

TEST(ShippedSettings, StatusTableHasOneEntryPerStatWithLongEnoughCustomArrays) {
    const auto& table = StatusSettings::Id();
    // A matching size lets a StatusType value serve as an index into the table.
    ASSERT_EQ(table.size(), engine::EnumCount<StatusType>());
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& s = table[i];
        SCOPED_TRACE(s.name);
        EXPECT_GE(s.maxLevel, 1);
        EXPECT_LE(s.minStatus, s.maxStatus);
        // Only the Custom formula is held to a list. With maxLevel 10, nine numbers fail and ten
        // or more pass.
        if (s.formulaStatusType == UpgradeFormulaType::Custom) {
            EXPECT_GE(s.customStatus.size(), static_cast<size_t>(s.maxLevel));
        }
        if (s.formulaPriceType == UpgradeFormulaType::Custom) {
            EXPECT_GE(s.customPrice.size(), static_cast<size_t>(s.maxLevel));
        }
    }
    // Ratings divide by maxStatus of every rated stat.
    for (const auto& s : table)
        if (s.upgradeStatus) {
            // The minStatus <= maxStatus check above doesn't cover this: 0 and 0 would pass it and
            // still leave a zero divisor.
            EXPECT_GT(s.maxStatus, 0) << s.name;
        }
}

TEST(ShippedSettings, HeroTableHasOneEntryPerHeroWithTemplatesAndStats) {
    const auto& heroes = CharacterSettings::Id();
    ASSERT_EQ(heroes.size(), engine::EnumCount<CharacterId>());
    std::set<std::string> names;
    for (const auto& h : heroes) {
        SCOPED_TRACE(h.name);
        EXPECT_EQ(h.baseStatus.size(), kStatusCount);
        EXPECT_GT(h.baseStatus[static_cast<size_t>(StatusType::MaxHp)], 0);
        ASSERT_TRUE(h.templateRef.IsSet());
        // Asks the library by name only; nothing is built from the template here.
        EXPECT_TRUE(engine::TemplateLibrary::Instance().Exists(h.templateRef.name));
        EXPECT_GE(h.classLevel, 1);
        EXPECT_LE(h.classLevel, CharacterSettings::MaxClass());
        // BeatAndBuy belongs to both this branch and the next, so such a hero needs a price as
        // well as a stage.
        if (h.unlockType == UnlockCondition::Buy || h.unlockType == UnlockCondition::BeatAndBuy) {
            EXPECT_GT(h.priceBuy, 0);
        }
        if (h.unlockType == UnlockCondition::Beat || h.unlockType == UnlockCondition::BeatAndBuy) {
            // Stage 0 is excluded and so is the size itself: a size of 51 leaves 1..50.
            EXPECT_GT(h.stageValue, 0);
            EXPECT_LT(h.stageValue, LevelSettings::SizeStoryStage());
        }
        // insert gives false in second when the name is already in the set, so the later of two
        // equal names is the one reported.
        EXPECT_TRUE(names.insert(h.name).second) << "duplicate hero name";
    }
}

TEST(ShippedSettings, SkillTableCoversEveryLevelAndNamedBuff) {
    const auto& skills = SkillSettings::Id();
    ASSERT_EQ(skills.size(), engine::EnumCount<SkillId>());
    const auto& buffs = BuffSettings::Id();
    for (const auto& s : skills) {
        SCOPED_TRACE(s.name);
        EXPECT_GE(s.maxLevel, 1);
        // Indexed directly by the level number 1..maxLevel.
        ASSERT_GT(s.level.size(), static_cast<size_t>(s.maxLevel));
        // Prices need one entry less than levels do: for maxLevel 5 the level list needs at least
        // six entries, the price list five.
        if (s.formulaPriceType == UpgradeFormulaType::Custom) {
            EXPECT_GE(s.customPrice.size(), static_cast<size_t>(s.maxLevel));
        }
        if (s.type == SkillType::Buff) {
            // A negative id would turn into a huge size_t and fail here too. It has to be an
            // ASSERT because the loop below indexes buffs with it.
            ASSERT_LT(static_cast<size_t>(s.buff), buffs.size());
            for (int lv = 1; lv <= s.maxLevel; ++lv) {
                const int buffLevel = s.level[static_cast<size_t>(lv)].buffLevel;
                EXPECT_GE(buffLevel, 0);
                EXPECT_LT(static_cast<size_t>(buffLevel), buffs[static_cast<size_t>(s.buff)].level.size());
            }
        }
        if (s.type == SkillType::Summon) {
            EXPECT_TRUE(s.summonTemplate.IsSet());
        }
        // Equal bounds are allowed and fix the number of hits.
        if (s.continuousAttackRandomHit) {
            EXPECT_LE(s.continuousAttackMinHit, s.continuousAttackMaxHit);
        }
    }
    // One hero fights in a second form, so a transform skill exists.
    bool hasTransform = false;
    for (const auto& s : skills) hasTransform = hasTransform || s.type == SkillType::TransformMode;
    EXPECT_TRUE(hasTransform);
}

TEST(ShippedSettings, EverySkillThatStrikesNamesAHitObjectTemplate) {
    engine::Engine engine;  // the hit object templates are read through the scene's library
    for (const auto& s : SkillSettings::Id()) {
        SCOPED_TRACE(s.name);
        // A buff, a summon and a transformation act on fighters; every other kind spawns its hit object.
        const bool strikes =
            s.type != SkillType::Buff && s.type != SkillType::Summon && s.type != SkillType::TransformMode;
        // The rule runs both ways: a kind that spawns no hit object must leave its template
        // reference empty.
        if (!strikes) {
            EXPECT_FALSE(s.templateRef.IsSet());
            continue;
        }
        const engine::GameObject* hitObject = s.templateRef.Get();
        ASSERT_NE(hitObject, nullptr) << s.templateRef.name;
        EXPECT_NE(hitObject->GetComponent<Fire>(), nullptr) << s.templateRef.name;
    }
}

TEST(ShippedSettings, BuffTableHasOneEntryPerBuffWithFullStatusLists) {
    const auto& buffs = BuffSettings::Id();
    ASSERT_EQ(buffs.size(), engine::EnumCount<BuffId>());
    for (const auto& b : buffs) {
        SCOPED_TRACE(b.name);
        // Without this, a buff with no levels would pass, since the loop below would have nothing
        // to check.
        ASSERT_FALSE(b.level.empty());
        for (const auto& l : b.level) {
            EXPECT_EQ(l.bonusStatus.size(), kStatusCount);
            // Healing is exempt from the duration rule and has to carry a positive bonusValue
            // instead.
            if (b.type != BuffEffect::Heal) {
                EXPECT_GE(l.bonusDuration, 1.0f);
            }
            if (b.type == BuffEffect::Heal) {
                EXPECT_GT(l.bonusValue, 0);
            }
        }
    }
}

TEST(ShippedSettings, ConsumableTableHasFourEntriesWhoseBuffsExist) {
    const auto& items = ConsumableSettings::Id();
    ASSERT_EQ(items.size(), engine::EnumCount<ConsumableId>());
    EXPECT_EQ(items.size(), 4u);
    // This list is sized by FireKind, not by ConsumableId, so its length need not match the items.
    EXPECT_EQ(ConsumableSettings::ConsumableDropIconName().size(), engine::EnumCount<FireKind>());
    const auto& buffs = BuffSettings::Id();
    for (const auto& c : items) {
        SCOPED_TRACE(c.name);
        EXPECT_GT(c.maxAmount, 0);
        EXPECT_FALSE(c.controlIconName.empty());
        // A Support item works through a buff, and its level is a direct index: a buff with three
        // levels takes 0, 1 or 2. The other kinds need a bullet template.
        if (c.type == FireKind::Support) {
            ASSERT_LT(static_cast<size_t>(c.buff), buffs.size());
            EXPECT_LT(static_cast<size_t>(c.level), buffs[static_cast<size_t>(c.buff)].level.size());
        } else {
            EXPECT_TRUE(c.bulletTemplate.IsSet());
        }
    }
}

TEST(ShippedSettings, ActionRewardTableHasOneEntryPerActionAndStageRewardsForEveryStage) {
    const auto& actions = ActionRewardSettings::Id();
    ASSERT_EQ(actions.size(), engine::EnumCount<ActionRewardId>());
    for (const auto& a : actions) {
        SCOPED_TRACE(a.name);
        if (a.rewardStageCustom) {
            // Strictly greater because the stage number itself is the index: a last stage of 50
            // needs 51 values, with entry 0 in front.
            EXPECT_GT(a.rewardStageValue.size(), static_cast<size_t>(LevelSettings::MaxStoryStage()));
        } else {
            EXPECT_GT(a.rewardValue, 0);
        }
        if (a.unlimit) {
            EXPECT_FALSE(a.timerKey.empty());
            EXPECT_GT(a.cooldownDuration, 0.0f);
        }
    }
    // Repeating rewards share the store's timers with the limited modes: a shared key would let one
    // restart the other's wait.
    std::set<std::string> keys{LevelSettings::DailyBattleTimerKey(), LevelSettings::TournamentTimerKey()};
    // The insert results are ignored here; these keys only fill the set that the action rewards
    // are tested against.
    for (const auto& s : LevelSettings::SpecialStage()) keys.insert(s.timerKey);
    for (const auto& a : actions)
        if (a.unlimit) {
            // Catches a clash with a limited mode and one between two action rewards, since each
            // accepted key stays in the set.
            EXPECT_TRUE(keys.insert(a.timerKey).second) << "timer key used twice: " << a.timerKey;
        }
}

TEST(ShippedSettings, AchievementTableHasOneEntryPerAchievementWithRisingGoals) {
    const auto& list = AchievementSettings::Id();
    ASSERT_EQ(list.size(), engine::EnumCount<AchievementId>());
    for (const auto& a : list) {
        SCOPED_TRACE(a.name);
        EXPECT_GE(a.sizeLevel, 1);
        ASSERT_GE(a.level.size(), static_cast<size_t>(a.sizeLevel));
        // Walks the whole list, even entries beyond sizeLevel. Goals of 10, 50, 50 fail at index
        // 2, because equal neighbours don't rise.
        for (size_t i = 1; i < a.level.size(); ++i)
            EXPECT_GT(a.level[i].unlockValue, a.level[i - 1].unlockValue);
        for (const auto& l : a.level) EXPECT_GT(l.rewardValue, 0);
    }
}

}  // namespace
}  // namespace game
