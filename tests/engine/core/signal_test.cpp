#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "test_world.h"

namespace {

class Listener : public engine::Behaviour<Listener> {
  public:
    static constexpr std::string_view kTypeName = "SignalListenerTest";
    template <class V>
    void Fields(V&) {}
};

struct SignalTest : testing_support::TestWorld {
    engine::Signal<int> signal;
    std::vector<std::string> calls;

    // A handler that logs its name and the value it was given.
    std::function<void(int)> Logs(std::string name) {
        return [this, name](int v) { calls.push_back(name + std::to_string(v)); };
    }
    Listener& MakeListener(const char* name) {
        return engine.scene().CreateObject(name).AddComponent<Listener>();
    }
};

TEST_F(SignalTest, DeliversToEveryHandlerInSubscriptionOrder) {
    signal.Subscribe(Logs("a"));
    signal.Subscribe(MakeListener("L"), Logs("b"));
    signal.Subscribe(Logs("c"));
    signal.Emit(7);
    signal.Emit(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7", "a8", "b8", "c8"}));
    EXPECT_EQ(signal.Count(), 3u);
}

TEST_F(SignalTest, DuplicateSubscriptionRunsTwiceAndEachIdRemovesOnlyItself) {
    auto handler = Logs("h");
    int first = signal.Subscribe(handler);
    int second = signal.Subscribe(handler);
    EXPECT_NE(first, second);
    signal.Emit(1);
    signal.Unsubscribe(first);
    signal.Emit(2);
    signal.Unsubscribe(first);  // a second removal of the same id is ignored
    signal.Unsubscribe(0);
    signal.Emit(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"h1", "h1", "h2", "h3"}));
    EXPECT_EQ(signal.Count(), 1u);
    signal.Unsubscribe(second);
    EXPECT_EQ(signal.Count(), 0u);
}

// Handler "a" unsubscribes someone during the first emit; the second emit shows what stayed.
TEST_F(SignalTest, UnsubscribingDuringDeliverySkipsWhatHasNotRunYet) {
    struct Case {
        const char* name;
        char target;  // whose id "a" removes: a (itself), b (earlier), c (later), or * (clears all)
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"itself", 'a', {"b1", "a1", "c1", "b2", "c2"}},
        {"an earlier one", 'b', {"b1", "a1", "c1", "a2", "c2"}},
        {"a later one", 'c', {"b1", "a1", "b2", "a2"}},
        {"everyone", '*', {"b1", "a1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Signal<int> s;
        calls.clear();
        int ids[3] = {};
        ids[1] = s.Subscribe(Logs("b"));
        ids[0] = s.Subscribe([&](int v) {
            calls.push_back("a" + std::to_string(v));
            if (v != 1) return;
            if (c.target == '*')
                s.Clear();
            else
                s.Unsubscribe(ids[c.target - 'a']);
        });
        ids[2] = s.Subscribe(Logs("c"));
        s.Emit(1);
        s.Emit(2);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(s.Count(), c.target == '*' ? 0u : 2u);
    }
}

TEST_F(SignalTest, HandlerSubscribedDuringDeliveryFirstRunsOnTheNextEmit) {
    signal.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // Enough new handlers to make the list grow under the running one.
        if (v == 1)
            for (int i = 0; i < 64; ++i) signal.Subscribe(i == 0 ? Logs("new") : [](int) {});
    });
    signal.Subscribe(Logs("b"));
    signal.Emit(1);
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "b2", "new2"}));
    EXPECT_EQ(signal.Count(), 66u);
}

// The first handler changes the second one's owner; the second is skipped from then on in that delivery.
TEST_F(SignalTest, HandlerWhoseOwnerGoesAwayDuringDeliveryIsSkipped) {
    struct Case {
        const char* name;
        std::function<void(Listener&)> loseOwner;
        std::function<void(Listener&)> restoreOwner;  // empty: the owner is gone for good
    };
    const Case cases[] = {
        {"owner destroyed", [](Listener& l) { l.Destroy(); }, {}},
        {"owner's object destroyed", [](Listener& l) { l.gameObject().Destroy(); }, {}},
        {"owner disabled", [](Listener& l) { l.SetEnabled(false); }, [](Listener& l) { l.SetEnabled(true); }},
        {"owner's object deactivated", [](Listener& l) { l.gameObject().SetActive(false); },
         [](Listener& l) { l.gameObject().SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Signal<int> s;
        calls.clear();
        Listener& owner = MakeListener("Owner");
        engine::Ref<Listener> ownerRef(owner);
        s.Subscribe([&](int v) {
            calls.push_back("a" + std::to_string(v));
            if (v == 1) c.loseOwner(owner);
        });
        s.Subscribe(owner, Logs("owned"));
        s.Subscribe(Logs("c"));
        s.Emit(1);
        engine.Frame(0.02f);  // destroys land at the end of the frame
        s.Emit(2);
        if (c.restoreOwner) {
            EXPECT_EQ(s.Count(), 3u) << "a disabled owner keeps its subscription";
            c.restoreOwner(*ownerRef);
            s.Emit(3);
            EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1", "a2", "c2", "a3", "owned3", "c3"}));
            ownerRef->gameObject().Destroy();
        } else {
            EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1", "a2", "c2"}));
            EXPECT_EQ(s.Count(), 2u) << "a destroyed owner's subscription is dropped";
        }
        engine.Frame(0.02f);
    }
}

TEST_F(SignalTest, NestedEmitIsADeliveryOfItsOwnAndTheOuterOneCarriesOn) {
    int bId = 0;
    signal.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        if (v != 1) return;
        signal.Subscribe(Logs("new"));  // subscribed before the inner emit: the inner one sees it
        signal.Emit(10);
    });
    bId = signal.Subscribe([&](int v) {
        calls.push_back("b" + std::to_string(v));
        if (v == 10) signal.Unsubscribe(bId);  // removed inside the inner delivery: the outer skips it
    });
    signal.Subscribe(Logs("c"));
    signal.Emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a10", "b10", "c10", "new10", "c1"}));
    calls.clear();
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "c2", "new2"}));
}

}  // namespace
