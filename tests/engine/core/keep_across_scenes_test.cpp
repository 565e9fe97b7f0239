/*
 * Builds a small scene tree, marks its root to be kept, changes scenes and checks what lives on.
 * The fixture's Build makes the kept tree and a plain object, plays a few frames so that starts
 * are over, and clears the hook log, so whatever a test finds there happened later. Loads come in
 * two forms: LoadSceneNow acts inside the call, LoadScene at the end of the next frame. Tests
 * watch objects through Ref handles, which test false once their object has ended, and watch
 * running behaviour through a frame counter and a tick count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "recorder.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Ref;
using testing_support::HookLog;
using testing_support::Recorder;

// Counts frames in a routine, so a test sees whether the routine survived.
class FrameCounter : public engine::Behaviour<FrameCounter> {
  public:
    static constexpr std::string_view kTypeName = "KeepAcrossScenesFrameCounter";
    template <class V>
    void Fields(V&) {}
    void Start() override { StartRoutine(Count()); }
    // Runs up to its first wait inside StartRoutine and then once a frame, so frames rises by one
    // per frame for as long as the routine lives. It has no end of its own: a routine that was
    // restarted or dropped would show in the count.
    engine::Routine Count() {
        for (;;) {
            ++frames;
            co_await engine::NextFrame();
        }
    }
    int frames = 0;
};

class KeepAcrossScenesTest : public ::testing::Test {
  protected:
    // The hook log is reached through a free function and outlives the fixture, unlike the engine,
    // which is new for each test. Without this, lines from an earlier test would mix in.
    void SetUp() override { HookLog().clear(); }

    // A kept root "Music" with a child, a frame counter and a repeating delayed call; a plain "Level".
    void Build() {
        GameObject& music = engine.scene().CreateObject("Music");
        Recorder& root = music.AddComponent<Recorder>();
        root.label = "music";
        root.count = 7;
        root.InvokeRepeating("Tick", 0.1f, 0.1f);
        counter = &music.AddComponent<FrameCounter>();
        GameObject& child = engine.scene().CreateObject("Track", &music.transform());
        child.AddComponent<Recorder>().label = "track";
        GameObject& level = engine.scene().CreateObject("Level");
        level.AddComponent<Recorder>().label = "level";
        engine.scene().KeepAcrossScenes(music);
        kept = &music;
        track = &child;
        plain = &level;
        // Three frames are 0.06 s: enough for the starts and the counter's routine to run, but
        // short of the 0.1 s delay of the repeating call. Clearing the log afterwards drops the
        // hooks of the build itself.
        engine.RunFrames(3, 0.02f);
        HookLog().clear();
    }
    // Matches a whole line, label included, so "level.OnDestroy" is not found by a part of it.
    bool Logged(const std::string& line) const {
        return std::find(HookLog().begin(), HookLog().end(), line) != HookLog().end();
    }

    Engine engine;
    // Plain pointers, good only while their object lives. After a load, tests ask a Ref taken
    // beforehand whether the object is still there.
    GameObject* kept = nullptr;
    GameObject* track = nullptr;
    GameObject* plain = nullptr;
    FrameCounter* counter = nullptr;
};

TEST_F(KeepAcrossScenesTest, AKeptTreeSurvivesTwoLoadsRunningOnWhileTheRestEnds) {
    Build();
    Ref<GameObject> keptRef(kept), trackRef(track), plainRef(plain);
    const int framesBefore = counter->frames;
    const int ticksBefore = kept->GetComponent<Recorder>()->ticks;

    ASSERT_TRUE(engine.LoadSceneNow("Empty"));
    EXPECT_FALSE(plainRef);
    EXPECT_TRUE(Logged("level.OnDestroy"));
    engine.RunFrames(10, 0.02f);
    // The second load starts from a scene the tree was itself carried into, so this also proves
    // that the keep mark moves along with the root.
    ASSERT_TRUE(engine.LoadScene("Empty"));  // the deferred load, at the end of the frame
    engine.RunFrames(10, 0.02f);

    ASSERT_TRUE(keptRef);
    ASSERT_TRUE(trackRef);
    EXPECT_EQ(kept->scene(), &engine.scene());
    EXPECT_EQ(track->scene(), &engine.scene());
    EXPECT_EQ(engine.scene().Find("Music"), kept);
    EXPECT_EQ(engine.scene().Find("Track"), track);
    EXPECT_EQ(track->transform().parent(), &kept->transform());
    EXPECT_EQ(kept->GetComponent<Recorder>()->count, 7);
    EXPECT_TRUE(engine.scene().IsKeptAcrossScenes(*kept));
    // Neither hooks nor restarts for the kept tree: it simply ran on (its delayed call logs "Tick").
    for (const std::string& line : HookLog()) {
        if (line == "music.Tick") continue;
        // rfind with position 0 can match only at the start of the line, so a result of 0 means
        // the line begins with that label.
        EXPECT_NE(line.rfind("music.", 0), 0u) << line;
        EXPECT_NE(line.rfind("track.", 0), 0u) << line;
    }
    // Two runs of ten frames follow the build, with one count a frame.
    EXPECT_GE(counter->frames, framesBefore + 20);                      // its routine kept counting
    // Twenty frames of 0.02 s are 0.4 s, about four ticks at 0.1 s apart. Asking for three leaves
    // room for rounding.
    EXPECT_GT(kept->GetComponent<Recorder>()->ticks, ticksBefore + 2);  // its delayed call kept repeating
}

TEST_F(KeepAcrossScenesTest, AKeptObjectCanStillBeDestroyed) {
    Build();
    ASSERT_TRUE(engine.LoadSceneNow("Empty"));
    Ref<GameObject> keptRef(kept);
    kept->Destroy();
    engine.RunFrames(1, 0.02f);
    EXPECT_FALSE(keptRef);
    EXPECT_TRUE(Logged("music.OnDestroy"));
    EXPECT_TRUE(Logged("track.OnDestroy"));
    // The load ended "Level", and "Track" went with its parent, so nothing remains. The counter's
    // endless routine can only have ended with its owner.
    EXPECT_EQ(engine.scene().ObjectCount(), 0u);
    EXPECT_EQ(engine.routines().Count(), 0u);
    ASSERT_TRUE(engine.LoadSceneNow("Empty"));  // nothing left to carry
    EXPECT_EQ(engine.scene().ObjectCount(), 0u);
}

TEST_F(KeepAcrossScenesTest, ADestroyRequestedBeforeTheLoadIsStillCarriedOut) {
    Build();
    Ref<GameObject> keptRef(kept), trackRef(track);
    // The request is still pending when the load comes. The load must carry it over with the tree,
    // so that the next frame's end removes the child and leaves its parent alone.
    track->Destroy();
    ASSERT_TRUE(engine.LoadSceneNow("Empty"));  // in the middle of the frame, before its end
    EXPECT_TRUE(keptRef);
    engine.RunFrames(1, 0.02f);
    EXPECT_FALSE(trackRef);
    EXPECT_TRUE(kept->transform().children().empty());

    // A kept root that is destroying is not carried at all.
    kept->Destroy();
    ASSERT_TRUE(engine.LoadSceneNow("Empty"));
    EXPECT_FALSE(keptRef);
}

TEST_F(KeepAcrossScenesTest, OnlyRootsCanBeKept) {
    GameObject& parent = engine.scene().CreateObject("Parent");
    GameObject& child = engine.scene().CreateObject("Child", &parent.transform());
    Ref<GameObject> childRef(child);
    // Must exist before the call below, since it holds what is logged during its own life.
    engine::LogCapture log;
    engine.scene().KeepAcrossScenes(child);
    EXPECT_TRUE(log.Contains("not a root object"));
    EXPECT_FALSE(engine.scene().IsKeptAcrossScenes(child));
    ASSERT_TRUE(engine.LoadSceneNow("Empty"));
    EXPECT_FALSE(childRef);
}

TEST_F(KeepAcrossScenesTest, AnObjectNotYetStartedStartsInTheNextScene) {
    GameObject& helper = engine.scene().CreateObject("Helper");
    // No frame runs before the load, so Start is still owed when the object moves. A count of
    // exactly one rules out both a lost start and a second one from keeping the object twice.
    auto& r = helper.AddComponent<Recorder>();
    r.label = "helper";
    engine.scene().KeepAcrossScenes(helper);
    engine.scene().KeepAcrossScenes(helper);  // twice is the same as once
    ASSERT_TRUE(engine.LoadSceneNow("Empty"));
    engine.RunFrames(1, 0.02f);
    EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "helper.Start"), 1);
    EXPECT_EQ(engine.scene().ObjectCount(), 1u);
}

}  // namespace
