/*
 * Describes battles as nested values: a main stage holds sub-stages, a sub-stage holds waves and
 * bonuses, and a wave holds enemy templates. The daily battle and the tournament each use a bare
 * SubStage and a special stage wraps one, so all modes share the same description of a playable
 * stage. Each of these types has its own Fields(), which pairs its members with data keys for a
 * visitor, and the outer Fields() starts from the top-level members. The static accessors read the
 * one Instance().
 */
#pragma once
// Every stage of every mode and a few battle-wide values: camera smoothing, damage numbers, physics
// layers, the story and challenge stage tables, the daily battle, the tournament and the special stages.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings_asset.h"
#include "engine/core/template_ref.h"
#include "game/data/types.h"

namespace game {

struct LevelSettings : engine::SettingsAsset<LevelSettings> {
    static constexpr std::string_view SettingsAssetName = "LevelSettings";

    // Cooldown: open again a fixed time after play; DayOfWeek: open on the marked weekdays.
    ENGINE_NESTED_ENUM(LimitType, Cooldown, DayOfWeek)

    // A first-clear reward of a stage, or a drop that its enemies may leave.
    struct Bonus {
        // A float, so fractions of a percent can be written: 0.5 means one drop in 200 on average.
        float dropRate = 0;  // percent, 0 to 100 (drop lists only)
        // Read this first, because the members below have no empty value: a coin reward still
        // carries armor01Cotton_Shirt and support01MiniHealKit from their initialisers.
        RewardType itemType = RewardType::Coin;
        int itemValue = 0;
        EquipmentId equipment = EquipmentId::armor01Cotton_Shirt;
        ConsumableId consumable = ConsumableId::support01MiniHealKit;

        // Passes all members whatever itemType is, so a visitor sees the same five keys for every
        // kind of reward.
        template <class V>
        void Fields(V& v) {
            v("dropRate", dropRate);
            v("itemType", itemType);
            v("itemValue", itemValue);
            v("equipment", equipment);
            v("consumable", consumable);
        }
    };

    struct Wave {
        float width = 1000;
        bool randomSpawnPoint = false;
        // Lower and upper bound of one range, 0.5 to 1 by default. Change them together: a minimum
        // raised to 2 on its own would lie above the maximum.
        float minNextSpawnTime = 0.5f;
        float maxNextSpwanTime = 1;  // spelled as the data files have it
        // The list keeps its order and may name the same template more than once.
        std::vector<engine::TemplateRef> enemy;

        template <class V>
        void Fields(V& v) {
            v("width", width);
            v("randomSpawnPoint", randomSpawnPoint);
            v("minNextSpawnTime", minNextSpawnTime);
            v("maxNextSpwanTime", maxNextSpwanTime);
            v("enemy", enemy);
        }
    };

    // One playable stage; wave 0 is never played, the waves are entries 1 to count - 1.
    struct SubStage {
        bool allowReborn = false;
        FlipDirection direction = FlipDirection::None;
        // Test for 0 before comparing with the elapsed time: elapsed >= 0 is true from the first
        // moment and would end an unlimited stage at once.
        float duration = 180;  // seconds; 0 means no limit
        std::string music;     // clip name
        float width = 1500;
        // The defaults put sizeWave one above maxWave, which leaves room for the unplayed entry 0:
        // three playable waves mean maxWave 3, sizeWave 4 and four entries in the list.
        int maxWave = 1;
        int sizeWave = 2;
        // Starts empty although sizeWave starts at 2, so take loop bounds from wave.size(). A loop
        // from 1 while i < wave.size() does nothing on an empty list, whereas wave.size() - 1 is
        // unsigned and would wrap to a huge number.
        std::vector<Wave> wave;
        // Starts at 0, in step with the empty list below it, unlike sizeWave; the same holds for
        // sizeBonusDrop.
        int sizeBonusClear = 0;
        std::vector<Bonus> bonusClear;
        int sizeBonusDrop = 0;
        std::vector<Bonus> bonusDrop;

