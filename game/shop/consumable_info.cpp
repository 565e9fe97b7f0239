/*
 * Fills the scene's consumable information panel and asks the scene to show it. The static Show
 * fetches the panel, has Refresh load the settings entry and held amount into its fields and
 * widgets, and raises the show event only if that succeeded. Awake registers the panel, and while
 * enabled it listens for consumable changes through HideOnChange.
 */
#include "game/shop/consumable_info.h"

#include <cctype>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "game/shop/consumable_entry.h"
#include "game/ui/scene/scene.h"

namespace game {

namespace {

std::string Capitals(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is required: std::toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void ConsumableInfo::Show(int id) {
    ConsumableInfo* panel = Get();
    if (!panel) {
        engine::LogOnce(spdlog::level::warn, "ConsumableInfo: no consumable information panel in this scene");
        return;
    }
    // An unknown id raises no event, and the panel keeps its earlier contents.
    if (!panel->Refresh(id)) return;
    Scene::TriggerEvent(SceneEvent::ShowConsumableInfo);
}

void ConsumableInfo::Hide() {
    Scene::TriggerEvent(SceneEvent::HideConsumableInfo);
}

void ConsumableInfo::Awake() {
    instance_.Set(*this);
}

void ConsumableInfo::OnEnable() {
    Scene::AddListener<&ConsumableInfo::HideOnChange>(SceneEvent::UpdateConsumable, *this);
}

void ConsumableInfo::OnDisable() {
    Scene::RemoveListener<&ConsumableInfo::HideOnChange>(SceneEvent::UpdateConsumable, *this);
}

bool ConsumableInfo::Refresh(int id) {
    const ConsumableSettings::ConsumableDic* entry = ConsumableEntry(id);
    if (!entry) return false;
    consumableId = id;
    names = entry->name;
    description = entry->description;
    iconName = entry->iconName;
    consumableType = entry->type;
    maxAmount = entry->maxAmount;
    amount = HeldConsumable(id);

    if (titleText) titleText->SetText(names);
    if (descText) descText->SetText(description);
    if (typeText) typeText->SetText(Capitals(engine::EnumName(consumableType)));
    // Holding 3 of at most 99 reads "3/99".
    if (amountText) amountText->SetText(std::to_string(amount) + "/" + std::to_string(maxAmount));
    if (consumableIcon) {
        // Only the exact name "null" selects the default icon; other names are passed on
        // unchanged.
        consumableIcon->SetSprite(iconName == "null" ? kDefaultIconName : iconName);
        consumableIcon->sortingLayer = kIconSortingLayer;
        consumableIcon->order = kIconOrder;
    }
    return true;
}

}  // namespace game
