/*
 * Setup copies one hero's settings and unlock state into the entry and marks it ready; OnSelect
 * later works from those copies, so a Setup that succeeded has to come first.
 */
#include "game/roster/character_list_item.h"

#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/settings/character_settings.h"
#include "game/roster/hero_figure.h"
#include "game/ui/scene/scene.h"

namespace game {

void CharacterListItem::Setup(int hero) {
    const auto& heroes = CharacterSettings::Id();
    // The index must fit both the settings and the saved heroes, as both are read below. A
    // rejected index leaves isReady untouched, so a fresh entry ignores its button.
    if (hero < 0 || hero >= static_cast<int>(heroes.size()) ||
        hero >= static_cast<int>(GameData::characters.size())) {
        engine::LogOnce(spdlog::level::err,
                        "CharacterListItem: hero " + std::to_string(hero) + " is not in the roster");
        return;
    }
    const auto& settings = heroes[static_cast<size_t>(hero)];
    characterId = hero;
    names = settings.name;
    characterTemplate = settings.templateRef;
    isUnlocked = GameData::characters[static_cast<size_t>(hero)].isUnlock;
    if (engine::TextMesh* text = titleText.Get()) text->SetText(names);
    if (engine::Transform* point = characterPoint.Get())
        if (engine::GameObject* figure = PlaceHeroFigure(hero, *point, "Default", 5, "CharacterListItem"))
            figure->transform().SetLocalScale({kFigureScale, kFigureScale, kFigureScale});
    if (engine::GameObject* button = selectButton.Get()) button->SetActive(isUnlocked);
    isReady = true;
}

void CharacterListItem::OnSelect() {
    if (!isReady || !isUnlocked) return;
    // Stored before the event is raised, because the list and the chosen hero's display read
    // playerCharacter when they handle it.
    GameData::playerCharacter = characterId;
    GameData::SavePlayer();
    Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
}

}  // namespace game
