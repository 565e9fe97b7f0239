#pragma once
// A running engine with a menu scene controller, a UI camera showing 1280 world units across, and a
// roster of heroes named "Hero N" whose fighter templates carry a Character (with its forms) and the
// figure child "Body" drawn with the sprite "heroN_idle". Nobody owns anything until a test says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../formulas/formulas_fixture.h"
#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/combat/character/character.h"
#include "game/ui/scene/scene.h"
#include "test_world.h"

namespace roster_test {

using game::GameData;

inline std::string HeroName(int hero) {
    return "Hero " + std::to_string(hero);
}
inline std::string HeroSprite(int hero) {
    return "hero" + std::to_string(hero) + "_idle";
}

class TestScene : public engine::Behaviour<TestScene, game::Scene> {
  public:
    static constexpr std::string_view kTypeName = "RosterTestScene";
    template <class V>
    void Fields(V&) {}
};

// Counts the scene events the roster views raise.
class EventCounter : public engine::Behaviour<EventCounter> {
  public:
    static constexpr std::string_view kTypeName = "RosterEventCounter";
    template <class V>
    void Fields(V&) {}
    int heroChanged = 0, infoShown = 0, infoHidden = 0, skillShown = 0;
    void OnEnable() override {
        using game::SceneEvent;
        game::Scene::AddListener<&EventCounter::OnHero>(SceneEvent::UpdatePlayerCharacter, *this);
        game::Scene::AddListener<&EventCounter::OnInfoShow>(SceneEvent::ShowCharacterInfo, *this);
        game::Scene::AddListener<&EventCounter::OnInfoHide>(SceneEvent::HideCharacterInfo, *this);
        game::Scene::AddListener<&EventCounter::OnSkillShow>(SceneEvent::ShowSkillInfo, *this);
    }
    void OnHero() { ++heroChanged; }
    void OnInfoShow() { ++infoShown; }
    void OnInfoHide() { ++infoHidden; }
    void OnSkillShow() { ++skillShown; }
};

class RosterTest : public formulas_test::FormulasTest {
  protected:
    // More entries than hero ids: the views list one per id.
    static inline const int kHeroes = static_cast<int>(engine::EnumCount<game::CharacterId>()) + 2;
    static constexpr float kStep = 0.05f;

    void SetUp() override {
        FormulasTest::SetUp();
        engine.scene().CreateObject("SceneController").AddComponent<TestScene>();
        events = &engine.scene().CreateObject("Events").AddComponent<EventCounter>();
        engine::GameObject& cam = engine.scene().CreateObject("UiCamera");
        cam.transform().SetPosition({640, 360, 0});
        auto& camera = cam.AddComponent<engine::Camera>();
        camera.isUi = true;
        camera.layers = {"UI"};
        camera.touchLayers = {"UI"};
        auto& heroes = characters().character;
        heroes.resize(kHeroes);
        GameData::characters.assign(kHeroes, GameData::CharacterData{});
        for (int h = 0; h < kHeroes; ++h) {
            heroes[h].name = HeroName(h);
            heroes[h].templateRef.name = AddHero(h);
            GameData::characters[h].statusLevel.assign(formulas_test::kStatusCount, 1);
            GameData::characters[h].skillLevel.assign(4, 1);
        }
    }
    void TearDown() override {
        engine::TemplateLibrary::Instance().Clear();
        FormulasTest::TearDown();
    }

    // The fighter template of a hero: a Character with one base form, and the figure child "Body".
    static std::string AddHero(int hero) {
        const std::string name = "TestRosterHero" + std::to_string(hero);
        auto tree = std::make_unique<engine::ObjectTree>();
        tree->objects.push_back(std::make_unique<engine::GameObject>(name));
        engine::GameObject& root = *tree->objects.back();
        root.AddComponent<game::Character>().setting.resize(1);
        tree->objects.push_back(std::make_unique<engine::GameObject>("Body"));
        engine::GameObject& body = *tree->objects.back();
        body.transform().SetParent(&root.transform());
        body.AddComponent<engine::SpriteRenderer>().sprite = HeroSprite(hero);
        body.AddComponent<engine::SpriteAnimator>();
        tree->roots.push_back(&root);
        engine::TemplateLibrary::Instance().Add(name, std::move(tree));
        return name;
    }
    // The Character of a hero's fighter template.
    game::Character& Fighter(int hero) {
        return *characters().character[hero].templateRef.Get()->GetComponent<game::Character>();
    }

    static void Own(std::initializer_list<int> heroes) {
        for (int h : heroes) GameData::characters[h].isUnlock = true;
    }

    // An object on the UI layer at a world point.
    engine::GameObject& UiObject(const char* name, engine::Vec3 at, engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine.scene().CreateObject(name, parent);
        go.SetLayer("UI");
        go.transform().SetPosition(at);
        return go;
    }
    engine::TextMesh& Text(engine::GameObject& parent) {
        return UiObject("Text", parent.transform().position(), &parent.transform())
            .AddComponent<engine::TextMesh>();
    }

    // The children of a point that are not on their way out.
    static std::vector<engine::GameObject*> Shown(const engine::Transform& point) {
        std::vector<engine::GameObject*> shown;
        for (engine::Transform* child : point.children())
            if (!child->gameObject().IsDestroying()) shown.push_back(&child->gameObject());
        return shown;
    }
    // The sprite of the one figure standing at a point, or a note of how many stand there.
    static std::string FigureAt(const engine::Transform& point) {
        const auto shown = Shown(point);
        if (shown.size() != 1) return "(" + std::to_string(shown.size()) + " figures)";
        auto* look = shown[0]->GetComponent<engine::SpriteRenderer>();
        return look ? look->sprite : "(no sprite)";
    }

    void Advance(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kStep) engine.Frame(kStep);
    }

    EventCounter* events = nullptr;
};

}  // namespace roster_test
