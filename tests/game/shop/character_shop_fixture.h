#pragma once
// The hero shop on the roster test world: an entry template with every control, entries spawned from
// it, a record of the scene events a shop raises (each with what the store held when it came), and the
// notice line on the test scene. The roster holds eight heroes in its settings, more than the six
// CharacterId values.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../roster/roster_fixture.h"
#include "character_shop_controls.h"
#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/platform/key_value_store.h"
#include "game/data/game_data_keys.h"
#include "game/data/types.h"
#include "game/pool/pool.h"
#include "game/shop/character_shop_item.h"
#include "menu_test_scene.h"

namespace shop_test {

using game::CharacterShopItem;
using game::CurrencyType;
using game::GameData;
using game::SceneEvent;
using game::UnlockCondition;
using game::data_keys::Key;

constexpr const char* kEntryTemplate = "TestHeroShopEntry";
constexpr int kUnlockCounter = static_cast<int>(game::AchievementType::UnlockCharacter);

// One scene event as it came: its name and what the store held for the bought hero at that moment.
struct Raised {
    std::string event;
    int storedCoin = -1, storedHero = -1, storedUnlock = -1, storedAlert = -1, storedCount = -1;
    int64_t flushes = 0;
    std::string notice;
};

// Records the events a shop entry raises, in order.
class EventLog : public engine::Behaviour<EventLog, testing_support::SceneEventRecorder> {
  public:
    static constexpr std::string_view kTypeName = "HeroShopTestEventLog";
    template <class V>
    void Fields(V&) {}

    int hero = 1;  // whose stored rows each record reads
    std::vector<Raised> raised;
    engine::TextMesh* notice = nullptr;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Raised& r : raised) names.push_back(r.event);
        return names;
    }

  protected:
    bool Hears(SceneEvent event) const override {
        using E = SceneEvent;
        return OneOf(event, {E::UpdatePlayerCharacter, E::UpdateCoin, E::UpdateDiamond, E::UpdateRuby,
                             E::UpdateMoney, E::ShowCharacterInfo});
    }
    void Heard(SceneEvent event) override {
        auto& store = engine::KeyValueStore::Instance();
        raised.push_back({std::string(engine::EnumName(event)), store.GetInt("KVR_Player_Coin", -1),
                          store.GetInt("KVR_Player_Character", -1),
                          store.GetInt(Key("KVR_Character", hero, "_Unlock"), -1),
                          store.GetInt(Key("KVR_Character", hero, "_Alert"), -1),
                          store.GetInt(Key("KVR_Stat", kUnlockCounter, "_Value"), -1), store.FlushCount(),
                          notice ? notice->text : ""});
    }
};

// The rule a hero's settings entry gives the shop.
struct Offer {
    UnlockCondition unlock = UnlockCondition::Buy;
    int stageValue = 0;
    CurrencyType currency = CurrencyType::Coin;
    int price = 0;
};

class CharacterShopTest : public roster_test::RosterTest {
  protected:
    void SetUp() override {
        RosterTest::SetUp();
        AddEntryTemplate();
        GameData::storyStage = 1;
        GameData::playerCharacter = 0;
        Own({0});
        engine::GameObject& noticeObject = UiObject("Notice", {640, 600, 0});
        noticeText = &noticeObject.AddComponent<engine::TextMesh>();
        game::Scene& scene = *game::Scene::Get();
        scene.noticeText = noticeText;
        scene.noticeBg = &UiObject("NoticeBg", {640, 600, 0}).AddComponent<engine::SpriteRenderer>();
        scene.noticeTextColor = scene.noticeBgColor = engine::Color::White();
        log = &engine.scene().CreateObject("EventLog").AddComponent<EventLog>();
        log->notice = noticeText;
    }

    // The hero's settings entry.
    void Sell(int hero, Offer offer) {
        auto& entry = characters().character[static_cast<size_t>(hero)];
        entry.unlockType = offer.unlock;
        entry.stageValue = offer.stageValue;
        entry.priceType = offer.currency;
        entry.priceBuy = offer.price;
        entry.description = "About hero " + std::to_string(hero);
    }

    // An entry with every control, hidden, as the shop's template has them.
    static void AddEntryTemplate() {
        auto tree = std::make_unique<engine::ObjectTree>();
        auto add = [&](const char* name, engine::GameObject* parent) -> engine::GameObject& {
            tree->objects.push_back(std::make_unique<engine::GameObject>(name));
            engine::GameObject& go = *tree->objects.back();
            if (parent) go.transform().SetParent(&parent->transform());
            go.SetLayer("UI");
            return go;
        };
        engine::GameObject& root = add(kEntryTemplate, nullptr);
        auto& item = root.AddComponent<CharacterShopItem>();
        item.characterPoint = &add("CharacterPoint", &root).transform();
        auto control = [&](const char* name) {
            engine::GameObject& go = add(name, &root);
            go.SetActive(false);
            return &go;
        };
        item.buyButton = control("Buy");
        item.disableButton = control("Disable");
        item.lockButton = control("Lock");
        item.selectButton = control("Select");
        item.selectedEffect = control("Selected");
        engine::GameObject* icon = control("MoneyIcon");
        item.moneyIcon = &icon->AddComponent<engine::SpriteRenderer>();
        item.moneyIcon->sprite = "template_icon";
        item.heroIcon = &control("HeroIcon")->AddComponent<engine::SpriteRenderer>();
        item.priceText = &control("Price")->AddComponent<engine::TextMesh>();
        item.requireText = &control("Require")->AddComponent<engine::TextMesh>();
        item.titleText = &add("Title", &root).AddComponent<engine::TextMesh>();
        item.descText = &add("Description", &root).AddComponent<engine::TextMesh>();
        tree->roots.push_back(&root);
        engine::TemplateLibrary::Instance().Add(kEntryTemplate, std::move(tree));
    }

    // A copy of the template set up for a hero.
    CharacterShopItem& Entry(int hero) {
        engine::GameObject* copy = game::Pool::Spawn(engine::TemplateLibrary::Instance().Get(kEntryTemplate),
                                                     nullptr, {640, 360, 0}, 0);
        auto* item = copy->GetComponent<CharacterShopItem>();
        item->Setup(hero);
        return *item;
    }

    // The controls an entry shows, by name, in a fixed order.
    static std::string Controls(const CharacterShopItem& item) { return ShownControls(item, true); }

    static int Stored(const std::string& key) { return engine::KeyValueStore::Instance().GetInt(key, -1); }
    static int UnlockCount() { return GameData::stats[static_cast<size_t>(kUnlockCounter)]; }

    engine::TextMesh* noticeText = nullptr;
    EventLog* log = nullptr;
};

}  // namespace shop_test
