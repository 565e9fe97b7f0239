/*
 * Turns a hero index into a figure standing at a point. PlaceHeroFigure takes the animator's
 * object from HeroFigure, spawns a pooled copy of it, and moves the copy to the figure sheet if
 * HeroFigureSheet finds one. Sprite, library and sorting changes are made on the copy, so the
 * fighter template it came from keeps its own.
 */
#include "game/roster/hero_figure.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/settings/character_settings.h"
#include "game/pool/pool.h"

namespace game {

void ClearChildren(engine::Transform& point) {
    // Destruction waits for the end of the frame: taken off the point and hidden now, an old figure is
    // neither drawn beside the new one nor counted as the point's child.
    const std::vector<engine::Transform*> children(point.children().begin(), point.children().end());
    // Walks a copy of the child list, because SetParent(nullptr) takes each child off the point's
    // own list while the loop runs.
    for (engine::Transform* child : children) {
        child->gameObject().SetActive(false);
        child->SetParent(nullptr);
        child->gameObject().Destroy();
    }
}

engine::GameObject* HeroFigure(int hero) {
    const auto& heroes = CharacterSettings::Id();
    if (hero < 0 || hero >= static_cast<int>(heroes.size())) return nullptr;
    engine::GameObject* fighter = heroes[static_cast<size_t>(hero)].templateRef.Get();
    auto* animator = fighter ? fighter->GetComponentInChildren<engine::SpriteAnimator>(true) : nullptr;
    return animator ? &animator->gameObject() : nullptr;
}

std::string HeroFigureSheet(int hero) {
    const engine::GameObject* figure = HeroFigure(hero);
    const auto* animator = figure ? figure->GetComponent<engine::SpriteAnimator>() : nullptr;
    if (!animator || animator->library.empty()) return {};
    // A library named "knight" gives "knight_figure", returned only when an atlas file of that
    // name exists; otherwise the result is empty.
    std::string sheet = animator->library + "_figure";
    return engine::SpriteLibrary::Instance().HasAtlasFile(sheet) ? sheet : std::string();
}

namespace {

// Points the copy at the sheet before anything draws it, so the battle atlas is never drawn here.
void ShowFigureSheet(engine::GameObject& copy, const std::string& sheet) {
    // For the sheet "knight_figure" this shows the sprite "knight_figure_idle_0", so the copy
    // already has the right look before its animator advances.
    if (auto* look = copy.GetComponent<engine::SpriteRenderer>()) look->SetSprite(sheet + "_idle_0", sheet);
    if (auto* animator = copy.GetComponent<engine::SpriteAnimator>()) {
        animator->SetLibrary(sheet);
        // An animator that is inactive or disabled gets the library but no Play call; the sprite
        // set above stands in for the clip.
        if (animator->isActiveAndEnabled()) animator->Play("idle");
    }
}

}  // namespace

engine::GameObject* PlaceHeroFigure(int hero, engine::Transform& point, std::string_view sortingLayer,
                                    int order, std::string_view view) {
    engine::GameObject* figure = HeroFigure(hero);
    if (!figure) {
        engine::LogOnce(spdlog::level::warn,
                        std::string(view) + ": no figure for hero " + std::to_string(hero));
        return nullptr;
    }
    engine::GameObject* copy = PoolExtensions::Spawn(*figure, &point, point.position(), point.rotation());
    // With no sheet the copy keeps the library and sprite it was spawned with.
    if (const std::string sheet = HeroFigureSheet(hero); copy && !sheet.empty())
        ShowFigureSheet(*copy, sheet);
    // Each view chooses its own depth: the list and the chosen hero's display pass "Default" with
    // order 5, the unlock popup passes "Popup" with order 10.
    if (auto* look = copy ? copy->GetComponent<engine::SpriteRenderer>() : nullptr) {
        look->sortingLayer = std::string(sortingLayer);
        look->order = order;
    }
    return copy;
}

}  // namespace game
