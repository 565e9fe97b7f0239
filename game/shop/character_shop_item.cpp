/*
 * Takes a hero's entry from locked or for sale to owned, and from owned to chosen. Setup copies
 * the hero's settings and saved ownership into the entry, and the other actions do nothing until
 * it is ready. Refresh hides the controls and lets ShowState bring back those of the current
 * state. A purchase runs through CanBuy, payment, OnUnlock and OnSelect in that order, saving
 * along the way and announcing the changes through scene events.
 */
#include "game/shop/character_shop_item.h"

#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/settings/character_settings.h"
#include "game/roster/character_info.h"
#include "game/roster/hero_figure.h"
#include "game/ui/scene/scene.h"
#include "game/ui/widgets/part_helpers.h"

namespace game {

namespace {

constexpr float kBuyNoticeSeconds = 1;

// The pointer leads into GameData::characters itself, so writes through it change the live record;
// do not keep it across a change of that list's size.
GameData::CharacterData* HeroRecord(int hero) {
    auto& heroes = GameData::characters;
    return hero >= 0 && hero < static_cast<int>(heroes.size()) ? &heroes[static_cast<size_t>(hero)] : nullptr;
}

}  // namespace

void CharacterShopItem::Setup(int hero) {
    const auto& heroes = CharacterSettings::Id();
    const GameData::CharacterData* record = HeroRecord(hero);
    // The hero must be in both the settings and the save. This is checked before any field is
    // written, so a refused number leaves the entry as it was.
    if (hero < 0 || hero >= static_cast<int>(heroes.size()) || !record) {
        engine::LogOnce(spdlog::level::warn, "CharacterShopItem: hero outside the roster",
                        "CharacterShopItem: hero " + std::to_string(hero) +
                            " is not in CharacterSettings or the save; its entry stays empty");
        return;
    }
    const CharacterSettings::CharacterDic& settings = heroes[static_cast<size_t>(hero)];
    characterId = hero;
    names = settings.name;
    description = settings.description;
    characterTemplate = settings.templateRef;
    unlockType = settings.unlockType;
    stageValue = settings.stageValue;
    priceType = settings.priceType;
    price = settings.priceBuy;
    isUnlocked = record->isUnlock;
    SetText(titleText, names);
    SetText(descText, description);
    if (engine::SpriteRenderer* icon = heroIcon.Get()) {
        // "null" names no icon: the entry shows none rather than a stand-in.
        const bool named = !settings.iconName.empty() && settings.iconName != "null";
        if (named) icon->SetSprite(settings.iconName);
        icon->gameObject().SetActive(named);
    }
    if (engine::Transform* point = characterPoint.Get()) {
        ClearChildren(*point);  // a reused copy drops the figure of its last hero
        PlaceHeroFigure(hero, *point, "Default", 5, "CharacterShopItem");
    }
    // Comes last, so the entry is not declared ready before its fields hold this hero's values.
    MarkReady();
}

ShopItem::Events CharacterShopItem::ListenedEvents() const {
    // The answer depends on isUnlocked, so the listeners have to be renewed whenever that flag
    // changes, as OnUnlock does.
    if (isUnlocked) return {SceneEvent::UpdatePlayerCharacter};
    return {Scene::CurrencyEvent(static_cast<int>(priceType))};
}

void CharacterShopItem::Refresh() {
    if (!isReady) return;
    // A hero unlocked on the spot is shown again, as owned; an owned hero unlocks nothing more, so the
    // second pass is the last.
    for (int pass = 0; pass < 2; ++pass) {
        HideAll({ObjectOf(buyButton), ObjectOf(disableButton), ObjectOf(lockButton), ObjectOf(selectButton),
                 ObjectOf(selectedEffect), ObjectOf(moneyIcon), ObjectOf(priceText), ObjectOf(requireText)});
        if (!ShowState()) return;
    }
}

bool CharacterShopItem::ShowState() {
    // Tested before ownership, so the chosen hero shows its marker and not the choose control.
    if (GameData::playerCharacter == characterId) {
        Show(ObjectOf(selectedEffect));
        return false;
    }
    if (isUnlocked) {
        Show(ObjectOf(selectButton));
        return false;
    }
    // The comparison is strict: with stageValue 3, a storyStage of 3 is not enough and 4 is.
    const bool stageBeaten = GameData::storyStage > stageValue;
    switch (unlockType) {
        case UnlockCondition::None:
            return OnUnlock();
        case UnlockCondition::Beat:
            // A true result from OnUnlock sends Refresh into its second pass, which finds
            // isUnlocked set and shows the owned state.
            if (stageBeaten) return OnUnlock();
            ShowLock(lockButton.Get(), requireText.Get(), UnlockRequirement(stageValue));
            return false;
        case UnlockCondition::Buy:
            ShowForSale();
            return false;
        case UnlockCondition::BeatAndBuy:
            if (stageBeaten)
                ShowForSale();
            else
                ShowLock(lockButton.Get(), requireText.Get(), BuyRequirement(stageValue));
            return false;
        default:
            return false;
    }
}

void CharacterShopItem::ShowForSale() {
    ShowPrice(buyButton.Get(), disableButton.Get(), moneyIcon.Get(), priceText.Get(), priceType, price);
}

bool CharacterShopItem::OnUnlock() {
    // This guard keeps a repeated call from raising the achievement counter again.
    if (!isReady || isUnlocked) return false;
    // Must be set before FollowListenedEvents below, because ListenedEvents chooses by this flag.
    isUnlocked = true;
    GameData::UnlockHero(characterId);
    GameData::SaveHeroes();
    const auto counter = static_cast<size_t>(AchievementType::UnlockCharacter);
    if (counter < GameData::stats.size()) ++GameData::stats[counter];
    GameData::SaveStats();
    // An owned hero follows the chosen hero instead of the money.
    FollowListenedEvents();
    return true;
}

bool CharacterShopItem::CanBuy() const {
    if (!isReady || isUnlocked) return false;
    // Mirrors the conditions under which ShowState offers the hero for sale; a new unlock
    // condition that sells heroes has to be added in both places.
    const bool offered = unlockType == UnlockCondition::Buy ||
                         (unlockType == UnlockCondition::BeatAndBuy && GameData::storyStage > stageValue);
    if (!offered) return false;
    return CanAfford(priceType, price);
}

void CharacterShopItem::OnBuy() {
    if (!CanBuy()) return;
    GameData::SpendCurrency(priceType, price);
    GameData::SavePlayer();
    // A bought hero is not announced by the unlock popup.
    if (GameData::CharacterData* record = HeroRecord(characterId)) record->isAlert = true;
    GameData::SaveHeroes();
    // Has to precede OnSelect, which ignores a hero that is not yet owned.
    OnUnlock();
    OnSelect();
    Scene::ShowNotice("Buy Complete", kBuyNoticeSeconds);
    // Sent after the money is spent, so entries for sale in the same currency can compare their
    // prices with the new balance.
    Scene::TriggerEvent(Scene::CurrencyEvent(static_cast<int>(priceType)));
}

void CharacterShopItem::OnSelect() {
    if (!isReady || !isUnlocked) return;
    GameData::playerCharacter = characterId;
    GameData::SavePlayer();
    // Owned entries listen for this event, which lets the previously chosen hero's entry trade its
    // marker for the choose control.
    Scene::TriggerEvent(SceneEvent::UpdatePlayerCharacter);
}

void CharacterShopItem::OnView() {
    if (isReady) CharacterInfo::Show(characterId);
}

}  // namespace game
