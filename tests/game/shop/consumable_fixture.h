#pragma once
// A small world for the consumable views: a scene controller with a notice line, a recorder of every
// scene event in the order raised, four consumables of its own (C0..C3: Support, on sale from the
// start, 100 coins each, at most 10 held, each with its own icon), none held, an empty wallet at story
// stage 1, and the shipped entry templates. Lists are built on a scroll area made here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/data/game_data.h"
#include "game/data/settings/consumable_settings.h"
#include "game/ui/scene/scene.h"
#include "menu_test_scene.h"
#include "test_world.h"

namespace consumable_test {

using game::ConsumableSettings;
using game::GameData;
using game::SceneEvent;

inline constexpr int kPrice = 100;
inline constexpr int kMaxAmount = 10;
inline constexpr int kCount = 4;

class ConsumableTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        ASSERT_LE(engine::EnumCount<SceneEvent>(),
                  static_cast<size_t>(testing_support::SceneEventRecorder::kEventRoom));
        scene = &testing_support::MakeNoticeScene(engine.scene());
        recorder = &engine.scene().CreateObject("Recorder").AddComponent<testing_support::EventRecorder>();

        auto settings = std::make_unique<ConsumableSettings>();
        settings->consumableDropIconName = {"drop_bullet", "drop_support"};
        settings->consumable.resize(kCount);
        for (int i = 0; i < kCount; ++i) {
            ConsumableSettings::ConsumableDic& c = settings->consumable[static_cast<size_t>(i)];
            c.name = "C" + std::to_string(i);
            c.description = "About C" + std::to_string(i);
            c.iconName = "icon_consumable_" + std::to_string(i);
            c.sellInShop = true;
            c.priceBuy = kPrice;
            c.maxAmount = kMaxAmount;
            c.type = game::FireKind::Support;
        }
        consumables = &ConsumableSettings::Override(std::move(settings));
        GameData::consumables.assign(kCount, {});
        GameData::coin = GameData::diamond = GameData::ruby = 0;
        GameData::storyStage = 1;
    }

    ConsumableSettings::ConsumableDic& Entry(int id) {
        return consumables->consumable[static_cast<size_t>(id)];
    }
    static void Hold(int id, int amount) { GameData::consumables[static_cast<size_t>(id)].amount = amount; }
    static engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }
    std::string Notice() const { return scene->noticeText ? scene->noticeText->text : "(no notice line)"; }

    // A vertical scroll area with its content, at the given place; created inactive when asked, so a
    // component added to it wakes only when the test activates it.
    engine::UiScrollArea& MakeArea(const std::string& name, engine::Vec3 position) {
        engine::GameObject& area = engine.scene().CreateObject(name);
        area.transform().SetPosition(position);
        engine::GameObject& content = engine.scene().CreateObject("Content", &area.transform());
        auto& scroll = area.AddComponent<engine::UiScrollArea>();
        scroll.content = &content.transform();
        scroll.axis = engine::UiAxis::Vertical;
        return scroll;
    }
    // The components of T under a transform's children, in order, skipping any on their way out.
    template <class T>
    static std::vector<T*> Entries(const engine::Transform& content) {
        return testing_support::ListEntries<T>(content);
    }
    static bool Shown(const engine::GameObject* control) { return control && control->activeSelf(); }

    testing_support::MenuTestScene* scene = nullptr;
    testing_support::EventRecorder* recorder = nullptr;
    ConsumableSettings* consumables = nullptr;
};

}  // namespace consumable_test
