/*
 * Turns one row of the stat settings into a shop entry and carries out its upgrades. Setup copies
 * the row into the entry and must come first, since reading the level, choosing the events and
 * paying all rest on those copies. Refresh only shows; OnUpgrade reads level and price again and
 * pays by one of two paths. Both paths end in Announce, which triggers the same cost event that
 * ListenedEvents names.
 */
#include "game/shop/status_shop_item.h"

#include <cstdint>

#include "engine/core/game_object.h"
#include "game/data/game_data.h"
#include "game/data/game_data_checks.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/status_settings.h"
#include "game/ui/scene/scene.h"
#include "game/ui/widgets/part_helpers.h"

namespace game {

namespace {

using data_checks::At;

GameData::CharacterData* ChosenHero() {
    return At(GameData::characters, GameData::playerCharacter, "StatusShopItem: the chosen hero");
}

// Falls back to class level 1 when the chosen hero has no settings, so a price can still be worked
// out.
int ChosenHeroClassLevel() {
    const auto* hero =
        At(CharacterSettings::Id(), GameData::playerCharacter, "StatusShopItem: hero settings");
    return hero ? hero->classLevel : 1;
}

}  // namespace

void StatusShopItem::Setup(int statusType) {
    const auto* status = At(StatusSettings::Id(), statusType, "StatusShopItem: status");
    if (!status) return;
    statusId = statusType;
    names = status->name;
    iconName = status->iconName;
    maxLevel = status->maxLevel;
    upgradeType = status->upgradeType;
    priceType = status->priceType;
    SetText(titleText, names);
    ShowEntryIcon(statusIcon.Get(), iconName, "Default", 5);
    // Readiness comes last: OnUpgrade ignores presses until then, and an unknown stat has already
    // returned above.
    MarkReady();
}

ShopItem::Events StatusShopItem::ListenedEvents() const {
    const SceneEvent cost = upgradeType == CostType::Point
                                ? SceneEvent::UpdateStatusPoint
                                : Scene::CurrencyEvent(static_cast<int>(priceType));
    return {cost, SceneEvent::UpdatePlayerCharacter};
}

void StatusShopItem::ReadLevel() {
    const GameData::CharacterData* hero = ChosenHero();
    const int* saved = hero ? At(hero->statusLevel, statusId, "StatusShopItem: status level") : nullptr;
    // A stat with no saved level counts as level 1.
    level = saved ? *saved : 1;
    price = GameData::StatusUpgradePrice(statusId, level, ChosenHeroClassLevel());
}

void StatusShopItem::Refresh() {
    ReadLevel();
    HideFaces();
    SetText(levelText, "Lv." + std::to_string(level));
    SetText(descText, GameData::StatusValueText(statusId, -1));
    ShowFace([] {
        const GameData::CharacterData* hero = ChosenHero();
        return hero ? hero->statusPoint : 0;
    });
}

void StatusShopItem::OnUpgrade() {
    if (!isReady) return;
    // What showed the button is tested again on the saved data: the level, the price and the means.
    ReadLevel();
    // With a top level of 10, a press at 9 goes on to pay and one at 10 stops here, before
    // anything is spent.
    if (level >= maxLevel) return;
    if (upgradeType == CostType::Point)
        OnUpgradeByPoint();
    else
        OnUpgradeByMoney();
}

void StatusShopItem::OnUpgradeByMoney() {
    if (!CanAfford(priceType, price)) return;
    GameData::SpendCurrency(priceType, price);
    GameData::SavePlayer();
    GameData::RaiseStatusLevel(statusId);
    GameData::SaveHeroes();
    Announce(Scene::CurrencyEvent(static_cast<int>(priceType)));
}

void StatusShopItem::OnUpgradeByPoint() {
    GameData::CharacterData* hero = ChosenHero();
    if (!hero || hero->statusPoint < 1) return;
    // This path costs one point whatever the price says. Points and stat levels both sit in the
    // hero record, so one SaveHeroes covers them, while the money path also needs SavePlayer.
    hero->statusPoint -= 1;
    GameData::RaiseStatusLevel(statusId);
    GameData::SaveHeroes();
    Announce(SceneEvent::UpdateStatusPoint);
}

void StatusShopItem::Announce(SceneEvent costEvent) {
    // Adding in 64 bits keeps a counter at 2147483647 from overflowing before Clamp32 narrows the
    // sum. A missing counter skips only the count; the notice and the events still follow.
    if (int* upgrades = At(GameData::stats, static_cast<int>(AchievementType::UpgradeCharacter),
                           "StatusShopItem: statistic counter"))
        *upgrades = data_checks::Clamp32(int64_t{*upgrades} + 1);
    GameData::SaveStats();
    Scene::ShowNotice(kUpgradeNotice, kNoticeSeconds);
    Scene::TriggerEvent(costEvent);
    Scene::TriggerEvent(SceneEvent::UpdateStatus);
}

}  // namespace game
