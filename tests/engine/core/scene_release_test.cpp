// A replaced scene's objects end at the change and are freed over the frames after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "recorder.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Ref;
using engine::ReleaseQueue;

// Counts what happens to every probe: made and not yet freed, ended, and called after it ended.
struct ProbeCounts {
    int alive = 0;
    int ended = 0;  // OnDisable and OnDestroy both ran
    int callsAfterEnd = 0;
    int updates = 0;
};
ProbeCounts& Counts() {
    static ProbeCounts counts;
    return counts;
}

// Runs every frame call, a repeating delayed call and a routine, and counts when any of them reaches it
// after its end.
class Probe : public engine::Behaviour<Probe> {
  public:
    static constexpr std::string_view kTypeName = "SceneReleaseProbe";
    template <class V>
    void Fields(V&) {}
    static void Methods(engine::MethodTable<Probe>& m) { m.Add<&Probe::Tick>("Tick"); }

    Probe() { ++Counts().alive; }
    ~Probe() override { --Counts().alive; }

    void Start() override {
        InvokeRepeating("Tick", 0.01f, 0.01f);
        StartRoutine(EveryFrame());
    }
    void Update() override { Called(); }
    void LateUpdate() override { Called(); }
    void FixedUpdate() override { Called(); }
    void OnDisable() override { disabled_ = true; }
    void OnDestroy() override {
        if (disabled_) ++Counts().ended;
        ended_ = true;
    }
    void Tick() { Called(); }

  private:
    engine::Routine EveryFrame() {
        for (;;) {
            Called();
            co_await engine::NextFrame();
        }
    }
    void Called() {
        ++Counts().updates;
        if (ended_) ++Counts().callsAfterEnd;
    }
    bool disabled_ = false, ended_ = false;
};

// End calls of the kinds a type may take them: its own, its base's, only one of the two, none.
class EndingBase : public engine::Component {
  public:
    std::string label;
    void OnDisable() override { testing_support::HookLog().push_back(label + ".OnDisable"); }
    void OnDestroy() override { testing_support::HookLog().push_back(label + ".OnDestroy"); }
};
class EndsThroughItsBase : public engine::Behaviour<EndsThroughItsBase, EndingBase> {
  public:
    static constexpr std::string_view kTypeName = "EndsThroughItsBase";
    template <class V>
    void Fields(V&) {}
};
class EndsOnlyOnDestroy : public engine::Behaviour<EndsOnlyOnDestroy> {
  public:
    static constexpr std::string_view kTypeName = "EndsOnlyOnDestroy";
    template <class V>
    void Fields(V&) {}
    std::string label;
    void OnDestroy() override { testing_support::HookLog().push_back(label + ".OnDestroy"); }
};
class TakesNoEndCall : public engine::Behaviour<TakesNoEndCall> {
  public:
    static constexpr std::string_view kTypeName = "TakesNoEndCall";
    template <class V>
    void Fields(V&) {}
};
// A type of its own's subclass with no registered type of its own, which overrides the end calls.
class RecorderSubclass : public testing_support::Recorder {
  public:
    void OnDisable() override { Log("SubclassOnDisable"); }
};

class SceneReleaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Counts() = {};
        testing_support::HookLog().clear();
    }

    // `count` probes in the running scene, in trees of a root and four children, then played for `frames`.
    void Populate(Engine& on, int count, const std::string& prefix, int frames = 3) {
        GameObject* root = nullptr;
        for (int i = 0; i < count; ++i) {
            GameObject& o = on.scene().CreateObject(prefix + std::to_string(i),
                                                    i % 5 && root ? &root->transform() : nullptr);
            if (i % 5 == 0) root = &o;
            o.AddComponent<Probe>();
        }
        on.RunFrames(frames, 0.02f);
    }
    // Frames until every probe but `staying` ones is freed (at most `most`).
    int FramesUntilFreed(int most, int staying = 0) {
        int frames = 0;
        while (Counts().alive > staying && frames < most) {
            engine.RunFrames(1, 0.02f);
            ++frames;
        }
        return frames;
    }

    Engine engine;
};

