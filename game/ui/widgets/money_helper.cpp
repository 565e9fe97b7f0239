/*
 * Keeps a balance text current through the currency's event; enabling also draws at once, since
 * changes made while disabled were not heard.
 */
#include "game/ui/widgets/money_helper.h"

#include "game/data/game_data.h"
#include "game/ui/scene/scene.h"

namespace game {

void MoneyHelper::OnEnable() {
    Scene::AddListener<&MoneyHelper::Refresh>(Scene::CurrencyEvent(static_cast<int>(moneyType)), *this);
    Refresh();
}

void MoneyHelper::OnDisable() {
    // The event is worked out again from moneyType, so the type must not change while enabled.
    Scene::RemoveListener<&MoneyHelper::Refresh>(Scene::CurrencyEvent(static_cast<int>(moneyType)), *this);
}

void MoneyHelper::Refresh() {
    if (moneyText) moneyText->SetText(GameData::ShortNumberText(GameData::GetCurrency(moneyType), true));
}

}  // namespace game
