#pragma once
// A small world for the equipment shop and upgrade shop tests: a handful of pieces in every rarity,
// kind and currency, four wear slots, a scene controller with a notice line, a log of the scene events
// a shop raises (with what the store and the notice line held when each ran), and scroll areas to fill
// with the shipped entry templates.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../formulas/formulas_fixture.h"
#include "engine/assets/template_library.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/data/game_data.h"
#include "game/data/settings/equipment_settings.h"
#include "game/ui/scene/scene.h"
#include "menu_test_scene.h"

namespace equipment_shop_test {

using game::CurrencyType;
using game::EquipmentRarity;
using game::EquipmentSlotType;
using game::GameData;
using game::Scene;
using game::SceneEvent;
using game::StatusType;
using game::UnlockCondition;

// Every scene event a shop raises or follows, in the order they ran, each with the stored coins, the
// stored value of probeKey and the notice text at that moment, and the store's flush count.
class EventLog : public engine::Behaviour<EventLog, testing_support::SceneEventRecorder> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentShopTestEventLog";
    template <class V>
    void Fields(V&) {}

    struct Entry {
        SceneEvent event;
        int storedCoin;
        int storedProbe;
        std::string notice;
        int64_t flushes;
    };
    std::vector<Entry> entries;
    std::string probeKey;

    std::vector<SceneEvent> Events() const {
        std::vector<SceneEvent> heard;
        for (const Entry& e : entries) heard.push_back(e.event);
        return heard;
    }

  protected:
    bool Hears(SceneEvent event) const override {
        using E = SceneEvent;
        return OneOf(
            event, {E::UpdateCoin, E::UpdateDiamond, E::UpdateRuby, E::UpdateEquipment, E::UpdateCharacter});
    }
    void Heard(SceneEvent event) override {
        const auto& store = engine::KeyValueStore::Instance();
        const Scene* scene = Scene::Get();
        entries.push_back({event, store.GetInt("KVR_Player_Coin", -1), store.GetInt(probeKey, -99),
                           scene && scene->noticeText ? scene->noticeText->text : "", store.FlushCount()});
    }
};

inline const engine::Color kRarityColors[] = {
    {0.9f, 0.9f, 0.9f, 1}, {0.3f, 0.9f, 0.3f, 1}, {0.2f, 0.5f, 1, 1}, {0.7f, 0.3f, 1, 1}, {1, 0.6f, 0.1f, 1}};

// A piece with a base stat, for sale or not.
inline game::EquipmentSettings::EquipmentDic Piece(const char* name, EquipmentRarity rarity,
                                                   EquipmentSlotType type, bool onSale, CurrencyType currency,
                                                   int price) {
    auto piece = formulas_test::Item(StatusType::Attack, 40);
    piece.name = name;
    piece.iconName = "icon_glove_3";
    piece.rarity = rarity;
    piece.type = type;
    piece.sellInShop = onSale;
    piece.priceType = currency;
    piece.priceBuy = price;
    return piece;
}

class EquipmentShopTest : public formulas_test::FormulasTest {
  protected:
    void SetUp() override {
        FormulasTest::SetUp();
        engine::Clock::SetFake(kNow);
        auto& settings = equipment();
        settings.equipmentRarityColor.assign(std::begin(kRarityColors), std::end(kRarityColors));
        settings.equipmentSlot = 4;
        settings.equipmentSlotType = {EquipmentSlotType::Armor, EquipmentSlotType::Glove,
                                      EquipmentSlotType::Accessory, EquipmentSlotType::Accessory};
        using R = EquipmentRarity;
        using T = EquipmentSlotType;
        using C = CurrencyType;
        settings.equipment = {
            Piece("Shirt", R::Common, T::Armor, true, C::Coin, 100),         // 0
            Piece("Claw", R::Epic, T::Glove, true, C::Coin, 2500),           // 1
            Piece("Hidden Plate", R::Epic, T::Armor, false, C::Coin, 10),    // 2: not on sale
            Piece("Boots", R::Rare, T::Shoes, true, C::Diamond, 999),        // 3
            Piece("Ring", R::Epic, T::Accessory, true, C::Ruby, 1500),       // 4
            Piece("Gauntlet", R::Epic, T::Glove, true, C::Coin, 2'000'000),  // 5
            Piece("Mitten", R::Common, T::Glove, true, C::Coin, 120),        // 6
        };
        settings.equipment[1].unlockType = UnlockCondition::Beat;
        settings.equipment[1].stageValue = 5;
        settings.equipment[6].iconName = "null";
        BlankInventory(6);
        GameData::storyStage = 1;

        testing_support::MakeNoticeScene(engine.scene());
        events = &engine.scene().CreateObject("EventLog").AddComponent<EventLog>();
    }

    // A scroll area at a world position with an empty content child.
    engine::UiScrollArea& MakeArea(engine::Vec2 at) {
        engine::GameObject& areaObject = engine.scene().CreateObject("ShopArea");
        areaObject.transform().SetPosition({at.x, at.y, 0});
        auto& area = areaObject.AddComponent<engine::UiScrollArea>();
        engine::GameObject& contentObject = engine.scene().CreateObject("Content", &areaObject.transform());
        area.content = &contentObject.transform();
        return area;
    }

    // The entries a content holds now (those on their way out left aside), in list order.
    template <class Item>
    static std::vector<Item*> Entries(const engine::Transform* content) {
        if (!content) return {};
        return testing_support::ListEntries<Item>(*content);
    }

    // A copy of a shipped entry template, with its component of type Item.
    template <class Item>
    Item& CopyOf(const char* templateName) {
        engine::GameObject* original = engine::TemplateLibrary::Instance().Get(templateName);
        EXPECT_NE(original, nullptr);
        auto* item = engine.scene().Instantiate(*original).template GetComponent<Item>();
        EXPECT_NE(item, nullptr);
        return *item;
    }

    static bool Shown(const engine::GameObject* control) { return control && control->activeSelf(); }
    template <class C>
    static bool Shown(const engine::Ref<C>& control) {
        return control && control->gameObject().activeSelf();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& control) { return Shown(control.Get()); }

    static std::string Notice() {
        const Scene* scene = Scene::Get();
        return scene && scene->noticeText ? scene->noticeText->text : "(no notice line)";
    }
    static void ClearNotice() { Scene::Get()->noticeText->SetText(""); }
    static engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }
    static std::string SlotKey(int slot, const char* field) {
        return "KVR_Equipment" + std::to_string(slot) + field;
    }
    // Puts a piece into an inventory slot, unworn.
    static void Hold(int slot, int piece) {
        auto& record = GameData::equipments.at(static_cast<size_t>(slot));
        record.isBlank = false;
        record.isEquip = false;
        record.equipmentId = piece;
        record.characterId = record.equipSlot = -1;
        record.upgradeLevel = 0;
    }

    static inline const engine::DateTime kNow = engine::DateTime::FromParts(2024, 6, 1, 12, 0, 0);
    EventLog* events = nullptr;
};

}  // namespace equipment_shop_test
