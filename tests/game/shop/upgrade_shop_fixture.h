#pragma once
// The world of the status and skill shop tests: a menu scene controller with a notice line, the small
// settings tables of the formula tests with three heroes, a wallet, a list area for a shop to fill from
// the shipped entry templates, and a log of the scene events the shops raise, each written with what
// the store held when it came.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../formulas/formulas_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/enum.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/data/game_data.h"
#include "game/ui/scene/scene.h"
#include "menu_test_scene.h"

namespace upgrade_shop_test {

using game::GameData;
using game::SceneEvent;

// Counts how often its object is switched on. A redraw hides every button and shows the one that fits,
// so on a button that stays the shown one it counts the entry's redraws.
class EnableCounter : public engine::Behaviour<EnableCounter> {
  public:
    static constexpr std::string_view kTypeName = "UpgradeShopEnableCounter";
    template <class V>
    void Fields(V&) {}
    void OnEnable() override { ++enables; }
    int enables = 0;
};

// The events the shops raise, in order, each followed by what `snapshot` says of that moment.
class EventLog : public engine::Behaviour<EventLog, testing_support::SceneEventRecorder> {
  public:
    static constexpr std::string_view kTypeName = "UpgradeShopEventLog";
    template <class V>
    void Fields(V&) {}

    std::vector<std::string> lines;
    std::function<std::string()> snapshot;

  protected:
    bool Hears(SceneEvent event) const override {
        using E = SceneEvent;
        return OneOf(event,
                     {E::UpdateCoin, E::UpdateDiamond, E::UpdateRuby, E::UpdateMoney, E::UpdateStatusPoint,
                      E::UpdateSkillPoint, E::UpdateStatus, E::UpdateSkill, E::ShowSkillInfo});
    }
    void Heard(SceneEvent event) override {
        lines.push_back(std::string(engine::EnumName(event)) + (snapshot ? " " + snapshot() : ""));
    }
};

class UpgradeShopTest : public formulas_test::FormulasTest {
  protected:
    static constexpr float kItemWidth = 300, kItemHeight = 80, kItemSpace = 12;
    static constexpr float kDisplayWidth = 900, kDisplayHeight = 400;
    static constexpr int kHeroes = 3;

    void SetUp() override {
        FormulasTest::SetUp();
        notice = testing_support::MakeNoticeScene(engine.scene()).noticeText.Get();
        log = &engine.scene().CreateObject("EventLog").AddComponent<EventLog>();
        characters().character.resize(kHeroes);
        for (auto& hero : characters().character) hero.baseStatus.assign(formulas_test::kStatusCount, 250);
        GameData::stats.assign(engine::EnumCount<game::AchievementType>(), 0);
        GameData::coin = GameData::diamond = GameData::ruby = 0;
    }

    // A shop of type Shop on an inactive object, given the list area and the sizes above, then switched
    // on: it builds its list as it is created. The area is a child of the shop's object.
    template <class Shop>
    Shop& MakeShop(const char* prefab, engine::UiAxis axis = engine::UiAxis::Vertical) {
        engine::GameObject& object = engine.scene().CreateObject("Shop");
        shopObject = &object;
        object.SetActive(false);
        object.transform().SetPosition({100, 600, 0});
        engine::GameObject& areaObject = engine.scene().CreateObject("ShopArea", &object.transform());
        engine::GameObject& content = engine.scene().CreateObject("Content", &areaObject.transform());
        area = &areaObject.AddComponent<engine::UiScrollArea>();
        area->content = engine::Ref<engine::Transform>(&content.transform());
        auto& shop = object.AddComponent<Shop>();
        shop.itemPrefab.name = prefab;
        shop.shopArea = engine::Ref<engine::UiScrollArea>(area);
        shop.shopAxes = axis;
        shop.displayWidth = kDisplayWidth;
        shop.displayHeight = kDisplayHeight;
        shop.displayItemWidth = kItemWidth;
        shop.displayItemHeight = kItemHeight;
        shop.displayItemSpace = kItemSpace;
        object.SetActive(true);
        return shop;
    }

    // Takes the shop made last out of the scene, so the next case starts without it.
    void DropShop() {
        if (shopObject) shopObject->Destroy();
        shopObject = nullptr;
        engine.RunFrames(1);
    }

    // The entries in the area's content, in list order.
    template <class Item>
    std::vector<Item*> Entries() const {
        std::vector<Item*> entries;
        for (engine::Transform* child : area->content->children())
            if (auto* item = child->gameObject().GetComponent<Item>()) entries.push_back(item);
        return entries;
    }

    // Which of an entry's button faces are shown: "upgrade", "disable", "max", joined by "+".
    template <class Item>
    static std::string Faces(const Item& item) {
        std::string shown;
        const auto add = [&](const engine::Ref<engine::GameObject>& face, const char* name) {
            if (face->activeSelf()) shown += (shown.empty() ? "" : "+") + std::string(name);
        };
        add(item.upgradeButton, "upgrade");
        add(item.disableButton, "disable");
        add(item.maxLevelButton, "max");
        return shown.empty() ? "none" : shown;
    }
    // The price as shown, or "-" when the price and its icon are hidden.
    template <class Item>
    static std::string ShownPrice(const Item& item) {
        const bool price = item.priceText->gameObject().activeSelf();
        const bool icon = item.moneyIcon->gameObject().activeSelf();
        if (price != icon) return "(price and icon disagree)";
        return price ? item.priceText->text : "-";
    }
    // Counts the redraws of an entry while its upgrade face stays the shown one.
    template <class Item>
    static EnableCounter& CountRedraws(Item& item) {
        return item.upgradeButton->template AddComponent<EnableCounter>();
    }

    static int& Wallet(game::CurrencyType currency) {
        switch (currency) {
            case game::CurrencyType::Diamond:
                return GameData::diamond;
            case game::CurrencyType::Ruby:
                return GameData::ruby;
            default:
                return GameData::coin;
        }
    }
    static std::string WalletKey(game::CurrencyType currency) {
        return "KVR_Player_" + std::string(engine::EnumName(currency));
    }
    static int Stored(const std::string& key) { return engine::KeyValueStore::Instance().GetInt(key, -1); }
    static std::string HeroKey(int hero, const char* area, int index) {
        return "KVR_Character" + std::to_string(hero) + area + std::to_string(index) + "Level";
    }
    static int64_t Flushes() { return engine::KeyValueStore::Instance().FlushCount(); }

    // The notice line's alpha after `seconds` of game time.
    float NoticeAlphaAfter(float seconds) {
        engine.RunFixedSteps(static_cast<int>(seconds / engine::Time::FixedDeltaTime() + 0.5f));
        return notice->color.a;
    }

    engine::GameObject* shopObject = nullptr;  // the shop's screen: switching it switches the entries
    engine::UiScrollArea* area = nullptr;
    engine::TextMesh* notice = nullptr;
    EventLog* log = nullptr;
};

}  // namespace upgrade_shop_test
