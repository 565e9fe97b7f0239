#pragma once
// A bare menu scene controller for the equipment views, and a recorder of the equipment events in the
// order the scene raised them.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/ui/scene/scene.h"

namespace equipment_test {

class TestScene : public engine::Behaviour<TestScene, game::Scene> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentTestScene";
    template <class V>
    void Fields(V&) {}
};

class EventLog : public engine::Behaviour<EventLog> {
  public:
    static constexpr std::string_view kTypeName = "EquipmentTestEventLog";
    template <class V>
    void Fields(V&) {}

    void OnEnable() override {
        game::Scene::AddListener<&EventLog::OnUpdateEquipment>(game::SceneEvent::UpdateEquipment, *this);
        game::Scene::AddListener<&EventLog::OnUpdateCharacter>(game::SceneEvent::UpdateCharacter, *this);
        game::Scene::AddListener<&EventLog::OnEquipEquipment>(game::SceneEvent::EquipEquipment, *this);
    }
    void OnDisable() override {
        game::Scene::RemoveListener<&EventLog::OnUpdateEquipment>(game::SceneEvent::UpdateEquipment, *this);
        game::Scene::RemoveListener<&EventLog::OnUpdateCharacter>(game::SceneEvent::UpdateCharacter, *this);
        game::Scene::RemoveListener<&EventLog::OnEquipEquipment>(game::SceneEvent::EquipEquipment, *this);
    }

    std::vector<game::SceneEvent> events;

  private:
    void OnUpdateEquipment() { events.push_back(game::SceneEvent::UpdateEquipment); }
    void OnUpdateCharacter() { events.push_back(game::SceneEvent::UpdateCharacter); }
    void OnEquipEquipment() { events.push_back(game::SceneEvent::EquipEquipment); }
};

}  // namespace equipment_test