constexpr int kPiece = static_cast<int>(ReleaseQueue::kObjectsPerFrame);

TEST_F(SceneReleaseTest, TheOldSceneEndsAtTheChangeIsOutOfReachAndIsFreedAPieceAFrame) {
    const int count = 2 * kPiece + 7;  // three pieces, the last a short one
    Populate(engine, count, "Old");
    GameObject& music = engine.scene().CreateObject("Music");
    Probe& keptProbe = music.AddComponent<Probe>();
    engine.scene().KeepAcrossScenes(music);
    engine.RunFrames(1, 0.02f);
    GameObject* old = engine.scene().Find("Old6");
    ASSERT_NE(old, nullptr);
    Ref<GameObject> oldObject(old);
    Ref<Probe> oldProbe(old->GetComponent<Probe>());
    Ref<engine::Transform> oldTransform(&old->transform());
    Ref<GameObject> keptObject(music);

    ASSERT_TRUE(engine.LoadSceneNow("Empty"));
    EXPECT_EQ(Counts().ended, count) << "every end hook ran at the change";
    EXPECT_FALSE(oldObject);
    EXPECT_FALSE(oldProbe);
    EXPECT_FALSE(oldTransform);
    EXPECT_EQ(engine.scene().Find("Old6", true), nullptr);
    EXPECT_EQ(engine.scene().ObjectCount(), 1u) << "only the kept object";
    EXPECT_EQ(Counts().alive, count + 1) << "nothing freed in the frame of the change";
    EXPECT_EQ(engine.released().pending(), static_cast<size_t>(count));

    const int updatesBefore = Counts().updates;
    engine.RunFrames(1, 0.02f);
    EXPECT_EQ(Counts().alive, count + 1 - kPiece) << "one piece a frame";
    EXPECT_EQ(FramesUntilFreed(10, 1) + 1, 3);
    EXPECT_EQ(Counts().alive, 1);
    EXPECT_EQ(engine.released().pending(), 0u);
    EXPECT_EQ(Counts().callsAfterEnd, 0) << "no frame call, delayed call or routine reached an ended probe";
    EXPECT_GT(Counts().updates, updatesBefore) << "the kept probe ran on";
    ASSERT_TRUE(keptObject);
    EXPECT_EQ(keptObject->GetComponent<Probe>(), &keptProbe);
}

TEST_F(SceneReleaseTest, AChangeWhileAReleaseIsPendingFreesBothScenesWithinTheirPieces) {
    const int first = kPiece + 100, second = kPiece + 50;
    Populate(engine, first, "A");
    ASSERT_TRUE(engine.LoadScene("Empty"));  // at the end of a frame, as the game changes scenes
    engine.RunFrames(1, 0.02f);
    Populate(engine, second, "B", 1);  // its frame frees the first piece of the first scene
    EXPECT_EQ(Counts().alive, first + second - kPiece);
    GameObject* b = engine.scene().Find("B3");
    ASSERT_NE(b, nullptr);
    Ref<GameObject> bObject(b);

    ASSERT_TRUE(engine.LoadSceneNow("Empty"));
    EXPECT_FALSE(bObject);
    EXPECT_EQ(Counts().ended, first + second);
    const int pending = first + second - kPiece;
    EXPECT_EQ(static_cast<int>(engine.released().pending()), pending);
    EXPECT_EQ(FramesUntilFreed(20), (pending + kPiece - 1) / kPiece);
    EXPECT_EQ(Counts().alive, 0);
    EXPECT_EQ(Counts().callsAfterEnd, 0);
}

TEST_F(SceneReleaseTest, AnEngineShutDownWithAReleasePendingFreesEverything) {
    {
        Engine local;
        Populate(local, kPiece + 10, "Old");
        ASSERT_TRUE(local.LoadSceneNow("Empty"));
        Populate(local, 20, "New", 0);
        ASSERT_GT(local.released().pending(), 0u);
        EXPECT_EQ(Counts().ended, kPiece + 10);
    }
    EXPECT_EQ(Counts().alive, 0);
    EXPECT_EQ(Counts().ended, kPiece + 30) << "the last scene ended with the engine";
    EXPECT_EQ(Counts().callsAfterEnd, 0);
}

