/*
 * Gives every test a fresh panel wired to known data and a way to see what was stored at the
 * moment an event was raised. SetUp fills the piece table and inventory, resets the wallet, then
 * creates the notice line, the event log and last the panel. A test puts a piece in a slot with
 * Own, opens the panel, presses a button and compares the shown buttons, the stored values and the
 * log. The game data and the key-value store are shared singletons, so the starting values are
 * written anew for each test.
 */
#pragma once
// A small world for the equipment information panel: a menu scene controller with a notice line, a log
// of the scene events the panel raises (with what the store held when each was raised), a panel with
// every part, and a table of three pieces over a four-slot inventory and two wear slots.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../formulas/formulas_fixture.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/shop/equipment_info.h"
#include "game/ui/scene/scene.h"
#include "menu_test_scene.h"

namespace equipment_info_test {

using game::CurrencyType;
using game::EquipmentInfo;
using game::GameData;
using game::SceneEvent;
using Mode = EquipmentInfo::EquipmentInfoMode;

// What the store held when an event was raised.
struct Seen {
    // The enumerator's name as text, so a failed comparison prints something readable.
    std::string event;
    int storedCoin = 0;
    int storedDiamond = 0;
    int storedPiece = 0;  // KVR_Equipment<watchedSlot>_EquipmentId
    int storedLevel = 0;  // KVR_Equipment<watchedSlot>_UpgradeLevel
    // Read from KVR_Equipment<watchedSlot>_EquipSlot, like the two fields above.
    int storedWearSlot = 0;
    std::string notice;  // the notice line's text then
};

// Records the events an action raises, in order.
class EventLog : public engine::Behaviour<EventLog, testing_support::SceneEventRecorder> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentInfoTestEventLog";
    template <class V>
    void Fields(V&) {}

    // Drops the snapshots for tests that care just about which events came and in what order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Seen& s : seen) names.push_back(s.event);
        return names;
    }

    std::vector<Seen> seen;
    // Has to be set before the action, because the slot is read as each event arrives; changing it
    // later does not alter entries already logged.
    int watchedSlot = 0;
    engine::TextMesh* notice = nullptr;

  protected:
    // Events outside this list leave no entry, so a test cannot conclude from the log that such an
    // event was not raised.
    bool Hears(SceneEvent event) const override {
        using E = SceneEvent;
        return OneOf(event,
                     {E::UpdateCoin, E::UpdateDiamond, E::UpdateRuby, E::UpdateMoney, E::UpdateEquipment,
                      E::UpdateCharacter, E::EquipEquipment, E::ShowEquipmentInfo, E::HideEquipmentInfo});
    }
    void Heard(SceneEvent event) override {
        // Reads the store and not GameData, so an event raised before the save shows the old
        // values here even when memory already holds the new ones.
        const auto& store = engine::KeyValueStore::Instance();
        const std::string slot = "KVR_Equipment" + std::to_string(watchedSlot);
        // The fallbacks mark a key that was never written. Slots use -9 because -1 is a real
        // stored value there: a sold piece leaves -1 as its EquipmentId.
        seen.push_back({std::string(engine::EnumName(event)), store.GetInt("KVR_Player_Coin", -1),
                        store.GetInt("KVR_Player_Diamond", -1), store.GetInt(slot + "_EquipmentId", -9),
                        store.GetInt(slot + "_UpgradeLevel", -9), store.GetInt(slot + "_EquipSlot", -9),
                        notice ? notice->text : ""});
    }
};

// Pieces: 0 a Common armor bought with 1,500 coins; 1 a Rare glove for 50 diamonds after story stage 2,
// with no icon of its own and two bonuses; 2 an Epic accessory that no wear slot takes.
constexpr int kArmor = 0;
// These ids are positions in settings.equipment, so they must follow the order in which
// InstallPieces lists the pieces.
constexpr int kGlove = 1;
constexpr int kRing = 2;
constexpr int kArmorPrice = 1500;
constexpr int kArmorSell = 30;
constexpr int kGlovePrice = 50;
constexpr int kGloveSell = 12;
// Above the stage of 1 that SetUp starts with, so a test has to raise storyStage to unlock the
// glove.
constexpr int kGloveStage = 2;
constexpr int kMaxLevel = 3;
// For the armor that is 1500 + 1 x 100 = 1600 at level 1 and 1700 at level 2.
constexpr int kUpgradeStep = 100;  // upgrade price at level L: priceBuy + L x 100
constexpr int kHero = 0;
inline const engine::Color kRareColor{0.2f, 0.4f, 1, 1};
inline const engine::Color kCommonColor{0.8f, 0.8f, 0.8f, 1};

