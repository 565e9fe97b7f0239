/*
 * Shows and sells the next level of whatever skill the chosen hero has in one slot. ReadSkill
 * copies the current skill, level and price into the entry, and the redraw, the listening and the
 * upgrade all work from that copy. Refresh and OnUpgrade therefore call it first, then move the
 * listening, as the cost event depends on what was read. A paid upgrade saves its changes and ends
 * in Announce, whose cost event brings the redraw.
 */
#include "game/shop/skill_shop_item.h"

#include "engine/core/enum.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/roster/skill_info.h"
#include "game/ui/scene/scene.h"
#include "game/ui/widgets/part_helpers.h"

namespace game {

namespace {

using data_checks::At;

constexpr int kChosenHero = -1;
constexpr int kFirstForm = 0;

GameData::CharacterData* ChosenHero() {
    return At(GameData::characters, GameData::playerCharacter, "SkillShopItem: the chosen hero");
}

// Falls back to class level 1 when the settings hold no entry for the chosen hero, so a price can
// still be worked out.
int ChosenHeroClassLevel() {
    const auto* hero = At(CharacterSettings::Id(), GameData::playerCharacter, "SkillShopItem: hero settings");
    return hero ? hero->classLevel : 1;
}

}  // namespace

void SkillShopItem::Setup(int skillSlot) {
    if (skillSlot < 0 || skillSlot >= static_cast<int>(engine::EnumCount<SkillSlot>())) {
        engine::LogOnce(spdlog::level::warn, "SkillShopItem: no skill slot " + std::to_string(skillSlot));
        return;
    }
    slotId = skillSlot;
    ReadSkill();  // so the first listening is already on the skill's cost event
    MarkReady();
}

// On failure skillId, level and price are already new, while the name, top level and cost type are
// still those of the skill read before. Callers must check the result or knownSkill_ before using
// them.
bool SkillShopItem::ReadSkill() {
    skillId = static_cast<int>(GameData::SkillInSlot(slotId, kFirstForm, kChosenHero));
    level = GameData::SkillLevel(slotId, kChosenHero);
    price = GameData::SkillUpgradePrice(skillId, level, ChosenHeroClassLevel());
    const auto* skill = At(SkillSettings::Id(), skillId, "SkillShopItem: skill");
    knownSkill_ = skill != nullptr;
    if (!skill) return false;
    names = skill->name;
    iconName = skill->iconName;
    maxLevel = skill->maxLevel;
    upgradeType = skill->upgradeType;
    priceType = skill->priceType;
    ShowEntryIcon(skillIcon.Get(), iconName, "Default", 5);
    return true;
}

// Answers from the upgradeType and priceType of the latest ReadSkill, so a read has to come before
// any registration. The second event covers a change of hero, which can put another skill in the
// slot.
ShopItem::Events SkillShopItem::ListenedEvents() const {
    const SceneEvent cost = upgradeType == CostType::Point
                                ? SceneEvent::UpdateSkillPoint
                                : Scene::CurrencyEvent(static_cast<int>(priceType));
    return {cost, SceneEvent::UpdatePlayerCharacter};
}

void SkillShopItem::Refresh() {
    ReadSkill();
    FollowListenedEvents();
    HideFaces();
    // Tested after HideFaces, so an unknown skill leaves no button to press.
    if (!knownSkill_) return;  // nothing to offer for a skill the settings do not hold
    SetText(titleText, names);
    SetText(levelText, "Lv." + std::to_string(level));
    SetText(descText, GameData::SkillEffectText(skillId, level));
    ShowFace([] {
        const GameData::CharacterData* hero = ChosenHero();
        return hero ? hero->skillPoint : 0;
    });
}

void SkillShopItem::OnUpgrade() {
    if (!isReady) return;
    // What showed the button is tested again on the saved data: the skill, its level, the price.
    if (!ReadSkill()) return;
    // The read may have found another cost type; moving now keeps the entry registered for the
    // event Announce is about to raise.
    FollowListenedEvents();
    // The top level is refused before any payment: with maxLevel 10, level 9 can still be raised
    // and level 10 cannot.
    if (level >= maxLevel) return;
    if (upgradeType == CostType::Point)
        OnUpgradeByPoint();
    else
        OnUpgradeByMoney();
}

void SkillShopItem::OnUpgradeByMoney() {
    // Uses the price ReadSkill has just worked out, not the one last drawn. A negative price also
    // stops here, before it could add to the wallet.
    if (!CanAfford(priceType, price)) return;
    GameData::SpendCurrency(priceType, price);
    GameData::SavePlayer();
    GameData::RaiseSkillLevel(slotId, kChosenHero);
    GameData::SaveHeroes();
    Announce(Scene::CurrencyEvent(static_cast<int>(priceType)));
}

// The point and the level both belong to the hero's data, so one SaveHeroes stores them together,
// whereas paying with money also needs SavePlayer.
void SkillShopItem::OnUpgradeByPoint() {
    GameData::CharacterData* hero = ChosenHero();
    if (!hero || hero->skillPoint < 1) return;
    hero->skillPoint -= 1;
    GameData::RaiseSkillLevel(slotId, kChosenHero);
    GameData::SaveHeroes();
    Announce(SceneEvent::UpdateSkillPoint);
}

// Called after the level is raised and saved, so that listeners redraw from the new values. This
// entry follows costEvent but not UpdateSkill, which is for other listeners.
void SkillShopItem::Announce(SceneEvent costEvent) {
    Scene::ShowNotice(kUpgradeNotice, kNoticeSeconds);
    Scene::TriggerEvent(costEvent);
    Scene::TriggerEvent(SceneEvent::UpdateSkill);
}

void SkillShopItem::OnView() {
    if (isReady) SkillInfo::Show(skillId, level);
}

}  // namespace game
