/*
 * Checks how the pool makes, hands out, takes back, destroys and counts copies of a template, and
 * when it builds its startup pools. Most tests share a fixture whose template carries a recorder,
 * and the recorder's hooks go to one shared log that a test clears just before the part it
 * measures. Registering a template with CreatePool before spawning decides what follows: its
 * copies are tracked and reused, while an unregistered template gives plain clones that are
 * destroyed on recycle. Destroyed objects go at the end of a frame, so tests that look for a lost
 * object run one first.
 */
#include "game/pool/pool.h"

#include <gtest/gtest.h>

#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "recorder.h"
#include "test_world.h"

using engine::GameObject;
using engine::Ref;
using game::Pool;
using testing_support::HookLog;
using testing_support::Recorder;

namespace {

struct PoolTest : testing_support::TestWorld {
    // Initialised after the base world, whose engine MakeTemplate needs to create the object in
    // the scene.
    GameObject& original = MakeTemplate();
    GameObject& MakeTemplate() {
        auto& t = engine.scene().CreateObject("Arrow");
        t.AddComponent<Recorder>().label = "arrow";
        return t;
    }
    // No parent and no rotation; x alone tells the spawns of a test apart.
    GameObject* SpawnAt(GameObject* t, float x) { return Pool::Spawn(t, nullptr, {x, 0, 0}, 0); }
};

TEST_F(PoolTest, CreatePoolMakesInactiveCopiesOnceAndKeepsTheTemplateActive) {
    Pool::CreatePool(&original, 3);
    // The template is already registered, so this call adds nothing: the count stays 3 and does
    // not become 10 or 13.
    Pool::CreatePool(&original, 10);
    EXPECT_TRUE(original.activeSelf());
    EXPECT_EQ(Pool::CountPooled(&original), 3);
    for (engine::Transform* child : Pool::Instance().transform().children())
        EXPECT_FALSE(child->gameObject().activeSelf());
    // Idle copies hang under the pool's own object, so its child count shows that no extra copy
    // was made.
    EXPECT_EQ(Pool::Instance().transform().childCount(), 3);
}

TEST_F(PoolTest, ReuseIsFirstInFirstOut) {
    Pool::CreatePool(&original, 0);
    GameObject* a = SpawnAt(&original, 1);
    GameObject* b = SpawnAt(&original, 2);
    Pool::Recycle(a);
    Pool::Recycle(b);
    // a was recycled first and so comes out first; a last-in, first-out pool would give b here.
    EXPECT_EQ(SpawnAt(&original, 3), a);
    EXPECT_EQ(SpawnAt(&original, 4), b);
    // A reused copy is placed anew: b was at 2 when it was first out.
    EXPECT_FLOAT_EQ(b->transform().position().x, 4);
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(PoolTest, SizeZeroPoolGrowsATrackedCopy) {
    // Registering with no copies is enough to have later copies tracked, unlike a spawn with no
    // registration at all.
    Pool::CreatePool(&original, 0);
    GameObject* copy = SpawnAt(&original, 0);
    EXPECT_EQ(Pool::CountSpawned(&original), 1);
    Pool::Recycle(copy);
    EXPECT_EQ(Pool::CountPooled(&original), 1);
    EXPECT_EQ(Pool::CountSpawned(&original), 0);
}

TEST_F(PoolTest, UnregisteredCloneIsDestroyedOnRecycle) {
    // There was no CreatePool call, so this is a plain clone the pool does not track.
    GameObject* copy = SpawnAt(&original, 0);
    ASSERT_NE(copy, &original);
    // The handle turns empty when the object is destroyed, whereas the raw pointer would dangle
    // and could not be tested.
    Ref<GameObject> handle(copy);
    Pool::Recycle(copy);
    engine.Frame(0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Pool::CountPooled(&original), 0);
}

TEST_F(PoolTest, IdleCopyDestroyedElsewhereIsSkipped) {
    Pool::CreatePool(&original, 2);
    auto children = Pool::Instance().transform().children();
    GameObject* first = &children[0]->gameObject();
    GameObject* second = &children[1]->gameObject();
    first->Destroy();
    engine.Frame(0);
    // The copy at the head of the idle queue is gone, so the spawn must pass over it. That leaves
    // no idle copy, and the next spawn has to make a new one.
    EXPECT_EQ(SpawnAt(&original, 0), second);
    GameObject* grown = SpawnAt(&original, 0);
    EXPECT_NE(grown, second);
    EXPECT_TRUE(grown->activeSelf());
}

TEST_F(PoolTest, RecyclingTwiceKeepsTheIdleCopy) {
    Pool::CreatePool(&original, 0);
    GameObject* copy = SpawnAt(&original, 0);
    Ref<GameObject> handle(copy);
    Pool::Recycle(copy);
    // The copy is idle by now and no longer counted as out. It must not be taken for an untracked
    // clone, which would be destroyed, nor be queued a second time.
    Pool::Recycle(copy);
    // A destroy wrongly asked for by the second recycle would be carried out in this frame.
    engine.Frame(0);
    ASSERT_TRUE(handle);
    EXPECT_EQ(Pool::CountPooled(&original), 1);
    EXPECT_EQ(SpawnAt(&original, 0), copy);
}

TEST_F(PoolTest, CopyGrownFromInactiveTemplateIsActivatedOnSpawn) {
    original.SetActive(false);
    Pool::CreatePool(&original, 0);
    GameObject* copy = SpawnAt(&original, 0);
    // A clone of an inactive template starts inactive too, so the pool has to switch the grown
    // copy on itself.
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(original.activeSelf());
}

TEST_F(PoolTest, RecycleAllAndDestroyAllTouchOnlyThatTemplate) {
    auto& other = engine.scene().CreateObject("Other");
    Pool::CreatePool(&original, 0);
    Pool::CreatePool(&other, 0);
    for (int i = 0; i < 5; ++i) SpawnAt(&original, float(i));
    SpawnAt(&other, 0);
    Pool::RecycleAll(&original);
    EXPECT_EQ(Pool::CountSpawned(&original), 0);
    EXPECT_EQ(Pool::CountPooled(&original), 5);
    EXPECT_EQ(Pool::CountSpawned(&other), 1);
    // Takes the copy that is still out as well as idle ones, and the counts drop without waiting
    // for a frame.
    Pool::DestroyAll(&other);
    EXPECT_EQ(Pool::CountPooled(&other), 0);
    EXPECT_EQ(Pool::CountSpawned(&other), 0);
}

TEST_F(PoolTest, SpawnAndRecycleGiveOneActivationAndDeactivationEach) {
    Pool::CreatePool(&original, 1);
    // Cleared after the pool is filled, which switches the template off and on and would log hooks
    // of its own.
    HookLog().clear();
    GameObject* copy = SpawnAt(&original, 0);
    Pool::Recycle(copy);
    SpawnAt(&original, 0);
    // The copy was made inactive, so Awake comes with its first spawn; the second spawn reuses it
    // and gives OnEnable alone.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"arrow.Awake", "arrow.OnEnable", "arrow.OnDisable",
                                                   "arrow.OnEnable"}));
}

