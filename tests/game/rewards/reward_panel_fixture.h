#pragma once
// A reward panel on a bare menu scene: the scene bus and notice line, a fake clock, an empty store, and
// the panel made from its real entry template over a scroll area whose content starts at (-500, 200), as
// the main scene makes it. The test installs the settings it needs before it makes the panel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/data/game_data.h"
#include "game_world.h"
#include "menu_test_scene.h"
#include "test_world.h"

namespace reward_panel_test {

// 2024-06-10 23:30:00.
inline const engine::DateTime kTenthLate = engine::DateTime::FromParts(2024, 6, 10, 23, 30, 0);

inline engine::DateTime At(int day, int hour, int minute, int second = 0) {
    return engine::DateTime::FromParts(2024, 6, day, hour, minute, second);
}

class RewardPanelTest : public testing_support::TestWorld {
  protected:
    RewardPanelTest() {
        InstallServices();
        engine::KeyValueStore::Instance().Reset();
        engine::Clock::SetFake(kTenthLate);
        testing_support::ResetGameData();
        game::GameData::achievements.resize(engine::EnumCount<game::AchievementId>());
        notice = testing_support::MakeNoticeScene(engine.scene()).noticeText.Get();
        recorder = &engine.scene().CreateObject("Recorder").AddComponent<testing_support::EventRecorder>();
    }

    // The panel T on an inactive object, its fields set by `setUp` (the area and the entry template are
    // set already), then woken, which lays its entries out.
    template <class T>
    T& MakePanel(const std::string& itemPrefab, const std::function<void(T&)>& setUp = {}) {
        engine::GameObject& areaObject = engine.scene().CreateObject("Area");
        areaObject.transform().SetPosition({-500, 200, 0});
        area = &areaObject.AddComponent<engine::UiScrollArea>();
        engine::GameObject& contentObject = engine.scene().CreateObject("Content");
        contentObject.transform().SetParent(&areaObject.transform(), false);
        area->content = &contentObject.transform();

        engine::GameObject& go = engine.scene().CreateObject("Panel");
        go.SetActive(false);
        T& panel = go.AddComponent<T>();
        panel.itemPrefab.name = itemPrefab;
        panel.area = area;
        if (setUp) setUp(panel);
        go.SetActive(true);
        return panel;
    }
    template <class Item>
    std::vector<Item*> Items() const {
        return testing_support::ListEntries<Item>(*area->content);
    }
    static void SetClock(engine::DateTime now) { engine::Clock::SetFake(now); }
    static bool Shown(const engine::Ref<engine::GameObject>& part) {
        return part && part->activeInHierarchy();
    }
    template <class C>
    static bool Shown(const engine::Ref<C>& part) {
        return part && part->gameObject().activeInHierarchy();
    }
    static engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }

    engine::UiScrollArea* area = nullptr;
    testing_support::EventRecorder* recorder = nullptr;
    engine::TextMesh* notice = nullptr;  // the notice line's text
};

}  // namespace reward_panel_test
