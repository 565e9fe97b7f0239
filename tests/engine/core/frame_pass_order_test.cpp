// A frame pass (FixedUpdate, Update, LateUpdate) visits the active objects in creation order and each
// one's components in order. A call that puts objects away, brings them back, disables or destroys
// components, or adds objects changes what the rest of the same pass visits exactly as a walk over
// every object of the scene, checking each as it is reached, would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"

namespace {

std::vector<std::string>& Visits() {
    static std::vector<std::string> log;
    return log;
}

class Visitor : public engine::Behaviour<Visitor> {
  public:
    static constexpr std::string_view kTypeName = "TestPassVisitor";
    template <class V>
    void Fields(V&) {}
    void FixedUpdate() override { Visit("F"); }
    void Update() override { Visit("U"); }
    void LateUpdate() override { Visit("L"); }

    std::string label;
    std::function<void()> onUpdate;  // run once, in the next Update

  private:
    void Visit(const char* phase) {
        Visits().push_back(label + phase);
        if (*phase == 'U' && onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

// Only an Update, so the object is in one pass's list only.
class UpdateOnly : public engine::Behaviour<UpdateOnly> {
  public:
    static constexpr std::string_view kTypeName = "TestPassUpdateOnly";
    template <class V>
    void Fields(V&) {}
    void Update() override { Visits().push_back(label + "U"); }
    std::string label;
};

// Four started objects a, b, c, d, each with two visitors (labelled "a1", "a2", ...).
struct Scene4 {
    engine::Engine engine;
    std::vector<engine::GameObject*> objects;
    std::vector<Visitor*> visitors;

    Scene4() {
        Visits().clear();
        for (const char* name : {"a", "b", "c", "d"}) {
            engine::GameObject& go = engine.scene().CreateObject(name);
            objects.push_back(&go);
            for (const char* n : {"1", "2"}) {
                auto& v = go.AddComponent<Visitor>();
                v.label = std::string(name) + n;
                visitors.push_back(&v);
            }
        }
        engine.Frame(0.0f);  // Start
        Visits().clear();
    }
    engine::GameObject& Object(char name) { return *objects[static_cast<size_t>(name - 'a')]; }
    Visitor& Of(const char* label) {
        return *visitors[static_cast<size_t>((label[0] - 'a') * 2 + (label[1] - '1'))];
    }
    // The Update pass of one frame with no fixed step.
    std::vector<std::string> UpdatePass() {
        Visits().clear();
        engine.Frame(0.0f);
        std::vector<std::string> updates;
        for (const std::string& v : Visits())
            if (v.back() == 'U') updates.push_back(v.substr(0, v.size() - 1));
        return updates;
    }
};

using Strings = std::vector<std::string>;

struct PassCase {
    const char* name;
    std::function<void(Scene4&)> before;  // between the starting frame and the measured one
    const char* actor;                    // the visitor whose Update acts
    std::function<void(Scene4&)> act;
    Strings thisFrame;
    Strings nextFrame;
};

TEST(FramePassOrderTest, ChangesMadeDuringAPassApplyFromTheNextVisit) {
    const Strings all = {"a1", "a2", "b1", "b2", "c1", "c2", "d1", "d2"};
    const std::vector<PassCase> cases = {
        {"a later object put away",
         nullptr,
         "b1",
         [](Scene4& s) { s.Object('c').SetActive(false); },
         {"a1", "a2", "b1", "b2", "d1", "d2"},
         {"a1", "a2", "b1", "b2", "d1", "d2"}},
        {"an earlier object put away",
         nullptr,
         "b1",
         [](Scene4& s) { s.Object('a').SetActive(false); },
         all,
         {"b1", "b2", "c1", "c2", "d1", "d2"}},
        {"a later object brought back", [](Scene4& s) { s.Object('c').SetActive(false); }, "b1",
         [](Scene4& s) { s.Object('c').SetActive(true); }, all, all},
        {"an earlier object brought back",
         [](Scene4& s) { s.Object('a').SetActive(false); },
         "b1",
         [](Scene4& s) { s.Object('a').SetActive(true); },
         {"b1", "b2", "c1", "c2", "d1", "d2"},
         all},
        {"a later object put away and brought back", nullptr, "b1",
         [](Scene4& s) {
             s.Object('c').SetActive(false);
             s.Object('c').SetActive(true);
         },
         all, all},
        {"its own object put away",
         nullptr,
         "b1",
         [](Scene4& s) { s.Object('b').SetActive(false); },
         {"a1", "a2", "b1", "c1", "c2", "d1", "d2"},
         {"a1", "a2", "c1", "c2", "d1", "d2"}},
        {"its own object put away and brought back", nullptr, "b1",
         [](Scene4& s) {
             s.Object('b').SetActive(false);
             s.Object('b').SetActive(true);
         },
         all, all},
        {"the object being walked and the next put away",
         nullptr,
         "b1",
         [](Scene4& s) {
             s.Object('b').SetActive(false);
             s.Object('c').SetActive(false);
         },
         {"a1", "a2", "b1", "d1", "d2"},
         {"a1", "a2", "d1", "d2"}},
        {"a later component disabled",
         nullptr,
         "b1",
         [](Scene4& s) { s.Of("c2").SetEnabled(false); },
         {"a1", "a2", "b1", "b2", "c1", "d1", "d2"},
         {"a1", "a2", "b1", "b2", "c1", "d1", "d2"}},
        {"the next component of its object destroyed",
         nullptr,
         "b1",
         [](Scene4& s) { s.Of("b2").Destroy(); },
         {"a1", "a2", "b1", "c1", "c2", "d1", "d2"},
         {"a1", "a2", "b1", "c1", "c2", "d1", "d2"}},
        {"a later object destroyed",
         nullptr,
         "b1",
         [](Scene4& s) { s.Object('d').Destroy(); },
         {"a1", "a2", "b1", "b2", "c1", "c2"},
         {"a1", "a2", "b1", "b2", "c1", "c2"}},
        {"a later object moved under an earlier one", nullptr, "b1",
         [](Scene4& s) { s.Object('d').transform().SetParent(&s.Object('a').transform()); }, all, all},
        {"a later object moved under an inactive one",
         [](Scene4& s) { s.Object('a').SetActive(false); },
         "b1",
         [](Scene4& s) { s.Object('d').transform().SetParent(&s.Object('a').transform()); },
         {"b1", "b2", "c1", "c2"},
         {"b1", "b2", "c1", "c2"}},
        {"an object made",
         nullptr,
         "b1",
         [](Scene4& s) {
             auto& v = s.engine.scene().CreateObject("e").AddComponent<Visitor>();
             v.label = "e1";
         },
         all,
         {"a1", "a2", "b1", "b2", "c1", "c2", "d1", "d2", "e1"}},
        {"a component added to a later object",
         nullptr,
         "b1",
         [](Scene4& s) { s.Object('c').AddComponent<Visitor>().label = "c3"; },
         all,
         {"a1", "a2", "b1", "b2", "c1", "c2", "c3", "d1", "d2"}},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene4 s;
        if (c.before) c.before(s);
        s.Of(c.actor).onUpdate = [&] { c.act(s); };
        EXPECT_EQ(s.UpdatePass(), c.thisFrame);
        EXPECT_EQ(s.UpdatePass(), c.nextFrame);
    }
}

TEST(FramePassOrderTest, EachPassVisitsOnlyTheObjectsWithItsCallInCreationOrder) {
    engine::Engine engine;
    Visits().clear();
    auto& first = engine.scene().CreateObject("first");
    first.AddComponent<UpdateOnly>().label = "first";
    auto& second = engine.scene().CreateObject("second");
    second.AddComponent<Visitor>().label = "second";
    // Gaining a call later puts the object into that pass in its creation place, ahead of "second".
    auto& third = engine.scene().CreateObject("third", &first.transform());
    third.AddComponent<UpdateOnly>().label = "third";
    first.AddComponent<Visitor>().label = "first+";
    engine.RunFixedSteps(1);
    EXPECT_EQ(Visits(), (Strings{"first+F", "secondF", "firstU", "first+U", "secondU", "thirdU", "first+L",
                                 "secondL"}));
    // A parent put away takes its child out of every pass; brought back, both return to their places.
    first.SetActive(false);
    Visits().clear();
    engine.RunFixedSteps(1);
    EXPECT_EQ(Visits(), (Strings{"secondF", "secondU", "secondL"}));
    first.SetActive(true);
    Visits().clear();
    engine.RunFixedSteps(1);
    EXPECT_EQ(Visits(), (Strings{"first+F", "secondF", "firstU", "first+U", "secondU", "thirdU", "first+L",
                                 "secondL"}));
    // Destroyed objects leave the passes for good, and the others keep their order.
    first.Destroy();
    engine.RunFixedSteps(1);
    Visits().clear();
    engine.RunFixedSteps(1);
    EXPECT_EQ(Visits(), (Strings{"secondF", "secondU", "secondL"}));
}

// Components that take different calls, where one that goes moves the later ones up: each keeps its own
// calls, in order, from the next frame on.
TEST(FramePassOrderTest, ComponentsMovedUpByOneThatWentKeepTheirCalls) {
    engine::Engine engine;
    Visits().clear();
    engine::GameObject& go = engine.scene().CreateObject("go");
    auto& gone = go.AddComponent<UpdateOnly>();
    gone.label = "gone";
    go.AddComponent<Visitor>().label = "v";
    go.AddComponent<UpdateOnly>().label = "u";
    go.AddComponent<Visitor>().label = "w";
    engine.RunFixedSteps(1);
    EXPECT_EQ(Visits(), (Strings{"vF", "wF", "goneU", "vU", "uU", "wU", "vL", "wL"}));
    gone.Destroy();
    engine.RunFixedSteps(1);  // it goes at the end of this frame
    Visits().clear();
    engine.RunFixedSteps(1);
    EXPECT_EQ(Visits(), (Strings{"vF", "wF", "vU", "uU", "wU", "vL", "wL"}));
    // One added later takes its calls after them.
    go.AddComponent<UpdateOnly>().label = "x";
    engine.RunFixedSteps(1);  // its Start
    Visits().clear();
    engine.RunFixedSteps(1);
    EXPECT_EQ(Visits(), (Strings{"vF", "wF", "vU", "uU", "wU", "xU", "vL", "wL"}));
}

// An object with more components than a frame pass keeps track of one by one: every one is called, in order.
TEST(FramePassOrderTest, AnObjectWithManyComponentsHasThemAllCalled) {
    engine::Engine engine;
    Visits().clear();
    engine::GameObject& go = engine.scene().CreateObject("go");
    constexpr int kComponents = 70;
    Strings expected;
    for (int i = 0; i < kComponents; ++i) {
        const std::string label = std::to_string(i);
        if (i % 2) {
            go.AddComponent<Visitor>().label = label;
        } else {
            go.AddComponent<UpdateOnly>().label = label;
        }
        expected.push_back(label + "U");
    }
    engine.Frame(0.0f);  // Start
    Visits().clear();
    engine.Frame(0.0f);
    EXPECT_EQ(Visits().size(), expected.size() + kComponents / 2);  // the visitors' LateUpdate too
    Strings updates;
    for (const std::string& v : Visits())
        if (v.back() == 'U') updates.push_back(v);
    EXPECT_EQ(updates, expected);
}

}  // namespace
