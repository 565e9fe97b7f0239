#pragma once
// Enumerations shared by the saved data, the settings assets, the battle and the screens. Data files write
// them by value name; tables indexed by an enumeration hold one entry per value, in value order.
#include <string_view>

#include "engine/core/enum.h"

namespace game {

ENGINE_ENUM(CurrencyType, Coin, Diamond, Ruby)
// The first three share the numbers of CurrencyType.
ENGINE_ENUM(RewardType, Coin, Diamond, Ruby, Equipment, Consumable)
ENGINE_ENUM(GameMode, None, StoryMode, ChallengeMode, DailyBattleMode, TournamentMode, SpecialMode, Tutorial)

// A stat array holds one int per value, indexed by it.
ENGINE_ENUM(StatusType, MaxHp, MaxSp, Attack, Defense, CriticalDamage, CriticalRate, SuperCriticalRate,
            BlockRate, DodgeRate, MoveSpeed, AttackRange)

// Each value runs the fighter operation of the same name.
ENGINE_ENUM(ActionType, Idle, Charge, Guard, Forward, Backward, Dash, Escape, Blink, Teleported, Jump, Attack,
            ContinuousAttack, Fire, ContinuousFire, FireSpecial, Skill1, Skill2, Skill3, Ultimate,
            TransformMode)
ENGINE_ENUM(StopActionType, IdleStop, ChargeStop, GuardStop, ForwardStop, BackwardStop, DashStop, EscapeStop,
            ActionStop)

ENGINE_ENUM(SkillSlot, Skill1, Skill2, Skill3, Ultimate)
ENGINE_ENUM(SkillType, NormalAttack, BlinkAttack, ClashAttack, ContinuousAttack, DashAttack, FocusAttack,
            Buff, Summon, TransformMode)

// Growth rule of status values, prices and equipment bonuses.
ENGINE_ENUM(UpgradeFormulaType, Fix, Rate, RateFromBase, Custom)
// A flat amount or a percent of a base.
ENGINE_ENUM(ValueUnit, Unit, Percent)
// Manual: a pooled object arms itself with its authored values; Auto: it waits for its spawner's set-up call.
ENGINE_ENUM(ControlMode, Manual, Auto)
// The same choice for the stage map's pages and buttons: set up from their own values, or by their page.
using InitMode = ControlMode;
ENGINE_ENUM(FlipDirection, None, ToRight, ToLeft)
ENGINE_ENUM(UnlockCondition, None, Beat, Buy, BeatAndBuy)
ENGINE_ENUM(CostType, Money, Point)

// The play statistic counters (GameData.stats), watched by the achievements.
ENGINE_ENUM(AchievementType, Kill, Death, Fight, Ultimate, UnlockCharacter, UpgradeCharacter)
ENGINE_ENUM(AchievementId, Achievements01, Achievements02, Achievements03, Achievements04, Achievements05,
            Achievements06)
ENGINE_ENUM(ActionRewardId, WatchVideoAds, RateApp, Facebook, Twitter)
// What an action reward entry does.
ENGINE_ENUM(ActionKind, WatchVideo, RateApp, Facebook, Twitter)

ENGINE_ENUM(BuffId, Regeneration, Heal, EnegryBarrier, AndroidBarrier, BravePower, VillainousMode, EndureMode,
            SuperMordakhBlueUlmaris)
// Barrier: every hit counts as blocked; BonusStatus: status bonuses while it runs; Heal: an instant heal.
ENGINE_ENUM(BuffEffect, Barrier, BonusStatus, Heal)

ENGINE_ENUM(ConsumableId, support01MiniHealKit, support02BasicHealKit, support03SuperHealKit,
            support04SlimPotion)
// Bullet fires a projectile, Support grants a buff.
ENGINE_ENUM(FireKind, Bullet, Support)

// The shipped heroes, in roster order (entry index of CharacterSettings and of the saved heroes): the six
// first heroes, then each fighting family's further heroes in family order (knight, archer, monk, ninja,
// mage, berserker). Values are saved, so new heroes are appended.
// clang-format off
ENGINE_ENUM(CharacterId,
            Knight, Archer, Monk, Ninja, Mage, Berserker,
            Paladin, Templar, Sentinel, Lancer, Valkyrie, Warden, Squire, Crusader, Cavalier, DawnBlade,
            Ranger, Hunter, Sniper, Falconer, Scout, Gunner, Windwalker, FrostArcher, Huntress,
            Sage, Shaolin, Pugilist, Wrestler, Ascetic, Grappler, Dervish, IronFist, Disciple,
            ShadowBlade, Assassin, Kunoichi, Samurai, Ronin, Thief, NightStalker, Duelist, Shinobi,
            Archmage, Sorcerer, Warlock, Cryomancer, Pyromancer, Stormcaller, Druid, Summoner, Enchantress,
            Warlord, Barbarian, Viking, Gladiator, Juggernaut, Reaver, Chieftain, Titan, Slayer)
// clang-format on

// The shipped skills: first those of the six first heroes, four per form (Skill1, Skill2, Skill3, Ultimate),
// then each fighting family's shared pool. Heroes of a family name four of them per form.
// clang-format off
ENGINE_ENUM(SkillId,
            KnightSlash, KnightRushingBlade, KnightGuardian, KnightAscension,
            KnightHolySlash, KnightHolyCharge, KnightHolyBarrier, KnightJudgement,
            ArcherPiercingShot, ArcherBlinkShot, ArcherArrowRain, ArcherStormVolley,
            MonkPalmStrike, MonkFlurry, MonkMeditation, MonkDragonFist,
            NinjaShuriken, NinjaShadowStep, NinjaClone, NinjaThousandCuts,
            MageFireball, MageManaShield, MageMeteor, MageInferno,
            BerserkerCleave, BerserkerCharge, BerserkerWarCry, BerserkerEarthbreaker,
            KnightShieldBash, KnightWhirlwind, KnightValorCry, KnightSquire,
            KnightLance, KnightCrossCut, KnightSkyfall, KnightSacredBlade,
            KnightOathbound, KnightDawnStrike, KnightBulwark, KnightCrusade,
            ArcherTwinShot, ArcherFlameArrow, ArcherVolley, ArcherHawk,
            ArcherEagleEye, ArcherRollShot, ArcherStarfall, ArcherTrapShot,
            ArcherWindRunner, ArcherHunterSpirit, ArcherFrostArrow, ArcherComet,
            MonkTigerClaw, MonkCraneKick, MonkIronBody, MonkSpiritPalm,
            MonkHundredFists, MonkCloudStep, MonkChiBurst, MonkDisciple,
            MonkAwakening, MonkRisingKnee, MonkInnerPeace, MonkQuake,
            NinjaKunai, NinjaSmokeBomb, NinjaShadowClone, NinjaBladeDance,
            NinjaSwiftStrike, NinjaPoisonEdge, NinjaCrescent, NinjaMoonFall,
            NinjaDemonMask, NinjaWindBlade, NinjaFlicker, NinjaStormOfSteel,
            MageFrostBolt, MageLightning, MageArcaneBlink, MageGolem,
            MageStoneSkin, MageBlizzard, MageFlameWave, MageArcaneSurge,
            MageSpark, MageFlameDash, MageFamiliar, MageThunderStorm,
            BerserkerRage, BerserkerWhirl, BerserkerLeap, BerserkerSkullSplitter,
            BerserkerStampede, BerserkerBloodlust, BerserkerWarHound, BerserkerShockwave,
            BerserkerHeadbutt, BerserkerHack, BerserkerIronHide)
// clang-format on

// The kind of piece a wear slot takes.
ENGINE_ENUM(EquipmentSlotType, Armor, Glove, Shoes, Accessory)
ENGINE_ENUM(EquipmentRarity, Common, Uncommon, Rare, Epic, Legendaries)

// Every equipment piece: kind, tier, name and rarity suffix; tier by tier, then four legendary tier-09
// pieces.
// clang-format off
ENGINE_ENUM(EquipmentId,
            armor01Cotton_Shirt, armor01Cotton_Shirt_uncommon, glove01Cotton_Glove, glove01Cotton_Glove_uncommon,
            boots01Cotton_Boots, boots01Cotton_Boots_uncommon, accessory01Old_Ring, accessory01Old_Ring_uncommon,
            armor02Novice_Suit, armor02Novice_Suit_uncommon, glove02Novice_Glove, glove02Novice_Glove_uncommon,
            boots02Novice_Boots, boots02Novice_Boots_uncommon, accessory02Chain_Necklace,
            accessory02Chain_Necklace_uncommon, armor03Training_Suit, armor03Training_Suit_uncommon,
            armor03Training_Suit_rare, glove03Training_Glove, glove03Training_Glove_uncommon,
            glove03Training_Glove_rare, boots03Training_Boots, boots03Training_Boots_uncommon,
            boots03Training_Boots_rare, accessory03Gold_Ring, accessory03Gold_Ring_uncommon,
            accessory03Gold_Ring_rare, armor04Adventurer_Suit, armor04Adventurer_Suit_uncommon,
            armor04Adventurer_Suit_rare, glove04Adventurer_Glove, glove04Adventurer_Glove_uncommon,
            glove04Adventurer_Glove_rare, boots04Adventurer_Boots, boots04Adventurer_Boots_uncommon,
            boots04Adventurer_Boots_rare, accessory04Charm_Necklace, accessory04Charm_Necklace_uncommon,
            accessory04Charm_Necklace_rare, armor05Glorious_Suit, armor05Glorious_Suit_uncommon,
            armor05Glorious_Suit_rare, glove05Glorious_Glove, glove05Glorious_Glove_uncommon,
            glove05Glorious_Glove_rare, boots05Glorious_Boots, boots05Glorious_Boots_uncommon,
            boots05Glorious_Boots_rare, accessory05Scarlet_Ring, accessory05Scarlet_Ring_uncommon,
            accessory05Scarlet_Ring_rare, armor06Blue_Suit, armor06Blue_Suit_uncommon, armor06Blue_Suit_rare,
            glove06Blue_Glove, glove06Blue_Glove_uncommon, glove06Blue_Glove_rare, boots06Blue_Boots,
            boots06Blue_Boots_uncommon, boots06Blue_Boots_rare, accessory06Champion_Necklace,
            accessory06Champion_Necklace_uncommon, accessory06Champion_Necklace_rare, armor07Light_Robe,
            armor07Light_Robe_uncommon, armor07Light_Robe_rare, armor07Light_Robe_epic, glove07Light_Glove,
            glove07Light_Glove_uncommon, glove07Light_Glove_rare, glove07Light_Glove_epic, boots07Light_Boots,
            boots07Light_Boots_uncommon, boots07Light_Boots_rare, boots07Light_Boots_epic, accessory07Hallow_Ring,
            accessory07Hallow_Ring_uncommon, accessory07Hallow_Ring_rare, accessory07Hallow_Ring_epic,
            armor08Basic_Armor, armor08Basic_Armor_uncommon, armor08Basic_Armor_rare, armor08Basic_Armor_epic,
            glove08Silver_Glove, glove08Silver_Glove_uncommon, glove08Silver_Glove_rare, glove08Silver_Glove_epic,
            boots08Basic_Boots, boots08Basic_Boots_uncommon, boots08Basic_Boots_rare, boots08Basic_Boots_epic,
            accessory08Sacrifice_Ring, accessory08Sacrifice_Ring_uncommon, accessory08Sacrifice_Ring_rare,
            accessory08Sacrifice_Ring_epic, armor09Mordakh_Armor, armor09Mordakh_Armor_uncommon,
            armor09Mordakh_Armor_rare, armor09Mordakh_Armor_epic, glove09Warrior_Glove,
            glove09Warrior_Glove_uncommon, glove09Warrior_Glove_rare, glove09Warrior_Glove_epic,
            boots09Mordakh_Boots, boots09Mordakh_Boots_uncommon, boots09Mordakh_Boots_rare,
            boots09Mordakh_Boots_epic, accessory09Satanic_Ring, accessory09Satanic_Ring_uncommon,
            accessory09Satanic_Ring_rare, accessory09Satanic_Ring_epic, armor10Ancient_Armor,
            armor10Ancient_Armor_uncommon, armor10Ancient_Armor_rare, armor10Ancient_Armor_epic,
            glove10Primitive_Glove, glove10Primitive_Glove_uncommon, glove10Primitive_Glove_rare,
            glove10Primitive_Glove_epic, boots10Brass_Boots, boots10Brass_Boots_uncommon, boots10Brass_Boots_rare,
            boots10Brass_Boots_epic, accessory10Angelic_Necklace, accessory10Angelic_Necklace_uncommon,
            accessory10Angelic_Necklace_rare, accessory10Angelic_Necklace_epic, armor11Soldier_Armor,
            armor11Soldier_Armor_uncommon, armor11Soldier_Armor_rare, armor11Soldier_Armor_epic,
            glove11Soldier_Glove, glove11Soldier_Glove_uncommon, glove11Soldier_Glove_rare,
            glove11Soldier_Glove_epic, boots11Soldier_Boots, boots11Soldier_Boots_uncommon,
            boots11Soldier_Boots_rare, boots11Soldier_Boots_epic, accessory11Moonlight_Ring,
            accessory11Moonlight_Ring_uncommon, accessory11Moonlight_Ring_rare, accessory11Moonlight_Ring_epic,
            armor12Leader_Armor, armor12Leader_Armor_uncommon, armor12Leader_Armor_rare, armor12Leader_Armor_epic,
            glove12Iron_Glove, glove12Iron_Glove_uncommon, glove12Iron_Glove_rare, glove12Iron_Glove_epic,
            boots12Safety_Boots, boots12Safety_Boots_uncommon, boots12Safety_Boots_rare, boots12Safety_Boots_epic,
            accessory12Hallow_Necklace, accessory12Hallow_Necklace_uncommon, accessory12Hallow_Necklace_rare,
            accessory12Hallow_Necklace_epic, armor13IronHunter_Armor, armor13IronHunter_Armor_uncommon,
            armor13IronHunter_Armor_rare, armor13IronHunter_Armor_epic, glove13IronHunter_Glove,
            glove13IronHunter_Glove_uncommon, glove13IronHunter_Glove_rare, glove13IronHunter_Glove_epic,
            boots13IronHunter_Boots, boots13IronHunter_Boots_uncommon, boots13IronHunter_Boots_rare,
            boots13IronHunter_Boots_epic, accessory13Power_Ring, accessory13Power_Ring_uncommon,
            accessory13Power_Ring_rare, accessory13Power_Ring_epic, armor14Steel_Armor, armor14Steel_Armor_uncommon,
            armor14Steel_Armor_rare, armor14Steel_Armor_epic, glove14Heavy_Glove, glove14Heavy_Glove_uncommon,
            glove14Heavy_Glove_rare, glove14Heavy_Glove_epic, boots14Steel_Boots, boots14Steel_Boots_uncommon,
            boots14Steel_Boots_rare, boots14Steel_Boots_epic, accessory14Glorious_Necklace,
            accessory14Glorious_Necklace_uncommon, accessory14Glorious_Necklace_rare,
            accessory14Glorious_Necklace_epic, armor09Mordakh_Armor_legendaries, glove09Warrior_Glove_legendaries,
            boots09Mordakh_Boots_legendaries, accessory09Satanic_Ring_legendaries)
// clang-format on

}  // namespace game
