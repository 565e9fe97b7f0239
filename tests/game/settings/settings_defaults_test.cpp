// Without its file each settings asset runs on its constructor defaults, says so once and loads only once.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"
#include "game/data/settings/achievement_settings.h"
#include "game/data/settings/action_reward_settings.h"
#include "game/data/settings/buff_settings.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/consumable_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/data/settings/status_settings.h"
#include "test_world.h"

namespace game {
namespace {

// Points the asset root at an empty folder for the test and puts everything back afterwards.
class MissingSettingsFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        savedRoot_ = engine::AssetPaths::Root();
        emptyRoot_ = testing_support::TempPath("settings_missing");
        std::filesystem::create_directories(emptyRoot_);
        engine::AssetPaths::SetRoot(emptyRoot_);
        // Unloading comes after the root has moved. It drops whatever earlier tests loaded, so the
        // next Instance call looks in the empty folder and falls back to the defaults.
        UnloadAll();
    }
    void TearDown() override {
        engine::AssetPaths::SetRoot(savedRoot_);
        // The defaults loaded by the test would otherwise stay in memory and be served to later
        // tests. With the root already restored, their next read finds the shipped files again.
        UnloadAll();
        std::filesystem::remove_all(emptyRoot_);
    }
    // Each asset passed to ReadTwiceExpectingOneLine has to be listed here. One left out could
    // still be loaded from an earlier test, and then no "not found" line would be written and the
    // count would be 0 instead of 1.
    static void UnloadAll() {
        GameSettings::Unload();
        LevelSettings::Unload();
        CharacterSettings::Unload();
        SkillSettings::Unload();
        BuffSettings::Unload();
        EquipmentSettings::Unload();
        ConsumableSettings::Unload();
        StatusSettings::Unload();
        ActionRewardSettings::Unload();
        AchievementSettings::Unload();
    }

    // Reads the asset twice: the same object comes back and exactly one "not found" line is written.
    template <class T>
    static const T& ReadTwiceExpectingOneLine() {
        // The capture must exist before the first Instance call, because the line is written
        // during that load.
        engine::LogCapture log;
        const T& first = T::Instance();
        const T& second = T::Instance();
        // Equal addresses show that the second call returned the object already made, not a new
        // one with the same values.
        EXPECT_EQ(&first, &second);
        // A load retried on each call would write the line twice and fail here.
        EXPECT_EQ(log.Count(std::string(T::SettingsAssetName) + " not found"), 1u) << T::SettingsAssetName;
        // The total must be 1 too, so nothing else is logged for a missing file, not even a "DATA
        // :" line about the empty tables.
        EXPECT_EQ(log.Lines().size(), 1u) << T::SettingsAssetName;
        return first;
    }

  private:
    std::filesystem::path savedRoot_;
    std::filesystem::path emptyRoot_;
};

TEST_F(MissingSettingsFiles, GameSettingsFallBackToConstructorValues) {
    // This has to be the first use of the asset in the test: an accessor called earlier would do
    // the load, and write its line, outside the capture.
    const auto& s = ReadTwiceExpectingOneLine<GameSettings>();
    EXPECT_EQ(s.chracterStart, 0);
    EXPECT_EQ(GameSettings::CoinStart(), 0);
    EXPECT_EQ(GameSettings::DiamondStart(), 0);
    EXPECT_EQ(GameSettings::RubyStart(), 0);
    EXPECT_FLOAT_EQ(GameSettings::CoinMultiple(), 1);
    EXPECT_FLOAT_EQ(GameSettings::DiamondMultiple(), 1);
    EXPECT_FLOAT_EQ(GameSettings::RubyMultiple(), 1);
    EXPECT_EQ(GameSettings::MaxCoin(), 999999999);
    EXPECT_EQ(GameSettings::MaxDiamond(), 999999999);
    EXPECT_EQ(GameSettings::MaxRuby(), 999999999);
    EXPECT_EQ(GameSettings::Star1score(), 1);
    EXPECT_EQ(GameSettings::Star2score(), 2500);
    EXPECT_EQ(GameSettings::Star3score(), 7500);
    EXPECT_EQ(GameSettings::RewardVideoZoneId(), "rewardedVideo");
    // Names, colours and templates get no substitute when the file is missing: the name is empty,
    // the colour clear and the template unset, so code that draws them has to cope with that.
    EXPECT_TRUE(GameSettings::CoinIconName().empty());
    EXPECT_EQ(GameSettings::CoinBgColor(), engine::Color::Clear());
    EXPECT_FALSE(GameSettings::ItemCoinTemplate().IsSet());
}

