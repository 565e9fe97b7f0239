// The balance, statistic and cooldown texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/key_value_store.h"
#include "game/data/game_data.h"
#include "game/ui/scene/scene.h"
#include "game/ui/widgets/cooldown_helper.h"
#include "game/ui/widgets/money_helper.h"
#include "game/ui/widgets/stat_helper.h"
#include "test_world.h"

namespace {

using game::CooldownHelper;
using game::CurrencyType;
using game::GameData;
using game::MoneyHelper;
using game::Scene;
using game::SceneEvent;
using game::StatHelper;

class TestScene : public engine::Behaviour<TestScene, Scene> {
  public:
    static constexpr std::string_view kTypeName = "TextHelpersTestScene";
    template <class V>
    void Fields(V&) {}
};

// A running menu scene with a controller; the wallet and statistics are put back afterwards.
class TextHelperTest : public testing_support::TestWorld {
  protected:
    TextHelperTest() { engine.scene().CreateObject("SceneController").AddComponent<TestScene>(); }
    ~TextHelperTest() override {
        GameData::coin = saved.coin;
        GameData::diamond = saved.diamond;
        GameData::ruby = saved.ruby;
        GameData::stats = saved.stats;
    }

    // A helper on an object that wakes only once its fields are set, as when loaded from a scene.
    template <class T>
    T& Make(auto setUp) {
        engine::GameObject& go = engine.scene().CreateObject(std::string(T::kTypeName));
        // Components added to an inactive object are not enabled yet. Without this the helper
        // would be enabled before setUp had given it a kind and a text to write to.
        go.SetActive(false);
        T& helper = go.AddComponent<T>();
        setUp(helper, go.AddComponent<engine::TextMesh>());
        go.SetActive(true);
        return helper;
    }

    // These initialisers copy the live values while the fixture is being built, before a test body
    // can change them, and the destructor writes them back.
    struct Saved {
        int coin = GameData::coin, diamond = GameData::diamond, ruby = GameData::ruby;
        std::vector<int> stats = GameData::stats;
    } saved;
};

TEST_F(TextHelperTest, MoneyHelperShowsItsBalanceAndFollowsItsEventWhileEnabled) {
    // Amounts from 1000 up are shortened: 1500 reads "1.5k" and 2000 reads "2k", while 999 further
    // down stays as it is.
    GameData::diamond = 1500;
    auto& money = Make<MoneyHelper>([](MoneyHelper& m, engine::TextMesh& text) {
        m.moneyType = CurrencyType::Diamond;
        m.moneyText = &text;
    });
    engine::TextMesh& text = *money.moneyText;
    EXPECT_EQ(text.text, "1.5k") << "written when enabled";

    GameData::diamond = 2000;
    // The balance is already 2000, so a helper that also listened to the coin event would show
    // "2k" here.
    Scene::TriggerEvent(SceneEvent::UpdateCoin);
    EXPECT_EQ(text.text, "1.5k") << "another currency's event";
    Scene::TriggerEvent(SceneEvent::UpdateDiamond);
    EXPECT_EQ(text.text, "2k");

    money.SetEnabled(false);
    GameData::diamond = 5000;
    Scene::TriggerEvent(SceneEvent::UpdateDiamond);
    EXPECT_EQ(text.text, "2k") << "not after it was disabled";

    // Enabling writes the balance at once, without an event, so the 5000 missed while disabled now
    // appears.
    money.SetEnabled(true);
    EXPECT_EQ(text.text, "5k");
    GameData::diamond = 999;
    Scene::TriggerEvent(SceneEvent::UpdateDiamond);
    EXPECT_EQ(text.text, "999") << "enabled again, it listens once more, and once";
}

TEST_F(TextHelperTest, MoneyHelperListensToTheEventOfItsKind) {
    // Three different balances make a helper that reads the wrong currency show the wrong digit.
    GameData::coin = 1;
    GameData::diamond = 2;
    GameData::ruby = 3;
    const struct {
        CurrencyType type;
        SceneEvent event;
        const char* shown;
    } cases[] = {
        {CurrencyType::Coin, SceneEvent::UpdateCoin, "1"},
        {CurrencyType::Diamond, SceneEvent::UpdateDiamond, "2"},
        {CurrencyType::Ruby, SceneEvent::UpdateRuby, "3"},
        {static_cast<CurrencyType>(3), SceneEvent::UpdateMoney, "0"},  // not a currency: no balance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto& money = Make<MoneyHelper>([&](MoneyHelper& m, engine::TextMesh& text) {
            m.moneyType = c.type;
            m.moneyText = &text;
        });
        EXPECT_EQ(money.moneyText->text, c.shown);
        // Emptying the text means the next check can pass only if the event wrote it again.
        money.moneyText->SetText("");
        Scene::TriggerEvent(c.event);
        EXPECT_EQ(money.moneyText->text, c.shown);
        // Switches this case's helper off so that it no longer follows events while the later
        // cases run.
        money.gameObject().SetActive(false);
    }
}

TEST_F(TextHelperTest, StatHelperWritesItsCounterOncePerEnabling) {
    // One zeroed counter per achievement type, so the index used on the next line is in range.
    GameData::stats.assign(engine::EnumCount<game::AchievementType>(), 0);
    GameData::stats[static_cast<size_t>(game::AchievementType::Fight)] = 1234;
    auto& stat = Make<StatHelper>([](StatHelper& s, engine::TextMesh& text) {
        s.statType = game::AchievementType::Fight;
        s.statText = &text;
    });
    EXPECT_EQ(stat.statText->text, "1.23k");
    GameData::stats[static_cast<size_t>(game::AchievementType::Fight)] = 7;
    // Frames pass with the counter changed to 7 and the text stays at "1.23k". Only the switch off
    // and on below makes it read the counter again.
    engine.RunFrames(2);
    EXPECT_EQ(stat.statText->text, "1.23k") << "it follows nothing";
    stat.SetEnabled(false);
    stat.SetEnabled(true);
    EXPECT_EQ(stat.statText->text, "7");
}

