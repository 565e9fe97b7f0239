// Every shipped template, loaded and dumped through the field lists, matches its recorded dump, so
// reshaping the template files (moving shared values into bases) cannot change what the game loads.
// BRAWL_UPDATE_GOLDEN=1 rewrites the recorded dumps from the current files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/object_tree.h"
#include "engine/assets/template_library.h"
#include "engine/core/json_file.h"

namespace {

namespace fs = std::filesystem;

fs::path GoldenDir() {
    return fs::path(BRAWL_TEST_SOURCE_DIR) / "game" / "assets" / "golden";
}

TEST(TemplateGolden, EveryShippedTemplateLoadsToItsRecordedDump) {
    auto& library = engine::TemplateLibrary::Instance();
    const bool update = std::getenv("BRAWL_UPDATE_GOLDEN") != nullptr;
    const auto names = library.ShippedNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const engine::GameObject* root = library.Get(name);
        if (!root) {
            ADD_FAILURE() << "the template does not load";
            continue;
        }
        const nlohmann::json actual = engine::DumpObject(*root);
        const fs::path file = GoldenDir() / (name + ".json");
        if (update) std::ofstream(file) << actual.dump(1) << "\n";
        engine::LoadReport report;
        const auto golden = engine::ReadJsonFile(file, &report);
        if (!golden) {
            ADD_FAILURE() << "no recorded dump " << file;
            continue;
        }
        EXPECT_EQ(*golden, actual) << "differences: " << nlohmann::json::diff(*golden, actual).dump(1);
    }
}

TEST(TemplateGolden, EveryRecordedDumpNamesAShippedTemplate) {
    auto& library = engine::TemplateLibrary::Instance();
    for (const auto& entry : fs::directory_iterator(GoldenDir()))
        EXPECT_TRUE(library.Exists(entry.path().stem().string())) << entry.path();
}

}  // namespace