TEST_F(MissingSettingsFiles, LevelSettingsFallBackToConstructorValues) {
    ReadTwiceExpectingOneLine<LevelSettings>();
    // EXPECT_FLOAT_EQ allows a few units in the last place, which suits values such as 0.025 that
    // binary floats can't hold exactly.
    EXPECT_FLOAT_EQ(LevelSettings::CameraFollowSmoothX(), 0.25f);
    EXPECT_FLOAT_EQ(LevelSettings::CameraFollowSmoothY(), 0.025f);
    EXPECT_FLOAT_EQ(LevelSettings::CameraFollowMultipleY(), 1);
    EXPECT_TRUE(LevelSettings::ShowDamage());
    EXPECT_EQ(LevelSettings::MaxStoryStage(), 1);
    // The counts and the lists disagree without a file: the size says 2 while the story list is
    // empty, and the special stages say 1 with none present. A loop bounded by the count alone
    // would run off the list.
    EXPECT_EQ(LevelSettings::SizeStoryStage(), 2);
    EXPECT_TRUE(LevelSettings::StoryStage().empty());
    EXPECT_TRUE(LevelSettings::ChallengeStage().empty());
    EXPECT_EQ(LevelSettings::DailyBattleTimerKey(), "DailyBattle");
    EXPECT_EQ(LevelSettings::TournamentTimerKey(), "Tournament");
    EXPECT_EQ(LevelSettings::TournamentLimitType(), LevelSettings::LimitType::Cooldown);
    EXPECT_FLOAT_EQ(LevelSettings::TournamentCooldownDuration(), 172800);
    EXPECT_EQ(LevelSettings::TournamentRound(), 2);
    EXPECT_EQ(LevelSettings::SizeSpecialStage(), 1);
    EXPECT_TRUE(LevelSettings::SpecialStage().empty());
    // No day is open by default. That goes with the Cooldown limit type above; switching the type
    // to DayOfWeek without setting a flag would leave the tournament with no open day, which the
    // shipped-table test rejects.
    for (bool open : LevelSettings::TournamentOpenDay()) EXPECT_FALSE(open);
    // A fresh sub-stage and special stage as the authoring tool makes them.
    const LevelSettings::SubStage sub;
    // These records are built directly by their constructors, so the missing file plays no part in
    // their values.
    EXPECT_FLOAT_EQ(sub.duration, 180);
    EXPECT_FLOAT_EQ(sub.width, 1500);
    EXPECT_EQ(sub.sizeWave, 2);
    const LevelSettings::CustomStage special;
    EXPECT_EQ(special.timerKey, "SpecialKey");
    EXPECT_FLOAT_EQ(special.cooldownDuration, 172800);
    const LevelSettings::Wave wave;
    EXPECT_FLOAT_EQ(wave.width, 1000);
    EXPECT_FLOAT_EQ(wave.maxNextSpwanTime, 1);
}

TEST_F(MissingSettingsFiles, TablesStartEmpty) {
    // Each first read of an asset goes through the helper, which returns the loaded object so that
    // its table can be tested in the same statement. The accessors that follow use that object and
    // load nothing more.
    EXPECT_TRUE(ReadTwiceExpectingOneLine<CharacterSettings>().character.empty());
    EXPECT_FALSE(CharacterSettings::ClassModeEnable());
    EXPECT_EQ(CharacterSettings::MaxClass(), 5);
    EXPECT_TRUE(ReadTwiceExpectingOneLine<SkillSettings>().skill.empty());
    EXPECT_TRUE(ReadTwiceExpectingOneLine<BuffSettings>().buff.empty());
    EXPECT_TRUE(ReadTwiceExpectingOneLine<ConsumableSettings>().consumable.empty());
    EXPECT_TRUE(ConsumableSettings::ConsumableDropIconName().empty());
    EXPECT_TRUE(ReadTwiceExpectingOneLine<StatusSettings>().status.empty());
    EXPECT_TRUE(ReadTwiceExpectingOneLine<ActionRewardSettings>().action.empty());
    EXPECT_TRUE(ReadTwiceExpectingOneLine<AchievementSettings>().achievement.empty());
    // The result isn't needed, but the call must precede the accessors below, or the first of them
    // would trigger the load unobserved.
    ReadTwiceExpectingOneLine<EquipmentSettings>();
    EXPECT_TRUE(EquipmentSettings::Id().empty());
    EXPECT_EQ(EquipmentSettings::InventorySlot(), 100);
    // The field and the accessor of nearly the same name differ here: the field holds 1, while
    // EquipmentSlot() follows the list of slot types, which is empty, and gives 0.
    EXPECT_EQ(EquipmentSettings::Instance().equipmentSlot, 1);
    EXPECT_EQ(EquipmentSettings::EquipmentSlot(), 0) << "no slot-type list, so no wear slot";
    EXPECT_EQ(EquipmentSettings::MaxUpgradeLevel(), 10);
    EXPECT_EQ(EquipmentSettings::UpgradeFormulaPriceType(), UpgradeFormulaType::Fix);
}

