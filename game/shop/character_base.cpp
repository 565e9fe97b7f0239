/*
 * Rebuilds the hero page as a chain: ShowHero places the figure and calls ShowEquipment, which
 * fills the wear slots and calls ShowStats. Each scene event enters the chain at the step its
 * change reaches, so a status event rewrites only the texts while a change of hero redoes
 * everything. Hero, equipment and stats are read from GameData on every pass rather than kept
 * here.
 */
#include "game/shop/character_base.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/text_format.h"
#include "game/data/game_data.h"
#include "game/data/types.h"
#include "game/pool/pool.h"
#include "game/roster/hero_figure.h"
#include "game/shop/equipment_inventory_item.h"
#include "game/ui/scene/scene.h"

namespace game {

namespace {

// The stat a line shows: it skips MaxSp, SuperCriticalRate, MoveSpeed and AttackRange.
struct StatLine {
    // A pointer to member, so one constant table serves every page; ShowStats resolves it against
    // its own object.
    engine::Ref<engine::TextMesh> CharacterBase::*text;
    StatusType stat;
};
constexpr StatLine kStatLines[] = {
    {&CharacterBase::maxHpText, StatusType::MaxHp},
    {&CharacterBase::attackText, StatusType::Attack},
    {&CharacterBase::defenseText, StatusType::Defense},
    {&CharacterBase::criticalDamageText, StatusType::CriticalDamage},
    {&CharacterBase::criticalRateText, StatusType::CriticalRate},
    {&CharacterBase::blockRateText, StatusType::BlockRate},
    {&CharacterBase::dodgeRateText, StatusType::DodgeRate},
};

// The element of a stat array; 0 when the array is short (an unknown hero gives empty arrays).
int StatAt(const std::vector<int>& stats, StatusType stat) {
    const auto index = static_cast<size_t>(stat);
    return index < stats.size() ? stats[index] : 0;
}

}  // namespace

void CharacterBase::OnEnable() {
    Scene::AddListener<&CharacterBase::ShowHero>(SceneEvent::UpdatePlayerCharacter, *this);
    Scene::AddListener<&CharacterBase::ShowEquipment>(SceneEvent::UpdateCharacter, *this);
    Scene::AddListener<&CharacterBase::ShowStats>(SceneEvent::UpdateStatus, *this);
    // Changes announced while the page was disabled were not heard, so enabling runs the whole
    // chain once.
    ShowHero();
}

void CharacterBase::OnDisable() {
    // Each removal names the same method and event as its AddListener in OnEnable; a listener
    // added there needs its partner here.
    Scene::RemoveListener<&CharacterBase::ShowHero>(SceneEvent::UpdatePlayerCharacter, *this);
    Scene::RemoveListener<&CharacterBase::ShowEquipment>(SceneEvent::UpdateCharacter, *this);
    Scene::RemoveListener<&CharacterBase::ShowStats>(SceneEvent::UpdateStatus, *this);
}

void CharacterBase::ShowHero() {
    // A missing figure point skips only the figure; equipment and stats are still brought up to
    // date.
    if (engine::Transform* point = characterPoint.Get()) {
        ClearChildren(*point);
        PlaceHeroFigure(GameData::playerCharacter, *point, "Default", 5, "CharacterBase");
    }
    ShowEquipment();
}

void CharacterBase::ShowEquipment() {
    engine::GameObject* item = itemTemplate.Get();
    for (size_t slot = 0; slot < equipmentSlotPoint.size(); ++slot) {
        engine::Transform* point = equipmentSlotPoint[slot].Get();
        if (!point) continue;
        // Clearing comes before the lookup, so a slot whose item was taken off loses its old view
        // even though the loop then moves on.
        ClearChildren(*point);
        const int inventoryIndex = GameData::FindEquippedItem(static_cast<int>(slot), -1);
        if (inventoryIndex < 0 || !item) continue;
        engine::GameObject* copy = PoolExtensions::Spawn(*item, point, point->position(), 0);
        // A failed spawn, or a template without the item component, skips Setup for this slot
        // only; the remaining slots and the stats still follow.
        if (auto* view = copy ? copy->GetComponent<EquipmentInventoryItem>() : nullptr)
            view->Setup(inventoryIndex);
    }
    ShowStats();
}

void CharacterBase::ShowStats() {
    const std::vector<int> base = GameData::HeroBaseStats(-1);
    const std::vector<int> bonus = GameData::HeroEquipmentStats(-1);
    if (powerLevelText) powerLevelText->SetText(engine::FormatN0(GameData::HeroTotalRating(-1)));
    const std::string baseCode = ColorCode(baseStatusColor);
    const std::string bonusCode = ColorCode(equipmentStatusColor);
    for (const StatLine& line : kStatLines) {
        engine::TextMesh* text = (this->*line.text).Get();
        if (!text) continue;
        const int k = static_cast<int>(line.stat);
        // A bonus of 15 ends the line with " +15" in the equipment colour, and a bonus of 0 is
        // still written, as " +0".
        text->SetText(baseCode + GameData::StatusNumberText(StatAt(base, line.stat), k) + bonusCode + " +" +
                      engine::FormatN0(StatAt(bonus, line.stat)));
    }
}

}  // namespace game
