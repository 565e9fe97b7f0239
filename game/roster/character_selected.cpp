/*
 * Redraws the chosen hero from GameData and CharacterSettings. A change of hero redraws the whole
 * display, while a status change rewrites just the power level. Awake has to read the star bar's
 * size before the first redraw, because redraws overwrite the bar's dimensions.
 */
#include "game/roster/character_selected.h"

#include "engine/platform/text_format.h"
#include "game/data/game_data.h"
#include "game/data/settings/character_settings.h"
#include "game/roster/hero_figure.h"
#include "game/ui/scene/scene.h"

namespace game {

void CharacterSelected::Awake() {
    if (const engine::TiledSprite* bar = starBar.Get()) starBarSize = bar->dimensions;
}

void CharacterSelected::OnEnable() {
    Scene::AddListener<&CharacterSelected::RefreshCharacter>(SceneEvent::UpdatePlayerCharacter, *this);
    Scene::AddListener<&CharacterSelected::RefreshPowerLevel>(SceneEvent::UpdateStatus, *this);
    // Nothing is heard while disabled, so enabling starts with a full redraw from the current
    // data.
    RefreshCharacter();
}

void CharacterSelected::OnDisable() {
    Scene::RemoveListener<&CharacterSelected::RefreshCharacter>(SceneEvent::UpdatePlayerCharacter, *this);
    Scene::RemoveListener<&CharacterSelected::RefreshPowerLevel>(SceneEvent::UpdateStatus, *this);
}

void CharacterSelected::RefreshCharacter() {
    const int hero = GameData::playerCharacter;
    if (engine::Transform* point = characterPoint.Get()) {
        // Without this the new figure would stand beside the one from the previous redraw.
        ClearChildren(*point);
        PlaceHeroFigure(hero, *point, "Default", 5, "CharacterSelected");
    }
    const auto& heroes = CharacterSettings::Id();
    const CharacterSettings::CharacterDic* settings =
        hero >= 0 && hero < static_cast<int>(heroes.size()) ? &heroes[static_cast<size_t>(hero)] : nullptr;
    if (engine::TiledSprite* bar = starBar.Get()) {
        const bool classes = CharacterSettings::ClassModeEnable();
        bar->gameObject().SetActive(classes);
        // Scaled from the authored width, not the current one, so repeated redraws do not multiply
        // up: a width of 32 at class level 3 gives 96, and a hero outside the table gives 0.
        if (classes) bar->dimensions = {starBarSize.x * (settings ? settings->classLevel : 0), starBarSize.y};
    }
    if (engine::TextMesh* text = nameText.Get()) text->SetText(settings ? settings->name : "???");
    RefreshPowerLevel();
}

void CharacterSelected::RefreshPowerLevel() {
    if (engine::TextMesh* text = powerLevelText.Get())
        text->SetText(engine::FormatN0(GameData::HeroTotalRating(-1)));
}

}  // namespace game
