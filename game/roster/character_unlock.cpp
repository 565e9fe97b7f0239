/*
 * Runs as a chain: the first check follows waking by one second, a check that finds a hero opens a
 * popup, and closing that popup schedules the next check. A check that finds nobody schedules
 * nothing, which ends the chain. Progress is kept in the saved heroes' isAlert flags, not in the
 * watcher.
 */
#include "game/roster/character_unlock.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/game_data.h"
#include "game/data/settings/character_settings.h"
#include "game/pool/pool.h"
#include "game/roster/hero_figure.h"

namespace game {

namespace {

constexpr const char* kFigureLayer = "Popup";
constexpr int kFigureOrder = 10;

// The first hero that is owned and not yet announced, or -1.
int FirstWaitingHero() {
    const auto& heroes = GameData::characters;
    // If hero 0 is owned and announced, hero 1 locked and hero 2 owned but not announced, the
    // result is 2.
    for (size_t hero = 0; hero < heroes.size(); ++hero)
        if (heroes[hero].isUnlock && !heroes[hero].isAlert) return static_cast<int>(hero);
    return -1;
}

}  // namespace

void CharacterUnlock::Awake() {
    instance_.Set(*this);
    Invoke("CheckUnlockAlerts", kFirstCheckDelay);
}

void CharacterUnlock::ScheduleCheck() {
    CharacterUnlock* watcher = Get();
    if (!watcher) {
        engine::LogOnce(spdlog::level::warn, "CharacterUnlock: no watcher in the scene to check for heroes");
        return;
    }
    watcher->Invoke("CheckUnlockAlerts", kNextCheckDelay);
}

void CharacterUnlock::CheckUnlockAlerts() {
    const int hero = FirstWaitingHero();
    if (hero < 0) return;
    engine::GameObject* prefab = popupPrefab.Get();
    engine::GameObject* copy =
        prefab ? Pool::Spawn(prefab, &transform(), transform().position(), 0) : nullptr;
    auto* popup = copy ? copy->GetComponent<CharacterUnlockPopup>() : nullptr;
    if (!popup) {
        // The hero stays waiting, so a fixed template announces it on the next check.
        engine::LogOnce(spdlog::level::err, "CharacterUnlock: popupPrefab '" + popupPrefab.name +
                                                "' has no CharacterUnlockPopup");
        // A copy without the popup component has no OnClose of that class to remove it, so it is
        // removed here.
        if (copy) copy->Destroy();
        return;
    }
    popup->Setup(hero);
    // Without this flag the check after closing would find the same hero again.
    GameData::characters[static_cast<size_t>(hero)].isAlert = true;
    GameData::SaveHeroes();
}

void CharacterUnlockPopup::Setup(int hero) {
    const auto& heroes = CharacterSettings::Id();
    if (hero < 0 || hero >= static_cast<int>(heroes.size())) {
        engine::LogOnce(spdlog::level::err, "CharacterUnlockPopup: hero " + std::to_string(hero) +
                                                " is not in CharacterSettings");
        return;
    }
    const auto& settings = heroes[static_cast<size_t>(hero)];
    // Written before the point is checked, so a popup without a characterPoint still shows the
    // name.
    if (engine::TextMesh* text = nameText.Get()) text->text = settings.name;
    engine::Transform* point = characterPoint.Get();
    if (!point) {
        engine::LogOnce(spdlog::level::warn,
                        "CharacterUnlockPopup: no figure for hero " + std::to_string(hero));
        return;
    }
    PlaceHeroFigure(hero, *point, kFigureLayer, kFigureOrder, "CharacterUnlockPopup");
}

void CharacterUnlockPopup::OnClose() {
    // The delayed call is placed on the watcher, because the popup itself is destroyed on the next
    // line.
    CharacterUnlock::ScheduleCheck();
    gameObject().Destroy();
}

}  // namespace game
