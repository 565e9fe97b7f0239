// Every shipped template and scene loads with zero reports (settings assets have their own tests).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/scene_loader.h"
#include "engine/assets/template_library.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/runtime/engine_services.h"

namespace {

TEST(ShippedData, EveryTemplateLoadsWithoutReports) {
    auto& library = engine::TemplateLibrary::Instance();
    const auto names = library.ShippedNames();
    // Guards against passing with nothing loaded, for instance when no templates are found.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The count is a running total, so it is taken anew for each name. Comparing before and
        // after ties a new report to the template in the trace.
        const size_t before = engine::LoadReport::TotalCount();
        EXPECT_NE(library.Get(name), nullptr);
        EXPECT_EQ(engine::LoadReport::TotalCount(), before);
    }
}

TEST(ShippedData, EverySceneLoadsWithoutReportsAndRunsAFrame) {
    const auto dir = engine::AssetPaths::Root() / "scenes";
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        ++scenes;
        // A new engine for each scene, so that no objects of the previous scene are left in it.
        engine::Engine engine;
        engine::InstallEngineServices(engine, {true});
        engine::LoadReport report;
        engine::LoadSceneInto(engine.scene(), name, &report);
        // Checked before any frame runs, so the count covers loading alone.
        EXPECT_EQ(report.Count(), 0u);
        engine.RunFrames(3);
    }
    // Fails when the folder holds no scene files, which the loop alone would let pass.
    EXPECT_GT(scenes, 0);
}

}  // namespace