        template <class V>
        void Fields(V& v) {
            v("allowReborn", allowReborn);
            v("direction", direction);
            v("duration", duration);
            v("music", music);
            v("width", width);
            v("maxWave", maxWave);
            v("sizeWave", sizeWave);
            v("wave", wave);
            v("sizeBonusClear", sizeBonusClear);
            v("bonusClear", bonusClear);
            v("sizeBonusDrop", sizeBonusDrop);
            v("bonusDrop", bonusDrop);
        }
    };

    // A story or challenge stage made of sub-stages (sub-stage 0 is never shown).
    struct MainStage {
        engine::TemplateRef padTemplate;
        // Listed once per main stage, so its sub-stages have no backdrop list of their own.
        std::vector<engine::TemplateRef> parallax;
        // Same pattern as maxWave and sizeWave: with entry 0 set aside, two sub-stages to show
        // need three entries in subStage.
        int maxSubStage = 1;
        int sizeSubStage = 2;
        std::vector<SubStage> subStage;

        template <class V>
        void Fields(V& v) {
            v("padTemplate", padTemplate);
            v("parallax", parallax);
            v("maxSubStage", maxSubStage);
            v("sizeSubStage", sizeSubStage);
            v("subStage", subStage);
        }
    };

    // A special stage, rationed by its own store timer.
    struct CustomStage {
        std::string name = "Name";
        std::string description = "Description";
        // Every entry starts with this same key, so two special stages that both leave it out
        // would share one timer. Give each stage its own key.
        std::string timerKey = "SpecialKey";
        // Chooses which of the next two members counts: cooldownDuration for Cooldown, openDay for
        // DayOfWeek.
        LimitType limitType = LimitType::Cooldown;
        float cooldownDuration = 172800;
        // The braces set all seven days to false, so a DayOfWeek stage that marks no day is closed
        // all week. With only entries 1 and 3 true it opens on Monday and Wednesday.
        std::array<bool, 7> openDay{};  // Sunday 0 to Saturday 6; unlisted days are closed
        std::vector<engine::TemplateRef> parallax;
        SubStage stage;

        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("description", description);
            v("timerKey", timerKey);
            v("limitType", limitType);
            v("cooldownDuration", cooldownDuration);
            v("openDay", openDay);
            v("parallax", parallax);
            // Hands over the whole SubStage under one key, so its settings are grouped under
            // "stage" and do not mix with the keys above.
            v("stage", stage);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("cameraFollowSmoothX", cameraFollowSmoothX);
        v("cameraFollowSmoothY", cameraFollowSmoothY);
        v("cameraFollowMultipleY", cameraFollowMultipleY);
        v("showDamage", showDamage);
        v("playerLayer", playerLayer);
        v("characterLayer", characterLayer);
        v("groundLayer", groundLayer);
        v("wallLayer", wallLayer);
        v("maxStoryStage", maxStoryStage);
        v("sizeStoryStage", sizeStoryStage);
        v("storyStage", storyStage);
        v("maxChallengeStage", maxChallengeStage);
        v("sizeChallengeStage", sizeChallengeStage);
        v("challengeStage", challengeStage);
        v("dailyBattleDescription", dailyBattleDescription);
        v("dailyBattleTimerKey", dailyBattleTimerKey);
        v("dailyBattleStage", dailyBattleStage);
        v("dailyBattleEnemy", dailyBattleEnemy);
        v("tournamentDescription", tournamentDescription);
        v("tournamentTimerKey", tournamentTimerKey);
        v("tournamentLimitType", tournamentLimitType);
        v("tournamentCooldownDuration", tournamentCooldownDuration);
        v("tournamentOpenDay", tournamentOpenDay);
        v("tournamentStage", tournamentStage);
        v("tournamentRound", tournamentRound);
        v("tournamentEnemy", tournamentEnemy);
        v("sizeSpecialStage", sizeSpecialStage);
        v("specialStage", specialStage);
    }