// No fixture is needed, because the records come straight from their constructors and neither the
// asset root nor a loaded table affects them.
TEST(NewSettingsEntries, StartWithTheAuthoringDefaults) {
    const CharacterSettings::CharacterDic hero;
    EXPECT_EQ(hero.name, "???");
    EXPECT_EQ(hero.description, "???");
    EXPECT_EQ(hero.classLevel, 1);
    // One zero for each of the 11 entries the status check expects, so a new hero can be indexed
    // by any status id from 0 to 10.
    EXPECT_EQ(hero.baseStatus, std::vector<int>(11, 0));

    const SkillSettings::SkillDic skill;
    // The top level is 1 although the level list is still empty, so a new skill has no level data
    // to read until entries are added.
    EXPECT_EQ(skill.maxLevel, 1);
    EXPECT_TRUE(skill.level.empty());
    EXPECT_EQ(skill.buff, BuffId::Regeneration);
    const SkillSettings::SkillLevel level;
    EXPECT_EQ(level.hitValues.damageRate, 100);
    EXPECT_EQ(level.hitValues.damageHit, 1);
    EXPECT_EQ(level.hitValues.criticalDamage, 150);

    const EquipmentSettings::EquipmentDic piece;
    EXPECT_EQ(piece.name, "???");
    // Equipment starts with a price of 100 and sells for a tenth of it, unlike heroes and
    // consumables, whose purchase price starts at 0.
    EXPECT_EQ(piece.priceBuy, 100);
    EXPECT_EQ(piece.priceSell, 10);

    const ConsumableSettings::ConsumableDic item;
    EXPECT_EQ(item.name, "???");
    EXPECT_EQ(item.maxAmount, 10);

    const StatusSettings::StatusDic stat;
    EXPECT_EQ(stat.shortName, "???");
    EXPECT_EQ(stat.maxLevel, 10);
    // The maximum has to start above 0, since the status check reports a maxStatus of 0 and such a
    // status is held at 0 whatever its base.
    EXPECT_EQ(stat.maxStatus, 999);
    EXPECT_EQ(stat.minStatus, 0);

    const ActionRewardSettings::ActionDic action;
    EXPECT_EQ(action.timerKey, "ActionReward");
    EXPECT_FLOAT_EQ(action.cooldownDuration, 300);

    const AchievementSettings::AchievementDic achievement;
    // The count is 1 while the level list of a new achievement is empty, so the count is no guide
    // to the list's length.
    EXPECT_EQ(achievement.sizeLevel, 1);

    const BuffSettings::BuffDic buff;
    EXPECT_EQ(buff.type, BuffEffect::Barrier);
    EXPECT_EQ(buff.maxLevel, 1);
}

