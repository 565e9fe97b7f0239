#pragma once
// CharacterListItem: one entry of the hero list, with the hero's figure and name; its select button
// makes the entry's hero the player's hero, saves that choice and announces it.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"

namespace game {

class CharacterListItem : public engine::Behaviour<CharacterListItem> {
  public:
    static constexpr std::string_view kTypeName = "CharacterListItem";
    template <class V>
    void Fields(V& v) {
        v("characterId", characterId);
        v("names", names);
        v("characterTemplate", characterTemplate);
        v("isReady", isReady);
        v("isUnlocked", isUnlocked);
        v("characterPoint", characterPoint);
        v("selectButton", selectButton);
        v("titleText", titleText);
    }
    static void Methods(engine::MethodTable<CharacterListItem>& m) {
        m.Add<&CharacterListItem::OnSelect>("OnSelect");
    }

    static constexpr float kFigureScale = 0.9f;

    int characterId = 0;
    std::string names = "???";
    engine::TemplateRef characterTemplate;  // the hero's fighter template
    bool isReady = false;
    bool isUnlocked = false;
    engine::Ref<engine::Transform> characterPoint;
    engine::Ref<engine::GameObject> selectButton;
    engine::Ref<engine::TextMesh> titleText;

    // Fills the entry for one hero: name, figure (a little smaller than life) and select button.
    void Setup(int hero);
    // The select button: an owned hero becomes the player's hero, saved at once, then announced.
    void OnSelect();
};

}  // namespace game
