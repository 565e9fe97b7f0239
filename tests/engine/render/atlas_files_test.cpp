// Generated atlas and clip files: read by name on first use; broken entries are reported and skipped.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/render/clip_library.h"
#include "engine/render/sprite_library.h"
#include "render_fixture.h"

using engine::ClipLibraries;
using engine::SpriteLibrary;

namespace {

class AtlasFilesTest : public render_test::RenderFixture {
  protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // library can read it. The subfolder must exist already, as ofstream creates no directories.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(dir_ / relative) << text;
    }
};

TEST_F(AtlasFilesTest, SpritesAreFoundByNameInAnyAtlasOrInTheNamedOne) {
    Write("atlases/other.json",
          R"({"image": "other.png", "sprites": {"red": {"x": 1, "y": 2, "w": 3, "h": 4}}})");
    // No atlas is named here, so the search has to pass over "other", which has no "green", and go
    // on to "test".
    auto inTest = SpriteLibrary::Instance().Find("green");
    ASSERT_TRUE(inTest);
    EXPECT_EQ(inTest.atlas->name, "test");
    EXPECT_EQ(inTest.frame->x, 16);
    EXPECT_FLOAT_EQ(inTest.frame->pivotX, 0.5f);
    // Names that two atlases share resolve to the first atlas by file name, unless the atlas is named.
    EXPECT_EQ(SpriteLibrary::Instance().Find("red").atlas->name, "other");
    auto named = SpriteLibrary::Instance().Find("red", "test");
    ASSERT_TRUE(named);
    EXPECT_EQ(named.atlas->name, "test");
    // The image name in an atlas file is resolved against the folder of that file.
    EXPECT_EQ(named.atlas->imagePath, (dir_ / "atlases" / "test.png").string());
}

TEST_F(AtlasFilesTest, BrokenAtlasEntriesAreReportedAndTheRestLoads) {
    // Two entries are bad in different ways: "empty" is an object with zero width, "odd" is a
    // number where an object belongs. Neither may take "ok" down with it.
    Write("atlases/bad.json", R"({"image": "bad.png", "sprites": {"ok": {"x": 0, "y": 0, "w": 4, "h": 4},
        "empty": {"x": 0, "y": 0, "w": 0, "h": 4}, "odd": 5}})");
    Write("atlases/garbage.json", "{not json");
    engine::LogCapture log;
    const auto* bad = SpriteLibrary::Instance().Atlas("bad");
    ASSERT_NE(bad, nullptr);
    EXPECT_NE(bad->Find("ok"), nullptr);
    EXPECT_EQ(bad->Find("empty"), nullptr);
    EXPECT_EQ(bad->Find("odd"), nullptr);
    // Asked twice on purpose: the second lookup fails as well, but the count below allows one
    // message for both.
    EXPECT_EQ(SpriteLibrary::Instance().Atlas("garbage"), nullptr);
    EXPECT_EQ(SpriteLibrary::Instance().Atlas("garbage"), nullptr);
    EXPECT_EQ(log.Count("no sprite atlas named \"garbage\""), 1u);
}

TEST_F(AtlasFilesTest, ClipLibrariesAreReadWithTheirEventsAndBadValuesFallBack) {
    Write("clips/hero.json", R"({"atlas": "test", "clips": [
        {"name": "idle", "fps": 6, "loop": true, "frames": ["red", "green"], "events": []},
        {"name": "atk1", "fps": 14, "loop": false, "frames": ["red", "green", "split"], "events": [2, 7]},
        {"name": "still", "fps": 0, "frames": ["red"]},
        {"fps": 3}]})");
    // The capture has to exist before the first Find, since that call reads the file and reports
    // its bad entries.
    engine::LogCapture log;
    const auto* lib = ClipLibraries::Instance().Find("hero");
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->atlas, "test");
    // Four entries are in the file; the one without a name is dropped, and "still" is kept in
    // spite of its bad rate.
    ASSERT_EQ(lib->clips.size(), 3u);
    const auto* atk = lib->Find("atk1");
    ASSERT_NE(atk, nullptr);
    EXPECT_FALSE(atk->loop);
    // Event frames count from 0, so three frames allow 0 to 2 and event 2 sits on the last one.
    EXPECT_EQ(atk->events, (std::vector<int>{2}));  // frame 7 is outside the clip
    EXPECT_TRUE(lib->Find("idle")->loop);
    // An fps of 0 is replaced by 10 and the clip stays usable.
    EXPECT_FLOAT_EQ(lib->Find("still")->fps, 10);
    EXPECT_TRUE(log.Contains("event frame outside the clip"));
    EXPECT_TRUE(log.Contains("a clip needs a name"));
    EXPECT_EQ(ClipLibraries::Instance().Find("nobody"), nullptr);
    EXPECT_EQ(ClipLibraries::Instance().Find("nobody"), nullptr);
    EXPECT_EQ(log.Count("no sprite animation library named \"nobody\""), 1u);
}

}  // namespace