// The rest of each record's defaults, as a new entry comes out of the authoring tool.
TEST(NewSettingsEntries, EveryOtherFieldStartsAtItsAuthoringDefault) {
    const CharacterSettings::CharacterDic hero;
    EXPECT_TRUE(hero.iconName.empty());
    EXPECT_FALSE(hero.templateRef.IsSet());
    EXPECT_EQ(hero.unlockType, UnlockCondition::None);
    EXPECT_EQ(hero.stageValue, 0);
    EXPECT_EQ(hero.priceType, CurrencyType::Coin);
    // A price of 0 passes the settings check, which objects to negative prices.
    EXPECT_EQ(hero.priceBuy, 0);

    const SkillSettings::SkillDic skill;
    EXPECT_EQ(skill.name, "???");
    EXPECT_EQ(skill.description, "???");
    EXPECT_EQ(skill.requireSp, 0);
    EXPECT_EQ(skill.upgradeType, CostType::Money);
    EXPECT_EQ(skill.priceType, CurrencyType::Coin);
    EXPECT_EQ(skill.formulaPriceType, UpgradeFormulaType::Fix);
    // An empty list fits the Fix formula, because the custom prices are read when the type is
    // Custom; changing the type to Custom calls for filling the list as well.
    EXPECT_TRUE(skill.customPrice.empty());
    EXPECT_EQ(skill.type, SkillType::NormalAttack);
    EXPECT_EQ(skill.blinkTypes, SkillSettings::TargetArea::Range);
    EXPECT_FLOAT_EQ(skill.blinkRange, 250);
    EXPECT_FLOAT_EQ(skill.clashRange, 250);
    EXPECT_FLOAT_EQ(skill.clashSpeed, 1000);
    EXPECT_EQ(skill.continuousRandomPoint, engine::Vec2(0, 0));
    EXPECT_FALSE(skill.continuousAttackRandomHit);
    // The fixed count 5 equals the upper end of the range 3 to 5, and the random flag above starts
    // off.
    EXPECT_EQ(skill.continuousAttackHit, 5);
    EXPECT_EQ(skill.continuousAttackMinHit, 3);
    EXPECT_EQ(skill.continuousAttackMaxHit, 5);
    EXPECT_FLOAT_EQ(skill.continuousAttackHitDelay, 0.1f);
    EXPECT_FLOAT_EQ(skill.dashRange, 250);
    EXPECT_FLOAT_EQ(skill.dashSpeed, 1000);
    EXPECT_EQ(skill.focusAttackHit, 1);
    EXPECT_FLOAT_EQ(skill.focusAttackHitDelay, 0.1f);
    EXPECT_FLOAT_EQ(skill.shakeDuration, 0);
    EXPECT_EQ(skill.attackLevel, 1);
    EXPECT_FALSE(skill.isIgnoreDodge);
    // One more than the maxLevel of 1, the same step as between maxSubStage and sizeSubStage or
    // maxWave and sizeWave below.
    EXPECT_EQ(skill.sizeLevel, 2);
    const SkillSettings::SkillLevel level;
    EXPECT_FLOAT_EQ(level.hitValues.damageHitDelay, 0.1f);
    EXPECT_FLOAT_EQ(level.duration, 0.5f);
    EXPECT_FLOAT_EQ(level.speed, 100);
    EXPECT_EQ(level.hitValues.criticalRate, 0);
    EXPECT_EQ(level.buffLevel, 0);
    EXPECT_EQ(level.summonAmount, 1);
    EXPECT_FLOAT_EQ(level.summonDelay, 0.1f);
    EXPECT_FLOAT_EQ(level.summonDuration, 30);
    EXPECT_EQ(level.summonMaxHp, 1000);
    EXPECT_EQ(level.summonAttackBonus, 0);
    EXPECT_FLOAT_EQ(level.transformDuration, 15);
    EXPECT_FLOAT_EQ(level.skillDelay, 0.1f);
    EXPECT_FLOAT_EQ(level.actionDelay, 0.1f);

    const LevelSettings::SubStage sub;
    EXPECT_FALSE(sub.allowReborn);
    EXPECT_EQ(sub.direction, FlipDirection::None);
    // Wave 0 is never played, so a maxWave of 1 goes with a sizeWave of 2: one unused entry and
    // one played.
    EXPECT_EQ(sub.maxWave, 1);
    EXPECT_EQ(sub.sizeBonusClear, 0);
    EXPECT_EQ(sub.sizeBonusDrop, 0);
    // A new sub-stage already counts 2 waves but holds none, so it would fail ExpectPlayableWaves
    // until the list is filled to match.
    EXPECT_TRUE(sub.wave.empty());
    const LevelSettings::MainStage stage;
    // The pair 1 and 2 keeps the rule that maxSubStage stays below sizeSubStage, which makes index
    // 1 the one sub-stage played.
    EXPECT_EQ(stage.maxSubStage, 1);
    EXPECT_EQ(stage.sizeSubStage, 2);
    const LevelSettings::CustomStage special;
    EXPECT_EQ(special.name, "Name");
    EXPECT_EQ(special.description, "Description");
    EXPECT_EQ(special.limitType, LevelSettings::LimitType::Cooldown);
    const LevelSettings::Wave wave;
    EXPECT_FALSE(wave.randomSpawnPoint);
    // Together with the default maximum of 1 this gives a valid range, 0.5 to 1, so a new wave
    // meets the rule that the minimum is not above the maximum.
    EXPECT_FLOAT_EQ(wave.minNextSpawnTime, 0.5f);
    // Building the whole asset by hand bypasses Instance, so no file is looked for and the shared
    // object stays untouched.
    const LevelSettings level0;
    EXPECT_EQ(level0.maxChallengeStage, 1);
    EXPECT_EQ(level0.sizeChallengeStage, 2);
    EXPECT_EQ(level0.dailyBattleDescription, "Description");
    EXPECT_EQ(level0.tournamentDescription, "Description");

    const EquipmentSettings::EquipmentDic piece;
    EXPECT_EQ(piece.description, "???");
    EXPECT_FALSE(piece.sellInShop);
    EXPECT_EQ(piece.unlockType, UnlockCondition::None);
    EXPECT_EQ(piece.rarity, EquipmentRarity::Common);
    EXPECT_EQ(piece.type, EquipmentSlotType::Armor);
    EXPECT_EQ(piece.baseStatusType, StatusType::MaxHp);
    EXPECT_EQ(piece.baseStatusValue, 0);
    // A separate object again, so its fields show the constructor's values even when the shipped
    // equipment is loaded.
    const EquipmentSettings equipment;
    EXPECT_EQ(equipment.upgradePriceType, CurrencyType::Coin);
    EXPECT_FALSE(equipment.upgradeUseCustomBasePrice);
    EXPECT_EQ(equipment.upgradeBasePrice, 0);
    EXPECT_EQ(equipment.upgradeFormulaPriceValue, 0);

    const ConsumableSettings::ConsumableDic item;
    EXPECT_EQ(item.description, "???");
    EXPECT_FALSE(item.sellInShop);
    EXPECT_EQ(item.priceBuy, 0);
    // A new consumable is a Bullet, and the consumable check skips the buff fields of that type.
    // Changing the type brings the buff and level below under the check.
    EXPECT_EQ(item.type, FireKind::Bullet);
    EXPECT_EQ(item.buff, BuffId::Regeneration);
    // Level 0 is the first entry of the buff's level list, since levels count from 0 here.
    EXPECT_EQ(item.level, 0);

    // Names "???", and every number but maxLevel and maxStatus 0.
    const StatusSettings::StatusDic stat;
    EXPECT_EQ(stat.name, "???");
    EXPECT_EQ(stat.description, "???");
    // The flag starts off, and the status check wants at least one entry that has it, so a table
    // made only of new entries would be reported.
    EXPECT_FALSE(stat.upgradeStatus);
    EXPECT_EQ(stat.valueType, ValueUnit::Unit);
    EXPECT_EQ(stat.formulaStatusType, UpgradeFormulaType::Fix);
    // With the Fix formula, a new status starts from a step of 0 and needs its own value before it
    // is tuned.
    EXPECT_EQ(stat.formulaStatusValue, 0);
    EXPECT_EQ(stat.upgradeType, CostType::Money);
    EXPECT_EQ(stat.priceType, CurrencyType::Coin);
    EXPECT_EQ(stat.formulaPriceType, UpgradeFormulaType::Fix);
    EXPECT_EQ(stat.basePrice, 0);
    EXPECT_EQ(stat.formulaPriceValue, 0);

    const ActionRewardSettings::ActionDic action;
    EXPECT_EQ(action.name, "???");
    EXPECT_EQ(action.type, ActionKind::WatchVideo);
    EXPECT_EQ(action.videoZoneId, "rewardedVideo");
    EXPECT_FALSE(action.unlimit);
    EXPECT_EQ(action.rewardType, CurrencyType::Coin);
    EXPECT_FALSE(action.rewardStageCustom);
    EXPECT_EQ(action.unlockType, UnlockCondition::None);

    const AchievementSettings::AchievementDic achievement;
    EXPECT_EQ(achievement.name, "???");
    EXPECT_EQ(achievement.statType, AchievementType::Kill);
    // Still empty beside a sizeLevel of 1, so the first level has to be added by hand.
    EXPECT_TRUE(achievement.level.empty());

    const BuffSettings::BuffDic buff;
    EXPECT_EQ(buff.name, "???");
    EXPECT_FALSE(buff.autoCollect);
    EXPECT_FALSE(buff.playerOnly);
    // The size is 2 for a maxLevel of 1, yet the list is empty, so looking up a level of a new
    // buff finds no entry.
    EXPECT_EQ(buff.sizeLevel, 2);
    EXPECT_TRUE(buff.level.empty());
    const BuffSettings::BuffLevel buffLevel;
    EXPECT_EQ(buffLevel.bonusType, ValueUnit::Unit);
    EXPECT_TRUE(buffLevel.bonusStatus.empty());
}

}  // namespace
}  // namespace game