TEST_F(PoolTest, FillingAPoolSwitchesASceneTemplateOffAndOnOnce) {
    HookLog().clear();
    Pool::CreatePool(&original, 3);
    // One pair for all three copies: the template is off while they are cloned, so they start
    // inactive and log nothing.
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"arrow.OnDisable", "arrow.OnEnable"}));
    EXPECT_EQ(Pool::CountPooled(&original), 3);
}

// Only filling a pool in advance switches its template off and on; registering none and making a single
// copy later leave a template that lives in the scene alone: its flag and hooks are untouched, and the
// only hooks are the copy's own.
TEST(PoolTemplate, RegisteringNoCopiesAndCopyingOneLaterLeaveTheSceneTemplateAlone) {
    using Log = std::vector<std::string>;
    const Log copyActivated{"arrow.Awake", "arrow.OnEnable"};
    struct Case {
        const char* what;
        bool activeTemplate;
        int poolSize;  // -1: never registered
        bool spawn;    // else the pool is only registered
        Log hooks;     // the hooks from registering (and spawning) on
    };
    // The last two cases differ in who activates the copy: the pool switches on a copy it tracks,
    // while an unregistered clone of an inactive template stays inactive and logs no hooks.
    const Case cases[] = {
        {"a pool of no copies", true, 0, false, {}},
        {"a spawn that grows the pool", true, 0, true, copyActivated},
        {"a spawn that grows a used pool", true, 1, true, copyActivated},
        {"a spawn of an unregistered template", true, -1, true, copyActivated},
        {"an inactive template's grown spawn", false, 0, true, copyActivated},
        {"an inactive template's unregistered spawn", false, -1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case, so no pool or registration carries over from the one before.
        engine::Engine fresh;
        GameObject& tmpl = fresh.scene().CreateObject("Arrow");
        tmpl.AddComponent<Recorder>().label = "arrow";
        tmpl.SetActive(c.activeTemplate);
        if (c.poolSize > 0) {
            Pool::CreatePool(&tmpl, c.poolSize);
            // Takes every copy out, so the measured spawn finds none idle and has to grow the
            // pool.
            for (int i = 0; i < c.poolSize; ++i) Pool::Spawn(&tmpl, nullptr, {0, 0, 0}, 0);
        }
        HookLog().clear();
        // Registered after the log is cleared, because the registration itself is part of what is
        // measured; -1 skips it.
        if (c.poolSize == 0) Pool::CreatePool(&tmpl, 0);
        if (c.spawn) Pool::Spawn(&tmpl, nullptr, {0, 0, 0}, 0);
        EXPECT_EQ(HookLog(), c.hooks);
        EXPECT_EQ(tmpl.activeSelf(), c.activeTemplate);
    }
}

TEST_F(PoolTest, ACopyDestroyedWhileOutStopsCounting) {
    Pool::CreatePool(&original, 0);
    GameObject* kept = SpawnAt(&original, 0);
    GameObject* lost = SpawnAt(&original, 1);
    lost->Destroy();
    EXPECT_EQ(Pool::CountSpawned(&original), 1);  // at once, though it goes at the end of the frame
    engine.Frame(0);
    // Still 1 after the object is really gone: the lost copy is not subtracted twice.
    EXPECT_EQ(Pool::CountSpawned(&original), 1);
    Pool::RecycleAll(&original);
    EXPECT_EQ(Pool::CountSpawned(&original), 0);
    EXPECT_EQ(Pool::CountPooled(&original), 1);
    EXPECT_EQ(SpawnAt(&original, 0), kept);
}

TEST_F(PoolTest, SpawnPlacesTheCopyInWorldSpaceUnderAMovedTurnedScaledParent) {
    auto& parent = engine.scene().CreateObject("EnemyParent");
    parent.transform().SetLocalPosition({100, 50, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 3, 1});
    struct Case {
        const char* what;
        int poolSize;  // -1: never registered
    };
    // The three ways a spawn gets its copy; each must place it in the world and not relative to
    // the parent. Taken as local, the rotation of 45 under a parent turned by 90 would come out as
    // 135.
    for (const Case& c : {Case{"idle copy", 1}, Case{"grown copy", 0}, Case{"untracked clone", -1}}) {
        SCOPED_TRACE(c.what);
        GameObject& tmpl = engine.scene().CreateObject(c.what);
        if (c.poolSize >= 0) Pool::CreatePool(&tmpl, c.poolSize);
        GameObject* copy = Pool::Spawn(&tmpl, &parent.transform(), {30, -20, 0}, 45);
        EXPECT_EQ(copy->transform().parent(), &parent.transform());
        EXPECT_NEAR(copy->transform().position().x, 30, 1e-3f);
        EXPECT_NEAR(copy->transform().position().y, -20, 1e-3f);
        EXPECT_NEAR(copy->transform().rotation(), 45, 1e-3f);
    }
}

TEST_F(PoolTest, TypedFormsReturnTheCopysComponent) {
    // Given a component instead of an object, the pool works on the component's object and hands
    // back the same component of the copy.
    auto* r = original.GetComponent<Recorder>();
    Pool::CreatePool(r, 1);
    Recorder* copy = Pool::Spawn(r, nullptr, {0, 0, 0}, 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, r);
    game::PoolExtensions::Recycle(*copy);
    EXPECT_EQ(Pool::CountPooled(r), 1);
}

TEST_F(PoolTest, InstanceIsCreatedOnceAsAnObjectNamedPool) {
    Pool& a = Pool::Instance();
    EXPECT_EQ(&Pool::Instance(), &a);
    EXPECT_EQ(a.gameObject().name(), "Pool");
    // Counting the root objects by name would also show a second pool object left in the scene,
    // which comparing the two references cannot.
    int pools = 0;
    for (GameObject* o : engine.scene().Roots())
        if (o->name() == "Pool") ++pools;
    EXPECT_EQ(pools, 1);
}

TEST(PoolStartup, EachModeBuildsTheStartupPoolsAtItsMoment) {
    struct Case {
        Pool::StartupPoolMode mode;
        int afterCreation, afterFirstFrame, afterManualCall;
    };
    // The columns give the copies waiting after each step. A mode that has already built its pools
    // stays at 2 when they are asked for again by hand.
    const Case cases[] = {
        {Pool::StartupPoolMode::WhenCreated, 2, 2, 2},
        {Pool::StartupPoolMode::BeforeFirstFrame, 0, 2, 2},
        {Pool::StartupPoolMode::CallManually, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.mode)));
        engine::Engine engine;
        auto tree = std::make_unique<engine::ObjectTree>();
        tree->objects.push_back(std::make_unique<GameObject>("PooledCoin"));
        tree->roots.push_back(tree->objects.back().get());
        GameObject& coin = engine::TemplateLibrary::Instance().Add("PooledCoin", std::move(tree));
        auto& holder = engine.scene().CreateObject("Pool");
        // Kept inactive while the mode and the pool list are set, since the component wakes on
        // activation and WhenCreated builds its pools at that moment.
        holder.SetActive(false);
        Pool& pool = holder.AddComponent<Pool>();
        pool.startupPoolMode = c.mode;
        pool.itemPools.push_back({2, engine::TemplateRef{"PooledCoin"}});
        holder.SetActive(true);
        EXPECT_EQ(Pool::CountPooled(&coin), c.afterCreation);
        engine.Frame(0.02f);
        EXPECT_EQ(Pool::CountPooled(&coin), c.afterFirstFrame);
        Pool::CreateStartupPools();
        // The second call finds the pools built and must not double them to 4.
        Pool::CreateStartupPools();
        EXPECT_EQ(Pool::CountPooled(&coin), c.afterManualCall);
        // The template library is shared and outlives this case's engine, so it is emptied before
        // the next case adds the same name.
        engine::TemplateLibrary::Instance().Clear();
    }
}

}  // namespace