TEST_F(TextHelperTest, StatHelperOnAMissingCounterShowsZeroAndSaysSoOnce) {
    // With no counters at all, every index is out of range. Make enables the helper once and the
    // lines below enable it a second time, yet the message is logged once.
    GameData::stats.clear();
    engine::LogCapture log;
    auto& stat = Make<StatHelper>([](StatHelper& s, engine::TextMesh& text) {
        s.statType = game::AchievementType::UpgradeCharacter;
        s.statText = &text;
    });
    stat.SetEnabled(false);
    stat.SetEnabled(true);
    EXPECT_EQ(stat.statText->text, "0");
    EXPECT_EQ(log.Count("no statistic counter 5"), 1u);
}

TEST(CooldownHelperFormat, WholeHoursThenMinutesAndSecondsCutTowardsZero) {
    constexpr int64_t kSecond = engine::DateTime::kTicksPerSecond;
    // Days run on into the hours: 86400 + 7200 + 180 + 4 seconds is 26 hours, 3 minutes and 4
    // seconds. Hours have at least two digits and grow to three at 100. Part seconds are dropped,
    // so 4.9 gives 4, and a negative time shows as zero.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {4.9, "00:00:04"},
        {59, "00:00:59"},
        {3600 - 1, "00:59:59"},
        {86400 + 2 * 3600 + 3 * 60 + 4, "26:03:04"},
        {30 * 3600, "30:00:00"},
        {100 * 3600 + 1, "100:00:01"},
        {-12, "00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CooldownHelper::FormatTimeLeft(static_cast<int64_t>(c.seconds * kSecond)), c.text)
            << c.seconds;
}

// A cooldown text on the timer "Tournament", on a fake clock and an empty store.
class CooldownHelperTest : public testing_support::TestWorld {
  protected:
    CooldownHelperTest() {
        engine::KeyValueStore::Instance().Reset();
        engine::Clock::SetFake(kNow);
    }
    ~CooldownHelperTest() override {
        // The clock and the store are shared by the whole program, so the fake time and the timers
        // written here must not outlast the test.
        engine::Clock::SetInstance(nullptr);
        engine::KeyValueStore::Instance().Reset();
    }
    CooldownHelper& Make() {
        engine::GameObject& go = engine.scene().CreateObject("Cooldown");
        go.SetActive(false);
        CooldownHelper& helper = go.AddComponent<CooldownHelper>();
        helper.cooldownText = &go.AddComponent<engine::TextMesh>();
        helper.timeKey = "Tournament";
        helper.readyMessage = "READY";
        // Switching the object on makes the helper look up its timer, so the key and the other
        // fields have to be set before this.
        go.SetActive(true);
        return helper;
    }
    // A timer holds the moment at which it ends, not a length, so the seconds are added to the
    // fake clock's current time.
    static void SetTimer(double secondsFromNow) {
        GameData::SetTimer("Tournament", engine::Clock::Instance().Now().AddSeconds(secondsFromNow));
    }
    // The text is brought up to date during a frame, so one is run before reading it. The fake
    // clock moves only through AdvanceFake, and the frame takes nothing off the time left.
    std::string Shown(CooldownHelper& h) {
        engine.Frame(1.0f / 60);
        return h.cooldownText->text;
    }

    static inline const engine::DateTime kNow = engine::DateTime::FromParts(2024, 5, 15, 10, 30, 0);
};

TEST_F(CooldownHelperTest, ShowsTheTimeLeftThenTheReadyMessage) {
    SetTimer(86400 + 2 * 3600 + 3 * 60 + 4);
    CooldownHelper& h = Make();
    EXPECT_EQ(Shown(h), "26:03:04");
    // Taking off 184 seconds leaves 93600, which is exactly 26 hours. The next step takes off
    // those 26 hours, and zero left already counts as ready.
    engine::Clock::AdvanceFake(3 * 60 + 4);
    EXPECT_EQ(Shown(h), "26:00:00");
    engine::Clock::AdvanceFake(26 * 3600);
    EXPECT_EQ(Shown(h), "READY");
    engine::Clock::AdvanceFake(60);
    EXPECT_EQ(Shown(h), "READY") << "no time once it is ready";
}

TEST_F(CooldownHelperTest, ATimerNeverUsedIsMadeAtNowAndIsReadyAtOnce) {
    CooldownHelper& h = Make();
    // No frame has run yet, so the timer was created while the helper was being enabled. Its end
    // is the current time, which leaves nothing to wait for.
    EXPECT_TRUE(engine::KeyValueStore::Instance().HasKey("KVR_Timer_Tournament"));
    EXPECT_EQ(GameData::GetTimer("Tournament"), kNow);
    EXPECT_EQ(Shown(h), "READY");
}

TEST_F(CooldownHelperTest, FollowsATimerMovedOnWhileItShows) {
    SetTimer(10);
    CooldownHelper& h = Make();
    EXPECT_EQ(Shown(h), "00:00:10");
    // This puts the clock 10 seconds past the end of the timer.
    engine::Clock::AdvanceFake(20);
    EXPECT_EQ(Shown(h), "READY");
    // The mode starts the next cooldown while the text stays enabled.
    SetTimer(12);
    EXPECT_EQ(Shown(h), "00:00:12");
    // The 12-second timer is still running when this replaces it, so the text has to read the
    // timer afresh and not count down from a value it kept.
    SetTimer(2 * 3600);
    EXPECT_EQ(Shown(h), "02:00:00");
}

}  // namespace
