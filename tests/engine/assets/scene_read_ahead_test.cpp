// A scene file parsed ahead of its load (on a loading screen) serves exactly one load of that scene, from
// the same asset root; a file that is missing or broken is not kept, so its load reads and reports it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/scene_loader.h"
#include "engine/core/asset_paths.h"
#include "engine/core/scene.h"

namespace fs = std::filesystem;

namespace {

class SceneReadAheadTest : public testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("brawl-read-ahead-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        previous = engine::AssetPaths::Root();
        engine::AssetPaths::SetRoot(root);
        engine::ForgetScenesReadAhead();
    }
    void TearDown() override {
        engine::ForgetScenesReadAhead();
        engine::AssetPaths::SetRoot(previous);
        fs::remove_all(root);
    }
    void Write(const std::string& scene, const std::string& object) {
        std::ofstream(root / "scenes" / (scene + ".json"))
            << (object.empty() ? std::string("{\"objects\": [")
                               : "{\"objects\": [{\"name\": \"" + object + "\"}]}");
    }
    // The name of the first object a fresh load of the scene makes ("" when none).
    static std::string Loaded(const std::string& scene) {
        engine::Scene s(scene);
        engine::LoadSceneInto(s, scene);
        return s.Roots().empty() ? std::string() : s.Roots().front()->name();
    }
    fs::path root, previous;
};

TEST_F(SceneReadAheadTest, OneLoadUsesTheFileAsItWasReadThenTheNextReadsTheDisk) {
    Write("Hub", "Before");
    EXPECT_TRUE(engine::ReadSceneAhead("Hub"));
    EXPECT_FALSE(engine::ReadSceneAhead("Hub")) << "already kept: nothing read";
    Write("Hub", "After");
    EXPECT_EQ(Loaded("Hub"), "Before") << "the load read nothing from disk";
    EXPECT_FALSE(engine::IsSceneReadAhead("Hub"));
    EXPECT_EQ(Loaded("Hub"), "After");
}

TEST_F(SceneReadAheadTest, MissingAndBrokenFilesAreNotKept) {
    Write("Broken", "");  // not valid JSON
    for (const char* scene : {"Missing", "Broken", "../scenes/Broken"}) {
        SCOPED_TRACE(scene);
        EXPECT_FALSE(engine::ReadSceneAhead(scene));
        EXPECT_FALSE(engine::IsSceneReadAhead(scene));
    }
}

TEST_F(SceneReadAheadTest, AFileReadUnderAnotherAssetRootIsNotLoaded) {
    Write("Hub", "Here");
    ASSERT_TRUE(engine::ReadSceneAhead("Hub"));
    const fs::path other = root / "other";
    fs::create_directories(other / "scenes");
    std::ofstream(other / "scenes" / "Hub.json") << R"({"objects": [{"name": "There"}]})";
    engine::AssetPaths::SetRoot(other);
    EXPECT_FALSE(engine::IsSceneReadAhead("Hub"));
    EXPECT_EQ(Loaded("Hub"), "There");
    engine::AssetPaths::SetRoot(root);
    EXPECT_EQ(Loaded("Hub"), "Here") << "still kept for its own root";
}

}  // namespace
