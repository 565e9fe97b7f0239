// A negative price is a data fault that would pay the player. Every shop's buy or upgrade refuses it:
// the wallet, the goods and the store stay as they were, no event is raised, and the fault is logged
// once however many shops meet it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../formulas/formulas_fixture.h"
#include "engine/assets/template_library.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/key_value_store.h"
#include "game/data/game_data.h"
#include "game/data/settings/consumable_settings.h"
#include "game/shop/character_shop_item.h"
#include "game/shop/consumable_shop_item.h"
#include "game/shop/equipment_info.h"
#include "game/shop/equipment_shop_item.h"
#include "game/shop/equipment_upgrade_shop_item.h"
#include "game/shop/skill_shop_item.h"
#include "game/shop/status_shop_item.h"
#include "game/ui/scene/scene.h"

namespace {

using game::CostType;
using game::CurrencyType;
using game::GameData;
using game::SceneEvent;
using game::UpgradeFormulaType;

// Being able to afford it is not enough as a test: -10 is below the wallet of 500, and paying it
// would leave 510.
constexpr int kPrice = -10;
constexpr int kWallet = 500;
// Index of the one stat put up for upgrade. The same index reads its level back in `Goods()`.
constexpr int kStat = 3;

// A scene controller that adds nothing of its own to `game::Scene`.
class NegativePriceScene : public engine::Behaviour<NegativePriceScene, game::Scene> {
  public:
    static constexpr std::string_view kTypeName = "NegativePriceTestScene";
    template <class V>
    void Fields(V&) {}
};

// Counts the events a purchase or an upgrade would raise.
class RaisedEvents : public engine::Behaviour<RaisedEvents> {
  public:
    static constexpr std::string_view kTypeName = "NegativePriceRaisedEvents";
    template <class V>
    void Fields(V&) {}
    void OnEnable() override {
        using E = SceneEvent;
        ListenTo<E::UpdateCoin, E::UpdateDiamond, E::UpdateRuby, E::UpdateEquipment, E::UpdateConsumable,
                 E::UpdateStatus, E::UpdateSkill, E::UpdateCharacter, E::UpdatePlayerCharacter>();
    }
    // A total over all nine events, without telling them apart. The test sets it to zero before
    // each press, so any event at all makes it nonzero.
    int count = 0;

  private:
    template <SceneEvent... Events>
    void ListenTo() {
        (game::Scene::AddListener<&RaisedEvents::Count>(Events, *this), ...);
    }
    void Count() { ++count; }
};

// The skills of every hero's first form: 0 to 3.
bool ReadFormSkills(int, int form, GameData::FormSkills& out) {
    // Every form but the first is reported as absent and `out` is left untouched. The hero is
    // ignored, so all heroes share the same four skills.
    if (form != 0) return false;
    out.skill1Name = static_cast<game::SkillId>(0);
    out.skill2Name = static_cast<game::SkillId>(1);
    out.skill3Name = static_cast<game::SkillId>(2);
    out.skillUltimateName = static_cast<game::SkillId>(3);
    return true;
}

class NegativePriceTest : public formulas_test::FormulasTest {
  protected:
    void SetUp() override {
        FormulasTest::SetUp();
        // The controller is created ahead of the counter, whose `OnEnable` registers its listeners
        // through `game::Scene`.
        engine.scene().CreateObject("SceneController").AddComponent<NegativePriceScene>();
        raised = &engine.scene().CreateObject("Events").AddComponent<RaisedEvents>();
        GameData::coin = GameData::diamond = GameData::ruby = kWallet;
        GameData::storyStage = 1;
        GameData::stats.assign(engine::EnumCount<game::AchievementType>(), 0);
        GameData::formSkillsReader = &ReadFormSkills;
        characters().character.resize(3);
        for (auto& hero : characters().character) hero.baseStatus.assign(formulas_test::kStatusCount, 250);
        InstallPiece();
        InstallConsumables();
        InstallStatusAndSkills();
        // Blanking comes first, since it would wipe a worn piece. Slots 0 to 2 stay blank, so a
        // purchase has room and a full inventory cannot be the reason for a refusal.
        BlankInventory(4);
        Wear(3, 0, 0, 0);  // the piece the upgrade shop offers
    }