class EquipmentInfoTest : public formulas_test::FormulasTest {
  protected:
    void SetUp() override {
        // The base goes first, since the steps below use the engine and the settings it prepares.
        FormulasTest::SetUp();
        InstallPieces();
        BlankInventory(4);
        GameData::playerCharacter = kHero;
        // Empty wallets make each test state the money it needs; a purchase cannot succeed on
        // leftovers from another test.
        GameData::coin = GameData::diamond = GameData::ruby = 0;
        GameData::storyStage = 1;

        auto& controller = engine.scene().CreateObject("SceneController");
        auto& notice = engine.scene().CreateObject("Notice", &controller.transform());
        auto& sceneBus = controller.AddComponent<testing_support::MenuTestScene>();
        sceneBus.noticeBg = &notice.AddComponent<engine::SpriteRenderer>();
        noticeText =
            &engine.scene().CreateObject("Text", &notice.transform()).AddComponent<engine::TextMesh>();
        // The scene and the event log share this one text, so the notice in a snapshot is the line
        // the controller writes to.
        sceneBus.noticeText = noticeText;
        // Listening before the panel, so an event is logged before what the panel raises in answer.
        events = &engine.scene().CreateObject("Events").AddComponent<EventLog>();
        events->notice = noticeText;
        panel = &BuildPanel();
    }

    void InstallPieces() {
        auto& settings = equipment();
        // Indexed by rarity. Common and Rare get colours of their own and the rest are white, so a
        // panel that picks a wrong entry for the armor or the glove shows it.
        settings.equipmentRarityColor = {kCommonColor, engine::Color::White(), kRareColor,
                                         engine::Color::White(), engine::Color::White()};
        settings.equipmentSlot = 2;
        // One type per wear slot, so the list must stay as long as equipmentSlot. Accessory is
        // left out, which is why the ring cannot be worn.
        settings.equipmentSlotType = {game::EquipmentSlotType::Armor, game::EquipmentSlotType::Glove};
        settings.maxUpgradeLevel = kMaxLevel;
        // One rate per level up to the maximum, so changing kMaxLevel resizes the table with it.
        settings.upgradeRate.assign(kMaxLevel, {});
        for (auto& rate : settings.upgradeRate) {
            // The same chance at every level leaves the outcome to the random roll, which a test
            // fixes with Random's Script; a scripted 0 succeeds.
            rate.rate = 50;
            rate.punish = true;
            rate.punishRate = 100;
        }
        // Set once for all pieces and apart from their priceType: the glove is bought with
        // diamonds, but its upgrades are priced in coins.
        settings.upgradePriceType = CurrencyType::Coin;
        settings.upgradeFormulaPriceType = game::UpgradeFormulaType::Fix;
        settings.upgradeFormulaPriceValue = kUpgradeStep;

        auto armor = formulas_test::Item(game::StatusType::MaxHp, 40);
        armor.name = "Cotton Shirt";
        armor.iconName = "icon_armor_0";
        armor.priceBuy = kArmorPrice;
        armor.priceSell = kArmorSell;
        armor.type = game::EquipmentSlotType::Armor;
        auto glove = formulas_test::Item(game::StatusType::Attack, 7);
        glove.name = "Light Glove";
        glove.iconName = "null";
        glove.unlockType = game::UnlockCondition::Beat;
        glove.stageValue = kGloveStage;
        glove.priceType = CurrencyType::Diamond;
        glove.priceBuy = kGlovePrice;
        glove.priceSell = kGloveSell;
        glove.rarity = game::EquipmentRarity::Rare;
        glove.type = game::EquipmentSlotType::Glove;
        // bonusStatus is indexed by the StatusType value. One bonus is in units and the other in
        // percent, so both ways of writing a bonus are covered.
        glove.bonusStatus[static_cast<int>(game::StatusType::Defense)] = {game::ValueUnit::Unit, 5};
        glove.bonusStatus[static_cast<int>(game::StatusType::CriticalRate)] = {game::ValueUnit::Percent, 3};
        auto ring = formulas_test::Item(game::StatusType::Defense, 3);
        ring.name = "Old Ring";
        ring.rarity = game::EquipmentRarity::Epic;
        ring.type = game::EquipmentSlotType::Accessory;
        settings.equipment = {armor, glove, ring};
    }

