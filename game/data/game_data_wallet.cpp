// The wallet (three balances selected by currency), the short number text of balances, prices and
// scores, and the addresses of the store and social pages.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/text_format.h"
#include "engine/services/device.h"
#include "game/data/game_data.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/link_settings.h"

namespace game {

namespace {

// The balance field of a currency; nullptr for a kind that is not a currency.
int* Balance(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coin:
            return &GameData::coin;
        case CurrencyType::Diamond:
            return &GameData::diamond;
        case CurrencyType::Ruby:
            return &GameData::ruby;
    }
    return nullptr;
}

int MaxBalance(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coin:
            return GameSettings::MaxCoin();
        case CurrencyType::Diamond:
            return GameSettings::MaxDiamond();
        case CurrencyType::Ruby:
            return GameSettings::MaxRuby();
    }
    return 0;
}

int ClampToInt(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// A float as the decimal number its shortest 7-digit text shows, so 1.005f rounds as 1.005 does.
double AsShown(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return std::strtod(text, nullptr);
}

// The number format "#": rounded half away from zero to a whole number.
std::string FormatWhole(double value) {
    const double rounded = std::round(value);
    if (rounded == 0) return {};
    return std::to_string(static_cast<int64_t>(rounded));
}

}  // namespace

int GameData::GetCurrency(CurrencyType type) {
    const int* balance = Balance(type);
    return balance ? *balance : 0;
}

void GameData::AddCurrency(CurrencyType type, int amount) {
    int* balance = Balance(type);
    if (!balance) return;
    // Summed wide so a large amount can never wrap past the cap.
    const int64_t sum = static_cast<int64_t>(*balance) + amount;
    const int64_t cap = MaxBalance(type);
    *balance = ClampToInt(sum > cap ? cap : sum);
}

void GameData::SpendCurrency(CurrencyType type, int amount) {
    int* balance = Balance(type);
    if (!balance) return;
    if (amount < 0) {
        // A negative price would pay the player.
        engine::LogOnce(spdlog::level::warn,
                        "DATA : refused to spend a negative amount " + std::to_string(amount));
        return;
    }
    const int64_t rest = static_cast<int64_t>(*balance) - amount;
    *balance = ClampToInt(rest < 0 ? 0 : rest);
}

std::string GameData::ShortNumberText(int value, bool withDecimals) {
    const float number = static_cast<float>(value);
    float shortNumber;
    const char* suffix;
    if (value >= 1'000'000'000) {
        shortNumber = number / 1e9f;
        suffix = "b";
    } else if (value >= 1'000'000) {
        shortNumber = number / 1e6f;
        suffix = "m";
    } else if (value >= 1'000) {
        shortNumber = number / 1e3f;
        suffix = "k";
    } else {
        return std::to_string(value);
    }
    const double shown = AsShown(shortNumber);
    return (withDecimals ? engine::FormatFixedHash2(shown) : FormatWhole(shown)) + suffix;
}

// The addresses are configuration of this build of the game; the link service opens https only.
std::string GameData::StoreAppId() {
    return engine::AppSettings::Instance().packageId;
}
std::string GameData::FacebookPageLink() {
    return LinkSettings::Instance().facebookPageLink;
}
std::string GameData::TwitterPageLink() {
    return LinkSettings::Instance().twitterPageLink;
}

}  // namespace game