    // One armour piece on sale for kPrice coins, whose upgrades cost kPrice too and always succeed.
    void InstallPiece() {
        auto& settings = equipment();
        settings.equipmentRarityColor.assign(5, engine::Color::White());
        settings.equipmentSlot = 1;
        settings.equipmentSlotType = {game::EquipmentSlotType::Armor};
        settings.maxUpgradeLevel = 3;
        settings.upgradeRate.assign(3, {});
        // With a rate of 100 an upgrade that went through would always raise the level, so an
        // unchanged level cannot be blamed on a failed roll.
        for (auto& rate : settings.upgradeRate) rate.rate = 100;
        settings.upgradePriceType = CurrencyType::Coin;
        settings.upgradeFormulaPriceType = UpgradeFormulaType::Fix;
        // A step of 0 keeps the upgrade price at `priceBuy`, which is -10 at every level.
        settings.upgradeFormulaPriceValue = 0;
        auto piece = formulas_test::Item(game::StatusType::MaxHp, 40);
        piece.name = "Shirt";
        piece.type = game::EquipmentSlotType::Armor;
        piece.sellInShop = true;
        piece.priceBuy = kPrice;
        settings.equipment = {piece};
    }
    static void InstallConsumables() {
        auto settings = std::make_unique<game::ConsumableSettings>();
        settings->consumableDropIconName = {"drop_bullet", "drop_support"};
        settings->consumable.resize(4);
        for (auto& c : settings->consumable) {
            c.name = "Potion";
            c.sellInShop = true;
            c.priceBuy = kPrice;
            // None is held at the start, so the limit of 10 is not what stops the purchase.
            c.maxAmount = 10;
            c.type = game::FireKind::Support;
        }
        // The settings object is handed over here, and `settings` must not be used afterwards.
        game::ConsumableSettings::Override(std::move(settings));
        GameData::consumables.assign(4, {});
    }
    void InstallStatusAndSkills() {
        auto& stat = status().status[kStat];
        stat.upgradeStatus = true;
        stat.upgradeType = CostType::Money;
        stat.priceType = CurrencyType::Coin;
        stat.formulaPriceType = UpgradeFormulaType::Fix;
        // The negative value goes into the base price, and the formula value of 0 adds nothing to
        // it, so the stat costs -10 whatever its level. The skills below are priced in the same
        // way.
        stat.basePrice = kPrice;
        stat.formulaPriceValue = 0;
        auto& table = skills().skill;
        table.resize(4);
        for (auto& skill : table) {
            skill.name = "Skill";
            skill.type = game::SkillType::NormalAttack;
            skill.maxLevel = 5;
            skill.formulaPriceType = UpgradeFormulaType::Fix;
            skill.basePrice = kPrice;
            skill.formulaPriceValue = 0;
            // Levels 0 to 5 each get an entry, one more than `maxLevel`.
            skill.level.resize(6);
        }
    }

