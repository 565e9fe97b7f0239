// A scene loaded from its file calls OnSceneLoaded once on each active, enabled component of the file's
// objects, after all of them have woken and before any starts, on the frame that asked for the scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/asset_paths.h"
#include "engine/core/component_type.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class LoadProbe : public engine::Behaviour<LoadProbe> {
  public:
    static constexpr std::string_view kTypeName = "SceneLoadedProbe";
    template <class V>
    void Fields(V& v) {
        v("label", label);
        v("spawns", spawns);
    }
    std::string label;
    bool spawns = false;  // makes an object with a probe of its own when the scene is loaded

    void Awake() override { Calls().push_back(label + ".Awake"); }
    void Start() override { Calls().push_back(label + ".Start"); }
    void OnSceneLoaded() override {
        Calls().push_back(label + ".OnSceneLoaded");
        if (!spawns) return;
        engine::GameObject& made = gameObject().scene()->CreateObject("Made");
        made.SetActive(false);  // woken once labelled
        made.AddComponent<LoadProbe>().label = "made";
        made.SetActive(true);
    }
};

class SceneLoadedTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::ComponentRegistry::Instance().Register<LoadProbe>();
        Calls().clear();
        root = fs::temp_directory_path() / ("brawl-scene-loaded-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        previous = engine::AssetPaths::Root();
        engine::AssetPaths::SetRoot(root);
        // An active root with an active child, an inactive root, a disabled probe, and a root that makes an
        // object as it is told the scene is in.
        std::ofstream(root / "scenes" / "Probed.json") << R"({"objects": [
            {"name": "A", "components": [{"type": "SceneLoadedProbe", "label": "a"}],
             "children": [{"name": "A1", "components": [{"type": "SceneLoadedProbe", "label": "a1"}]}]},
            {"name": "B", "active": false, "components": [{"type": "SceneLoadedProbe", "label": "b"}]},
            {"name": "C", "components": [{"type": "SceneLoadedProbe", "label": "c", "enabled": false}]},
            {"name": "D", "components": [{"type": "SceneLoadedProbe", "label": "d", "spawns": true}]}]})";
        std::ofstream(root / "scenes" / "Plain.json") << R"({"objects": []})";
    }
    void TearDown() override {
        engine::AssetPaths::SetRoot(previous);
        fs::remove_all(root);
    }

    engine::Engine engine;
    fs::path root, previous;
};

TEST_F(SceneLoadedTest, TheFilesActiveEnabledComponentsAreToldOnceAfterAllWokeAndBeforeAnyStarts) {
    ASSERT_TRUE(engine.LoadSceneNow("Probed"));
    const std::vector<std::string> atLoad = {"a.Awake",         "a1.Awake",        "c.Awake",
                                             "d.Awake",         "a.OnSceneLoaded", "a1.OnSceneLoaded",
                                             "d.OnSceneLoaded", "made.Awake"};
    EXPECT_EQ(Calls(), atLoad) << "the inactive object and the disabled probe are not told; nor is what "
                                  "was made while telling";
    engine.RunFrames(2);
    std::vector<std::string> afterFrames = atLoad;
    for (const char* start : {"a.Start", "a1.Start", "d.Start", "made.Start"}) afterFrames.push_back(start);
    EXPECT_EQ(Calls(), afterFrames) << "told once, not again in the frames after";
}

TEST_F(SceneLoadedTest, AKeptObjectIsNotToldAndADeferredLoadTellsAtTheEndOfTheFrameThatAskedForIt) {
    ASSERT_TRUE(engine.LoadSceneNow("Plain"));
    engine::GameObject& kept = engine.scene().CreateObject("Kept");
    kept.AddComponent<LoadProbe>().label = "kept";
    engine.scene().KeepAcrossScenes(kept);
    engine.RunFrames(1);
    Calls().clear();
    ASSERT_TRUE(engine.LoadScene("Probed"));
    engine.RunFrames(1);
    ASSERT_EQ(engine.scene().name(), "Probed");
    EXPECT_EQ(Calls().size(), 8u) << "the load's calls, and no start yet";
    for (const std::string& call : Calls()) {
        EXPECT_NE(call, "kept.OnSceneLoaded");
        EXPECT_EQ(call.find(".Start"), std::string::npos) << call;
    }
}

}  // namespace
