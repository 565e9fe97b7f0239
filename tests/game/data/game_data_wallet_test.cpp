// The wallet's caps and floor, and the short number text of balances, prices and scores.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game_data_fixture.h"

namespace game::testing {
namespace {

using GameDataWalletTest = GameDataTest;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST_F(GameDataWalletTest, BalancesBySelectedCurrency) {
    GameData::coin = 1;
    GameData::diamond = 2;
    GameData::ruby = 3;
    EXPECT_EQ(GameData::GetCurrency(CurrencyType::Coin), 1);
    EXPECT_EQ(GameData::GetCurrency(CurrencyType::Diamond), 2);
    EXPECT_EQ(GameData::GetCurrency(CurrencyType::Ruby), 3);
    // Another kind (an equipment reward cast to a currency) has no balance and changes none.
    const auto other = static_cast<CurrencyType>(RewardType::Equipment);
    // A type outside the three currencies reads as 0 and does not fail.
    EXPECT_EQ(GameData::GetCurrency(other), 0);
    GameData::AddCurrency(other, 50);
    GameData::SpendCurrency(other, 50);
    // The balances set above still add up to 1 + 2 + 3.
    EXPECT_EQ(GameData::coin + GameData::diamond + GameData::ruby, 6);
}

// Adding is limited by the cap and the int range but has no floor at zero: 10 plus -30 leaves -20.
// Spending stops at zero, refuses negative amounts, and lifts a balance that is already negative
// to 0.
TEST_F(GameDataWalletTest, AddingAndSpending) {
    const struct {
        const char* name;
        CurrencyType type;
        int balance;
        // True runs AddCurrency, false runs SpendCurrency.
        bool add;
        int amount;
        // Given to all three currencies, so a row need not say whose cap it means. For example 996
        // + 10 = 1006 is cut to 1000.
        int cap;
        int expected;
    } cases[] = {
        {"add below the cap", CurrencyType::Coin, 10, true, 50, 1000, 60},
        {"add to the cap - 10", CurrencyType::Coin, 990, true, 50, 1000, 1000},
        {"add to the cap - 4", CurrencyType::Coin, 996, true, 10, 1000, 1000},
        {"add a negative amount", CurrencyType::Coin, 10, true, -30, 1000, -20},
        {"add past the int range", CurrencyType::Diamond, kIntMax - 5, true, kIntMax, kIntMax, kIntMax},
        {"add below the int range", CurrencyType::Diamond, kIntMin + 5, true, kIntMin, kIntMax, kIntMin},
        {"spend more than the balance", CurrencyType::Diamond, 20, false, 30, kIntMax, 0},
        {"spend all", CurrencyType::Ruby, 30, false, 30, kIntMax, 0},
        {"spend part", CurrencyType::Ruby, 30, false, 12, kIntMax, 18},
        {"spend a negative amount is refused", CurrencyType::Ruby, 5, false, -30, kIntMax, 5},
        {"spend the lowest int is refused", CurrencyType::Ruby, 5, false, kIntMin, kIntMax, 5},
        {"spend from a negative balance", CurrencyType::Ruby, kIntMin, false, kIntMax, kIntMax, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = std::make_unique<GameSettings>();
        settings->maxCoin = settings->maxDiamond = settings->maxRuby = c.cap;
        GameSettings::Override(std::move(settings));
        // The 7 marks the balances a row does not touch; the loop at the end looks for it again.
        GameData::coin = GameData::diamond = GameData::ruby = 7;
        // The conditional yields the static itself and not a copy, so the assignment below sets
        // the real balance.
        int& balance = c.type == CurrencyType::Coin      ? GameData::coin
                       : c.type == CurrencyType::Diamond ? GameData::diamond
                                                         : GameData::ruby;
        balance = c.balance;
        if (c.add)
            GameData::AddCurrency(c.type, c.amount);
        else
            GameData::SpendCurrency(c.type, c.amount);
        EXPECT_EQ(GameData::GetCurrency(c.type), c.expected);
        // The balance under test is left out by address, since its value could happen to be 7 too.
        for (const int* other : {&GameData::coin, &GameData::diamond, &GameData::ruby})
            if (other != &balance) {
                EXPECT_EQ(*other, 7) << "another balance moved";
            }
    }
}

// Three different caps show up a mix-up between currencies, which the table above cannot, as it
// gives all three the same cap.
TEST_F(GameDataWalletTest, EachCurrencyHasItsOwnCap) {
    auto settings = std::make_unique<GameSettings>();
    settings->maxCoin = 100;
    settings->maxDiamond = 200;
    settings->maxRuby = 300;
    GameSettings::Override(std::move(settings));
    GameData::AddCurrency(CurrencyType::Coin, 1000);
    GameData::AddCurrency(CurrencyType::Diamond, 1000);
    GameData::AddCurrency(CurrencyType::Ruby, 1000);
    EXPECT_EQ(GameData::coin, 100);
    EXPECT_EQ(GameData::diamond, 200);
    EXPECT_EQ(GameData::ruby, 300);
}

// Values below 1000, negative ones included, stay plain digits. The unit is chosen before
// rounding, so 999999 becomes "1000k" and not "1m". Halves round up: 2500 gives "3k", where
// rounding to even would give "2k".
TEST(GameDataShortNumberText, Table) {
    const struct {
        int value;
        // True keeps at most two decimals and drops trailing zeros, so 1500 gives "1.5k" and 1000
        // gives "1k". The 1005 row needs care: 1.005 as a double lies just below the half, yet
        // "1.01k" is expected.
        bool withDecimals;
        std::string text;
    } cases[] = {
        {0, true, "0"},           {999, true, "999"},         {999, false, "999"},
        {-5000, true, "-5000"},   {-1, false, "-1"},          {1000, false, "1k"},
        {1000, true, "1k"},       {1500, true, "1.5k"},       {1500, false, "2k"},
        {2500, false, "3k"},      {2499, false, "2k"},        {1005, true, "1.01k"},
        {1234, true, "1.23k"},    {12345, true, "12.35k"},    {999999, true, "1000k"},
        {1000000, true, "1m"},    {1234567, true, "1.23m"},   {1234567, false, "1m"},
        {1500000, false, "2m"},   {999999999, true, "1000m"}, {1000000000, false, "1b"},
        {2000000000, true, "2b"}, {kIntMax, true, "2.15b"},   {kIntMin, true, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameData::ShortNumberText(c.value, c.withDecimals), c.text)
            << c.value << " " << c.withDecimals;
}

TEST(GameDataLinks, PagesAreHttpsAndTheAppIdIsNotAnAddress) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(GameData::FacebookPageLink().rfind("https://", 0), 0u);
    EXPECT_EQ(GameData::TwitterPageLink().rfind("https://", 0), 0u);
    EXPECT_FALSE(GameData::StoreAppId().empty());
    // An id without a slash cannot be a full web address.
    EXPECT_EQ(GameData::StoreAppId().find('/'), std::string::npos);
}

}  // namespace
}  // namespace game::testing