    float cameraFollowSmoothX = 0.25f;
    float cameraFollowSmoothY = 0.025f;
    float cameraFollowMultipleY = 1;
    bool showDamage = true;
    // Layer masks, as lists of physics layer names.
    std::vector<std::string> playerLayer;
    std::vector<std::string> characterLayer;
    std::vector<std::string> groundLayer;
    std::vector<std::string> wallLayer;
    // Here too the defaults set the size one above the maximum, while the list itself starts
    // empty; sizeStoryStage is not a bound for indexing storyStage. The challenge members below
    // follow the same pattern.
    int maxStoryStage = 1;
    int sizeStoryStage = 2;
    std::vector<MainStage> storyStage;
    int maxChallengeStage = 1;
    int sizeChallengeStage = 2;
    std::vector<MainStage> challengeStage;
    std::string dailyBattleDescription = "Description";
    std::string dailyBattleTimerKey = "DailyBattle";
    SubStage dailyBattleStage;
    // Kept beside the stage, apart from the enemy lists inside the waves of dailyBattleStage;
    // tournamentEnemy stands in the same relation to tournamentStage.
    std::vector<engine::TemplateRef> dailyBattleEnemy;
    std::string tournamentDescription = "Description";
    std::string tournamentTimerKey = "Tournament";
    // The same opening rule as in CustomStage, written out as separate members: this value decides
    // whether the cooldown or the weekday list applies.
    LimitType tournamentLimitType = LimitType::Cooldown;
    float tournamentCooldownDuration = 172800;
    std::array<bool, 7> tournamentOpenDay{};  // Sunday 0 to Saturday 6
    SubStage tournamentStage;
    int tournamentRound = 2;
    std::vector<engine::TemplateRef> tournamentEnemy;
    // Has no maximum beside it, and starts at 1 while the list is empty, so check
    // specialStage.size() before reading an entry.
    int sizeSpecialStage = 1;
    std::vector<CustomStage> specialStage;

    static float CameraFollowSmoothX() { return Instance().cameraFollowSmoothX; }
    static float CameraFollowSmoothY() { return Instance().cameraFollowSmoothY; }
    static float CameraFollowMultipleY() { return Instance().cameraFollowMultipleY; }
    static bool ShowDamage() { return Instance().showDamage; }
    static const std::vector<std::string>& PlayerLayer() { return Instance().playerLayer; }
    static const std::vector<std::string>& CharacterLayer() { return Instance().characterLayer; }
    static const std::vector<std::string>& GroundLayer() { return Instance().groundLayer; }
    static const std::vector<std::string>& WallLayer() { return Instance().wallLayer; }
    static int MaxStoryStage() { return Instance().maxStoryStage; }
    static int SizeStoryStage() { return Instance().sizeStoryStage; }
    // Bind the result to a const reference: plain auto would copy every stage with all its
    // sub-stages, waves and bonuses.
    static const std::vector<MainStage>& StoryStage() { return Instance().storyStage; }
    static int MaxChallengeStage() { return Instance().maxChallengeStage; }
    static int SizeChallengeStage() { return Instance().sizeChallengeStage; }
    static const std::vector<MainStage>& ChallengeStage() { return Instance().challengeStage; }
    static const std::string& DailyBattleDescription() { return Instance().dailyBattleDescription; }
    static const std::string& DailyBattleTimerKey() { return Instance().dailyBattleTimerKey; }
    static const SubStage& DailyBattleStage() { return Instance().dailyBattleStage; }
    static const std::vector<engine::TemplateRef>& DailyBattleEnemy() { return Instance().dailyBattleEnemy; }
    static const std::string& TournamentDescription() { return Instance().tournamentDescription; }
    static const std::string& TournamentTimerKey() { return Instance().tournamentTimerKey; }
    static LimitType TournamentLimitType() { return Instance().tournamentLimitType; }
    static float TournamentCooldownDuration() { return Instance().tournamentCooldownDuration; }
    // Valid indexes are 0 to 6, and operator[] does not check them.
    static const std::array<bool, 7>& TournamentOpenDay() { return Instance().tournamentOpenDay; }
    static const SubStage& TournamentStage() { return Instance().tournamentStage; }
    static int TournamentRound() { return Instance().tournamentRound; }
    static const std::vector<engine::TemplateRef>& TournamentEnemy() { return Instance().tournamentEnemy; }
    static int SizeSpecialStage() { return Instance().sizeSpecialStage; }
    static const std::vector<CustomStage>& SpecialStage() { return Instance().specialStage; }
};

}  // namespace game
