/*
 * Keeps one record of plain values and serves it through static accessors, which all read the same
 * Instance(). Fields() pairs every member with its key in the data and passes both to a visitor,
 * which alone decides what is done with them. The initialisers give the value a member has until a
 * visitor writes to it. A new setting therefore takes three edits: the member, its line in
 * Fields() and its accessor.
 */
#pragma once
// Game-wide values that belong to no hero, stage or shop table: the new save, the three currencies, the
// pick-up templates, the rewarded-video placement and the star thresholds. Read only at run time.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/settings_asset.h"
#include "engine/core/template_ref.h"

namespace game {

struct GameSettings : engine::SettingsAsset<GameSettings> {
    static constexpr std::string_view SettingsAssetName = "GameSettings";

    // Members go out as non-const references, so a visitor can fill them as well as read them. The
    // key is a string the compiler does not check: a member can be renamed freely, but a changed
    // key no longer matches the entry in the data.
    template <class V>
    void Fields(V& v) {
        v("chracterStart", chracterStart);
        v("coinIconName", coinIconName);
        v("coinDropIconName", coinDropIconName);
        v("coinMiniIconName", coinMiniIconName);
        v("coinBgColor", coinBgColor);
        v("coinStart", coinStart);
        v("coinMultiple", coinMultiple);
        v("maxCoin", maxCoin);
        v("diamondIconName", diamondIconName);
        v("diamondDropIconName", diamondDropIconName);
        v("diamondMiniIconName", diamondMiniIconName);
        v("diamondBgColor", diamondBgColor);
        v("diamondStart", diamondStart);
        v("diamondMultiple", diamondMultiple);
        v("maxDiamond", maxDiamond);
        v("rubyIconName", rubyIconName);
        v("rubyDropIconName", rubyDropIconName);
        v("rubyMiniIconName", rubyMiniIconName);
        v("rubyBgColor", rubyBgColor);
        v("rubyStart", rubyStart);
        v("rubyMultiple", rubyMultiple);
        v("maxRuby", maxRuby);
        v("equipmentStart", equipmentStart);
        v("itemCoinTemplate", itemCoinTemplate);
        v("itemDiamondTemplate", itemDiamondTemplate);
        v("itemRubyTemplate", itemRubyTemplate);
        v("itemConsumableTemplate", itemConsumableTemplate);
        v("itemEquipmentTemplate", itemEquipmentTemplate);
        v("rewardVideoZoneId", rewardVideoZoneId);
        v("star1score", star1score);
        v("star2score", star2score);
        v("star3score", star3score);
    }

    // A plain int, so the type does not stop a number beyond the hero table. That table is in id
    // order, which makes 0 its first entry.
    int chracterStart = 0;  // a CharacterId; spelled as the data files have it
    std::string coinIconName;
    std::string coinDropIconName;
    std::string coinMiniIconName;
    engine::Color coinBgColor = engine::Color::Clear();
    int coinStart = 0;
    // An int times this factor becomes a float, which holds every whole number exactly only up to
    // 16,777,216: 999,999,999 times 1 already gives 1,000,000,000, above maxCoin. A cap therefore
    // belongs after the conversion back to int.
    float coinMultiple = 1;
    // Two full balances add up to 1,999,999,998, which a 32-bit int still holds; a third would
    // pass its limit of 2,147,483,647. Keep this in mind before raising the maximum.
    int maxCoin = 999999999;
    std::string diamondIconName;
    std::string diamondDropIconName;
    std::string diamondMiniIconName;
    engine::Color diamondBgColor = engine::Color::Clear();
    int diamondStart = 0;
    float diamondMultiple = 1;
    int maxDiamond = 999999999;
    std::string rubyIconName;
    std::string rubyDropIconName;
    std::string rubyMiniIconName;
    engine::Color rubyBgColor = engine::Color::Clear();
    int rubyStart = 0;
    float rubyMultiple = 1;
    int maxRuby = 999999999;
    int equipmentStart = 0;  // an EquipmentId
    engine::TemplateRef itemCoinTemplate;
    engine::TemplateRef itemDiamondTemplate;
    engine::TemplateRef itemRubyTemplate;
    engine::TemplateRef itemConsumableTemplate;
    engine::TemplateRef itemEquipmentTemplate;
    std::string rewardVideoZoneId = "rewardedVideo";
    // The three defaults rise: a score of 3000 passes the first two and lies under the third, and
    // a score of 0 lies under all of them.
    int star1score = 1;
    int star2score = 2500;
    int star3score = 7500;

    static int ChracterStart() { return Instance().chracterStart; }
    // Strings and template references come back as const references into the instance, without a
    // copy; numbers and colours come back by value.
    static const std::string& CoinIconName() { return Instance().coinIconName; }
    static const std::string& CoinDropIconName() { return Instance().coinDropIconName; }
    static const std::string& CoinMiniIconName() { return Instance().coinMiniIconName; }
    static engine::Color CoinBgColor() { return Instance().coinBgColor; }
    static int CoinStart() { return Instance().coinStart; }
    static float CoinMultiple() { return Instance().coinMultiple; }
    static int MaxCoin() { return Instance().maxCoin; }
    static const std::string& DiamondIconName() { return Instance().diamondIconName; }
    static const std::string& DiamondDropIconName() { return Instance().diamondDropIconName; }
    static const std::string& DiamondMiniIconName() { return Instance().diamondMiniIconName; }
    static engine::Color DiamondBgColor() { return Instance().diamondBgColor; }
    static int DiamondStart() { return Instance().diamondStart; }
    static float DiamondMultiple() { return Instance().diamondMultiple; }
    static int MaxDiamond() { return Instance().maxDiamond; }
    static const std::string& RubyIconName() { return Instance().rubyIconName; }
    static const std::string& RubyDropIconName() { return Instance().rubyDropIconName; }
    static const std::string& RubyMiniIconName() { return Instance().rubyMiniIconName; }
    static engine::Color RubyBgColor() { return Instance().rubyBgColor; }
    static int RubyStart() { return Instance().rubyStart; }
    static float RubyMultiple() { return Instance().rubyMultiple; }
    static int MaxRuby() { return Instance().maxRuby; }
    static int EquipmentStart() { return Instance().equipmentStart; }
    static const engine::TemplateRef& ItemCoinTemplate() { return Instance().itemCoinTemplate; }
    static const engine::TemplateRef& ItemDiamondTemplate() { return Instance().itemDiamondTemplate; }
    static const engine::TemplateRef& ItemRubyTemplate() { return Instance().itemRubyTemplate; }
    static const engine::TemplateRef& ItemConsumableTemplate() { return Instance().itemConsumableTemplate; }
    static const engine::TemplateRef& ItemEquipmentTemplate() { return Instance().itemEquipmentTemplate; }
    static const std::string& RewardVideoZoneId() { return Instance().rewardVideoZoneId; }
    static int Star1score() { return Instance().star1score; }
    static int Star2score() { return Instance().star2score; }
    static int Star3score() { return Instance().star3score; }
};

}  // namespace game
