// Finding the shipped data and the generated art from the executable's folder: the environment first, then
// the installed layout, then a build tree's marker; what was looked at when nothing fits.
#include "engine/core/asset_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "test_world.h"

namespace {

namespace fs = std::filesystem;

// A tree of every layout the search knows, under one temp folder:
//   game/bin (executable), game/share/brawl/{assets,generated}       an installed game
//   half/bin, half/share/brawl/assets                                 an installed game without its art
//   build/asset_dirs.txt -> src/assets, build/generated               a build tree (game in build/, tests in
//   build/tests)
//   broken/asset_dirs.txt naming only the assets                      a marker cut short
//   dev/assets, dev/generated, dev/empty                              folders for the environment
//   nowhere/bin                                                       an executable with nothing around it
class AssetSearchTest : public ::testing::Test {
  protected:
    // The scenes and atlases subfolders matter: the search accepts a data folder by the first and
    // an art folder by the second. dev/empty has neither, so it exists and is still refused.
    void SetUp() override {
        top = testing_support::TempPath("asset-search");
        fs::remove_all(top);
        for (const char* dir :
             {"game/bin", "game/share/brawl/assets/scenes", "game/share/brawl/generated/atlases", "half/bin",
              "half/share/brawl/assets/scenes", "build/tests", "src/assets/scenes", "build/generated/atlases",
              "broken", "dev/assets/scenes", "dev/generated/atlases", "dev/empty", "nowhere/bin"})
            fs::create_directories(top / dir);
        // The marker holds one key=path line per folder. The paths are absolute, so src/ need not
        // lie under build/.
        std::ofstream(top / "build/asset_dirs.txt")
            << "assets=" << (top / "src/assets").string()
            << "\ngenerated=" << (top / "build/generated").string() << "\n";
        std::ofstream(top / "broken/asset_dirs.txt") << "assets=" << (top / "src/assets").string() << "\n";
    }
    void TearDown() override { fs::remove_all(top); }

    // "@/x" stands for the temp folder's x.
    std::string At(const std::string& path) const {
        // Other text passes through unchanged. An empty string therefore stays empty, which lets a
        // case hand the search a variable that is set but empty.
        return path.starts_with("@/") ? (top / path.substr(2)).string() : path;
    }
    engine::AssetPlaces Places(const std::string& exe, std::optional<std::string> root = std::nullopt,
                               std::optional<std::string> generated = std::nullopt) const {
        // Fills in what the search would get from the running program, so no case depends on the
        // real environment or on where the test itself lies.
        engine::AssetPlaces places;
        // An empty exe must stay an empty path, as it stands for an executable folder that isn't
        // known.
        places.executableDir = exe.empty() ? fs::path() : fs::path(At(exe));
        // Nothing given leaves the override unset, while "" sets it to an empty text; the cases
        // use both.
        if (root) places.rootOverride = At(*root);
        if (generated) places.generatedOverride = At(*generated);
        // Taken from the executable's folder: game/bin leads to game/share/brawl.
        places.installedData = "../share/brawl";
        places.buildMarker = "asset_dirs.txt";
        return places;
    }