    // An owned, unworn piece in an inventory slot, as a purchase leaves it.
    static void Own(int slot, int piece, int level = 0) {
        // The slot must be one of the four that SetUp made, 0 to 3. The level is written after the
        // piece is put in, so it is the value that remains.
        GameData::PutEquipmentInSlot(slot, piece);
        GameData::equipments[static_cast<size_t>(slot)].upgradeLevel = level;
    }

    EquipmentInfo& BuildPanel() {
        auto& root = engine.scene().CreateObject("EquipmentInfo");
        auto& info = root.AddComponent<EquipmentInfo>();
        info.equipmentIcon = &Part<engine::SpriteRenderer>(root, "Icon");
        info.moneyIcon = &Part<engine::SpriteRenderer>(root, "MoneyIcon");
        info.rarityBg = &Part<engine::SpriteRenderer>(root, "RarityBg");
        info.upgradeBg = &Part<engine::SpriteRenderer>(root, "UpgradeBg");
        for (auto* text : {&info.titleText, &info.descText, &info.bonusText, &info.priceText,
                           &info.rarityText, &info.typeText, &info.levelText})
            *text = &Part<engine::TextMesh>(root, "Text");
        // Fills each button through its member pointer from the same list that ShownButtons reads,
        // so a button added to the list is both built and reported.
        for (const ButtonField& b : kButtonList)
            info.*b.field = &engine.scene().CreateObject(b.name, &root.transform());
        return info;
    }
    template <class T>
    T& Part(engine::GameObject& root, const char* name) {
        return engine.scene().CreateObject(name, &root.transform()).AddComponent<T>();
    }

    // The nine buttons, by name.
    struct ButtonField {
        engine::Ref<engine::GameObject> EquipmentInfo::*field;
        const char* name;
    };
    // The order here is the order of the names ShownButtons returns, so rearranging it breaks
    // comparisons with a written-out list.
    static constexpr ButtonField kButtonList[] = {
        {&EquipmentInfo::equipButton, "equip"},
        {&EquipmentInfo::unequipButton, "unequip"},
        {&EquipmentInfo::buyButton, "buy"},
        {&EquipmentInfo::buyDisableButton, "buyDisable"},
        {&EquipmentInfo::sellButton, "sell"},
        {&EquipmentInfo::upgradeButton, "upgrade"},
        {&EquipmentInfo::upgradeDisableButton, "upgradeDisable"},
        {&EquipmentInfo::lockButton, "lock"},
        {&EquipmentInfo::maxLevelButton, "maxLevel"},
    };
    // The names of the buttons the panel shows now.
    std::vector<std::string> ShownButtons() const {
        std::vector<std::string> shown;
        for (const ButtonField& b : kButtonList)
            if ((panel->*b.field)->activeSelf()) shown.push_back(b.name);
        return shown;
    }
    // True just when text and icon are both on; false can also mean that one of them is still
    // showing.
    bool PriceShown() const {
        return panel->priceText->gameObject().activeSelf() && panel->moneyIcon->gameObject().activeSelf();
    }
    static int StoredInt(const std::string& key) { return engine::KeyValueStore::Instance().GetInt(key, -9); }
    // A running total, so it is useful as a difference between two readings around an action.
    static int64_t Flushes() { return engine::KeyValueStore::Instance().FlushCount(); }

    // These three point to components owned by the scene; the fixture never deletes them.
    engine::TextMesh* noticeText = nullptr;
    EventLog* events = nullptr;
    EquipmentInfo* panel = nullptr;
};

}  // namespace equipment_info_test