    // A copy of a shipped entry template, set up for `id`.
    template <class Item>
    Item& Entry(const char* prefab, int id) {
        engine::GameObject* original = engine::TemplateLibrary::Instance().Get(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        auto* item = engine.scene().Instantiate(*original).template GetComponent<Item>();
        EXPECT_NE(item, nullptr) << prefab;
        // The item has a price to read only after this call, so settings for the entry must be in
        // place before `Entry` is used. What `id` means depends on the shop: a piece, a
        // consumable, an inventory slot, a stat, a skill or a hero.
        item->Setup(id);
        EXPECT_TRUE(item->isReady) << prefab;
        return *item;
    }

    // Everything a purchase or an upgrade could give.
    static std::string Goods() {
        // Writes the goods as one line of text, so a single comparison covers them all. A blank
        // slot reads "_ " and a piece at upgrade level 2 reads "piece+2 ".
        std::string goods;
        for (const auto& slot : GameData::equipments)
            goods += slot.isBlank ? "_ " : "piece+" + std::to_string(slot.upgradeLevel) + " ";
        for (const auto& held : GameData::consumables) goods += std::to_string(held.amount) + " ";
        // Hero 0 holds the stat and skill levels that could rise, and hero 1 is the one offered
        // for sale.
        const auto& hero = GameData::characters[0];
        goods += "status " + std::to_string(hero.statusLevel[kStat]) + " skill " +
                 std::to_string(hero.skillLevel[0]) + " hero1 " +
                 (GameData::characters[1].isUnlock ? "owned" : "-");
        return goods;
    }

    RaisedEvents* raised = nullptr;
};

TEST_F(NegativePriceTest, EveryShopRefusesANegativePriceAndChangesNothing) {
    struct Case {
        // Shown in the trace, so a failure in the shared loop names the shop it came from.
        const char* shop;
        // Sets the entry up and returns the price it holds (checked negative) and its press.
        std::function<std::pair<int, std::function<void()>>()> make;
    };
    const Case cases[] = {
        {"equipment shop",
         [&] {
             auto& item = Entry<game::EquipmentShopItem>("equipment_shop_item", 0);
             // `item` refers to the component held by the scene, so the press still works after
             // the lambda that made it has returned.
             return std::pair{item.price, std::function<void()>([&item] { item.OnBuy(); })};
         }},
        {"equipment view",
         [&] {
             auto& view = engine.scene().CreateObject("EquipmentInfo").AddComponent<game::EquipmentInfo>();
             // `ShowBuy` is static and takes only the piece, so the view has to exist before the
             // call, and its price is read only afterwards.
             game::EquipmentInfo::ShowBuy(0);
             return std::pair{view.price, std::function<void()>([&view] { view.OnBuy(); })};
         }},
        {"consumable shop",
         [&] {
             auto& item = Entry<game::ConsumableShopItem>("consumable_shop_item", 1);
             return std::pair{item.price, std::function<void()>([&item] { item.OnBuy(); })};
         }},
        {"upgrade shop",
         [&] {
             // The 3 is the inventory slot filled in `SetUp`, not a piece id; the piece in it is
             // number 0.
             auto& item = Entry<game::EquipmentUpgradeShopItem>("equipment_upgrade_shop_item", 3);
             return std::pair{item.price, std::function<void()>([&item] { item.OnUpgrade(); })};
         }},
        {"status shop",
         [&] {
             auto& item = Entry<game::StatusShopItem>("status_shop_item", kStat);
             return std::pair{item.price, std::function<void()>([&item] { item.OnUpgrade(); })};
         }},
        {"skill shop",
         [&] {
             auto& item = Entry<game::SkillShopItem>("skill_shop_item", 0);
             return std::pair{item.price, std::function<void()>([&item] { item.OnUpgrade(); })};
         }},
        {"hero shop",
         [&] {
             // Hero 1 is put up for sale before `Entry` runs, because the item takes its price
             // from these settings during setup.
             auto& hero = characters().character[1];
             hero.unlockType = game::UnlockCondition::Buy;
             hero.priceType = CurrencyType::Coin;
             hero.priceBuy = kPrice;
             auto& item = Entry<game::CharacterShopItem>("character_shop_item", 1);
             return std::pair{item.price, std::function<void()>([&item] { item.OnBuy(); })};
         }},
    };
    // Opened once around the whole loop, so the count at the end covers all seven shops together.
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shop);
        auto [price, press] = c.make();
        // Confirms that the entry really carries the negative price. Otherwise an unchanged wallet
        // would say nothing about the refusal.
        ASSERT_EQ(price, kPrice);
        // The goods, the flush count and the event count are taken after the entry is set up, so
        // anything saved or raised during setup is not charged to the press.
        const std::string goods = Goods();
        const int64_t flushes = engine::KeyValueStore::Instance().FlushCount();
        raised->count = 0;
        press();
        EXPECT_EQ(GameData::coin, kWallet);
        EXPECT_EQ(Goods(), goods);
        EXPECT_EQ(engine::KeyValueStore::Instance().FlushCount(), flushes) << "nothing is saved";
        EXPECT_EQ(raised->count, 0) << "no event is raised";
    }
    // The text names the price and not the shop, so seven refusals at -10 share one message and it
    // must appear a single time.
    EXPECT_EQ(log.Count("DATA : a price of -10 is negative; nothing is sold for it"), 1u);
}

}  // namespace