    fs::path top;
};

// One search that succeeds. Its paths are written with "@/" and pass through At() before use.
struct Found {
    const char* name;
    std::string exe;
    std::optional<std::string> rootOverride, generatedOverride;
    std::string root, generated;
    // Needs to be only a part of the search's own wording, so "marker" is enough for a text that
    // also names the marker's path.
    std::string foundBy;
};

TEST_F(AssetSearchTest, EachLayoutFindsItsFolders) {
    // From "@/build/tests/" the installed layout would be build/share/brawl, which doesn't exist.
    // There is no marker in build/tests either, so the one in build/ above it is used. With one
    // variable set, the other folder still comes from the layout or the marker, and foundBy names
    // both sources.
    const std::vector<Found> cases = {
        {"installed",
         "@/game/bin",
         {},
         {},
         "@/game/share/brawl/assets",
         "@/game/share/brawl/generated",
         "the installed layout"},
        // SDL's base path ends in a separator.
        {"installed, SDL's form",
         "@/game/bin/",
         {},
         {},
         "@/game/share/brawl/assets",
         "@/game/share/brawl/generated",
         "the installed layout"},
        {"the game in the build tree", "@/build", {}, {}, "@/src/assets", "@/build/generated", "marker"},
        {"a test one folder down", "@/build/tests/", {}, {}, "@/src/assets", "@/build/generated", "marker"},
        {"both folders from the environment", "@/game/bin", "@/dev/assets", "@/dev/generated", "@/dev/assets",
         "@/dev/generated", "BRAWL_ASSETS and BRAWL_GENERATED"},
        {"the environment needs no executable folder", "", "@/dev/assets", "@/dev/generated", "@/dev/assets",
         "@/dev/generated", "BRAWL_ASSETS and BRAWL_GENERATED"},
        {"only the data from the environment",
         "@/game/bin",
         "@/dev/assets",
         {},
         "@/dev/assets",
         "@/game/share/brawl/generated",
         "the installed layout, with BRAWL_ASSETS"},
        {"only the art from the environment",
         "@/build/tests",
         {},
         "@/dev/generated",
         "@/src/assets",
         "@/dev/generated",
         "with BRAWL_GENERATED"},
        // An installed game without its art takes it from the environment.
        {"the missing art from the environment",
         "@/half/bin",
         {},
         "@/dev/generated",
         "@/half/share/brawl/assets",
         "@/dev/generated",
         "the installed layout, with BRAWL_GENERATED"},
        {"empty variables count as not set", "@/game/bin", "", "", "@/game/share/brawl/assets",
         "@/game/share/brawl/generated", "the installed layout"},
    };
    for (const Found& c : cases) {
        // Names the row in a failure message, since all rows run inside one test.
        SCOPED_TRACE(c.name);
        const engine::AssetSearch search =
            engine::FindAssetFolders(Places(c.exe, c.rootOverride, c.generatedOverride));
        // An ASSERT because found is read through on the next lines; a failure here also ends the
        // test, so the rows after it don't run.
        ASSERT_TRUE(search.found);
        // Paths compare part by part without looking at the disk. A result left as
        // game/bin/../share/brawl/assets would fail here, although it leads to the same folder.
        EXPECT_EQ(search.found->root, fs::path(At(c.root)));
        EXPECT_EQ(search.found->generated, fs::path(At(c.generated)));
        EXPECT_NE(search.foundBy.find(c.foundBy), std::string::npos) << search.foundBy;
    }
}

TEST_F(AssetSearchTest, AnInstalledGameIsNotTurnedAsideByAMarker) {
    // The copied marker is valid and names src/assets, so it would win if markers were looked at
    // before the installed layout.
    fs::copy_file(top / "build/asset_dirs.txt", top / "game/bin/asset_dirs.txt");
    const engine::AssetSearch search = engine::FindAssetFolders(Places("@/game/bin"));
    ASSERT_TRUE(search.found);
    EXPECT_EQ(search.found->root, top / "game/share/brawl/assets");
}

// One search that fails, with the full list of what it must say it tried.
struct NotFound {
    const char* name;
    std::string exe;
    std::optional<std::string> rootOverride, generatedOverride;
    // Whole lines, unlike foundBy in the other table, so any change to the search's wording has to
    // be made here too.
    std::vector<std::string> tried;  // each place in order, "@/" for the temp folder
};

TEST_F(AssetSearchTest, WithoutFoldersEveryPlaceLookedAtIsNamed) {
    // Without variables the search goes on after a failure: the installed layout, then a marker
    // beside the executable, then one in the folder above. A variable that names a bad folder ends
    // it at once, leaving a single line. In the half layout the assets are there, so the line
    // names the generated folder as the one that is missing. With no executable folder,
    // BRAWL_ASSETS alone can't supply the art, and no layout can be looked at.
    const std::vector<NotFound> cases = {
        {"nothing beside the executable",
         "@/nowhere/bin",
         {},
         {},
         {"the installed layout: @/nowhere/share/brawl/assets (no folder there)",
          "a build tree's marker @/nowhere/bin/asset_dirs.txt: no file there",
          "a build tree's marker @/nowhere/asset_dirs.txt: no file there"}},
        {"an installed game without its art",
         "@/half/bin",
         {},
         {},
         {"the installed layout: @/half/share/brawl/generated (no folder there)",
          "a build tree's marker @/half/bin/asset_dirs.txt: no file there",
          "a build tree's marker @/half/asset_dirs.txt: no file there"}},
        {"a marker that names one folder",
         "@/broken",
         {},
         {},
         {"the installed layout: @/share/brawl/assets (no folder there)",
          "the build tree's marker @/broken/asset_dirs.txt: it does not name both folders",
          "a build tree's marker @/asset_dirs.txt: no file there"}},
        // A folder the developer named is used or refused, never passed over for the installed one.
        {"a variable naming no folder",
         "@/game/bin",
         "@/dev/missing",
         {},
         {"BRAWL_ASSETS=@/dev/missing: no folder there"}},
        {"a variable naming the wrong folder",
         "@/game/bin",
         "@/dev/assets",
         "@/dev/empty",
         {"BRAWL_GENERATED=@/dev/empty: it has no atlases folder"}},
        {"data folder without scenes",
         "@/game/bin",
         "@/dev/empty",
         {},
         {"BRAWL_ASSETS=@/dev/empty: it has no scenes folder"}},
        {"no executable folder and one variable",
         "",
         "@/dev/assets",
         {},
         {"the executable's folder: unknown, so no folder beside it was looked at"}},
    };
    for (const NotFound& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::AssetSearch search =
            engine::FindAssetFolders(Places(c.exe, c.rootOverride, c.generatedOverride));
        // EXPECT rather than ASSERT, since found isn't read here and the list of tried places is
        // still worth comparing.
        EXPECT_FALSE(search.found);
        std::vector<std::string> expected;
        for (const std::string& line : c.tried) {
            std::string text = line;
            // "@/" stands inside these lines, not just at their start, so At() can't be used. Each
            // pass replaces the first one left, and the loop ends because the inserted temp path
            // is taken to hold no "@/" itself.
            for (size_t at; (at = text.find("@/")) != std::string::npos;)
                text.replace(at, 2, top.string() + "/");
            expected.push_back(text);
        }
        // Compares order, number and wording together, so a place that was skipped, repeated or
        // looked at out of turn fails the case.
        EXPECT_EQ(search.tried, expected);
    }
}

}  // namespace