TEST_F(SceneReleaseTest, AnObjectPutAwayTwiceIsDisabledOnceAndAtTheChangeOnlyDestroyed) {
    // Each object holds a component of one kind, then one that takes no end call.
    struct Kind {
        const char* name;
        std::vector<std::string> atDeactivation;
    };
    const std::vector<Kind> kinds = {
        {"own", {"own.OnDisable"}},
        {"base", {"base.OnDisable"}},
        {"destroyOnly", {}},
        {"subclass", {"subclass.SubclassOnDisable"}},
    };
    std::vector<GameObject*> objects;
    for (const Kind& kind : kinds) {
        GameObject& o = engine.scene().CreateObject(kind.name);
        const std::string label = kind.name;
        if (label == "own") o.AddComponent<testing_support::Recorder>().label = label;
        if (label == "base") o.AddComponent<EndsThroughItsBase>().label = label;
        if (label == "destroyOnly") o.AddComponent<EndsOnlyOnDestroy>().label = label;
        if (label == "subclass") o.AddComponent<RecorderSubclass>().label = label;
        o.AddComponent<TakesNoEndCall>();
        objects.push_back(&o);
    }
    engine.RunFrames(1, 0.02f);
    for (size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].name);
        testing_support::HookLog().clear();
        objects[i]->SetActive(false);
        objects[i]->SetActive(false);  // already inactive: nothing runs again
        EXPECT_EQ(testing_support::HookLog(), kinds[i].atDeactivation);
    }
    testing_support::HookLog().clear();

    ASSERT_TRUE(engine.LoadSceneNow("Empty"));
    EXPECT_EQ(testing_support::HookLog(),
              (std::vector<std::string>{"own.OnDestroy", "base.OnDestroy", "destroyOnly.OnDestroy",
                                        "subclass.OnDestroy"}))
        << "inactive objects get no second OnDisable";
}

TEST_F(SceneReleaseTest, AnActiveSceneEndsEveryComponentThatTakesAnEndCallAndNoOtherInObjectOrder) {
    GameObject& a = engine.scene().CreateObject("a");
    a.AddComponent<TakesNoEndCall>();
    a.AddComponent<EndsThroughItsBase>().label = "a.base";
    GameObject& b = engine.scene().CreateObject("b", &a.transform());
    b.AddComponent<EndsOnlyOnDestroy>().label = "b.destroyOnly";
    b.AddComponent<RecorderSubclass>().label = "b.subclass";
    engine.RunFrames(1, 0.02f);
    testing_support::HookLog().clear();

    ASSERT_TRUE(engine.LoadSceneNow("Empty"));
    EXPECT_EQ(testing_support::HookLog(),
              (std::vector<std::string>{"a.base.OnDisable", "a.base.OnDestroy", "b.destroyOnly.OnDestroy",
                                        "b.subclass.SubclassOnDisable", "b.subclass.OnDestroy"}));
}

TEST_F(SceneReleaseTest, SlotsGivenBackAtTheChangeAndHandedOutAgainOutliveTheOldObjectsFreeing) {
    Populate(engine, kPiece + 20, "Old");
    const size_t liveBefore = engine::handles::LiveCount();
    ASSERT_TRUE(engine.LoadSceneNow("Empty"));
    // The new scene's objects take the slots the old ones gave back, before those are freed.
    std::vector<Ref<Probe>> fresh;
    for (int i = 0; i < 40; ++i)
        fresh.emplace_back(&engine.scene().CreateObject("New" + std::to_string(i)).AddComponent<Probe>());
    FramesUntilFreed(10, 40);
    EXPECT_EQ(engine.released().pending(), 0u);
    for (const Ref<Probe>& probe : fresh) EXPECT_TRUE(probe) << "a new object's slot was given back again";
    // An object, its transform and its probe each hold a slot.
    EXPECT_EQ(engine::handles::LiveCount(), liveBefore - 3 * (kPiece + 20) + 3 * 40);
}

}  // namespace
