/*
 * Fits the scroll area to the screen once on waking, then fills it with entries spawned from the
 * item prefab, each set up with one hero index. The rebuild runs after a delay on enabling and
 * again on the UpdatePlayerCharacter event, which an entry's own select button raises, so picking
 * a hero leads back here. Rebuilding and stepping both finish in OnScroll, which sets the two
 * arrows from the scroll area's current state.
 */
#include "game/roster/character_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_item.h"
#include "engine/ui/ui_system.h"
#include "game/data/game_data.h"
#include "game/roster/character_list_item.h"
#include "game/ui/scene/scene.h"
#include "game/ui/widgets/list_filler.h"
#include "game/ui/widgets/list_layout.h"
#include "game/ui/widgets/part_helpers.h"

namespace game {

namespace {

// The camera the list is seen through: the UI camera drawing it, else the main camera.
engine::Camera* ViewCamera(const engine::GameObject& list) {
    if (engine::Camera* ui = engine::UiSystem::CameraFor(list)) return ui;
    return engine::Camera::Get();
}

}  // namespace

void CharacterList::Awake() {
    engine::UiScrollArea* area = listArea.Get();
    if (!area) {
        engine::LogOnce(spdlog::level::warn, "CharacterList: no listArea; the list shows nothing");
    } else {
        const engine::Camera* camera = ViewCamera(gameObject());
        const float screenWidth = camera ? camera->VisibleWorldRect().width() : 0.0f;
        // A view 1280 units wide with the default offset of 415 asks for a visible length of 865.
        area->SetVisibleLength(screenWidth - displayOffset);
        area->axis = engine::UiAxis::Horizontal;
        // The drag area covers the visible part of the list, starting at the area's own position.
        if (auto* drag = area->gameObject().GetComponent<engine::UiItem>()) {
            const float visible = area->VisibleLength();
            drag->size.x = visible;
            // Half the width as centre puts the left edge at the area's own position: 865 wide
            // gives a centre of 432.5.
            drag->center.x = visible * 0.5f;
        }
    }
    SetShown(previousButton, false);
    SetShown(nextButton, false);
}

void CharacterList::OnEnable() {
    Scene::AddListener<&CharacterList::RefreshList>(SceneEvent::UpdatePlayerCharacter, *this);
    Invoke("RefreshList", kFirstRefreshDelay);
}

void CharacterList::OnDisable() {
    Scene::RemoveListener<&CharacterList::RefreshList>(SceneEvent::UpdatePlayerCharacter, *this);
}

void CharacterList::RefreshList() {
    engine::UiScrollArea* area = listArea.Get();
    ListFiller fill(
        area,
        ListLayout::Line(engine::UiAxis::Horizontal, displayItemWidth, displayItemHeight, displayItemSpace),
        "CharacterList");
    if (!fill.HasContent()) return;
    content = fill.Content();
    contentOrigin = fill.ContentOrigin();
    const auto& heroes = GameData::characters;
    // The index is signed so the loop can end at -1; with no heroes it starts there and spawns
    // nothing.
    for (int hero = static_cast<int>(heroes.size()) - 1; hero >= 0; --hero) {
        if (!heroes[static_cast<size_t>(hero)].isUnlock || hero == GameData::playerCharacter) continue;
        cursor = fill.Cursor();
        if (auto* item = fill.Spawn<CharacterListItem>(itemPrefab)) item->Setup(hero);
    }
    // Read once more after the loop, so the field ends at the place after the last entry rather
    // than on it.
    cursor = fill.Cursor();
    // The visible length stays the one fitted to the screen when the list woke.
    fill.Finish(area->VisibleLength());
    // Runs after Finish, because the arrows depend on the length of the rebuilt content.
    OnScroll();
}

bool CharacterList::CanScrollBack() const {
    const engine::UiScrollArea* area = listArea.Get();
    return area && area->VisibleLength() > 0 && area->Position() > 0;
}

// The scroll position runs from 0 to 1. Content of 600 in a visible length of 865 gives false even
// at position 0, since everything already fits.
bool CharacterList::CanScrollOn() const {
    const engine::UiScrollArea* area = listArea.Get();
    return area && area->VisibleLength() > 0 && area->Position() < 1 &&
           area->ContentLength() > area->VisibleLength();
}

void CharacterList::OnScroll() {
    SetShown(previousButton, CanScrollBack());
    SetShown(nextButton, CanScrollOn());
}

void CharacterList::Step(float direction) {
    engine::UiScrollArea* area = listArea.Get();
    if (!area || area->ContentLength() <= 0) return;
    // One entry as a share of the content: width 200 and space 10 in a content of 2200 give 220 /
    // 2200 = 0.1. The check above keeps the divisor positive.
    const float entry = (displayItemWidth + 2 * displayItemSpace) / area->ContentLength();
    // The clamp shortens the last step: from 0.95 a step of 0.1 stops at 1.
    area->SetPosition(std::clamp(area->Position() + direction * entry, 0.0f, 1.0f));
    OnScroll();
}

void CharacterList::OnPrevious() {
    if (CanScrollBack()) Step(-1);
}

void CharacterList::OnNext() {
    if (CanScrollOn()) Step(1);
}

}  // namespace game
