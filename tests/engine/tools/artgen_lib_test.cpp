// The art generator's own code: determinism, description fallbacks, packing, sound and the writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/asset_paths.h"
#include "test_world.h"
#include "tools/artgen/art_sets.h"
#include "tools/artgen/atlas.h"
#include "tools/artgen/output.h"
#include "tools/artgen/sound.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace artgen;

// Tests that use this folder read the shipped descriptions, so renaming a fighter they name, or
// shipping an entry that gets reported, makes them fail.
const fs::path kAssets = engine::AssetPaths::Root();

// Finds a form by its library name among the forms of all shipped fighters. Lines reported while
// loading are dropped here. An unknown name fails the test but still returns a default form, so
// the caller runs on to its own checks.
FighterForm ShippedForm(const std::string& library) {
    Report report;
    for (const auto& f : LoadFighters((kAssets / "art").string(), report))
        for (const auto& form : f.forms)
            if (form.library == library) return form;
    ADD_FAILURE() << "no fighter form " << library;
    return {};
}

TEST(ArtgenDeterminism, SameDescriptionsGiveSameBytes) {
    // One fighter of each style and the icon sheet, built twice in one process.
    for (const char* library : {"hero_monk", "enemy_archer", "hero_knight_form1"}) {
        SCOPED_TRACE(library);
        ArtOutput a, b;
        // The form is loaded again for each build, so the comparison covers reading the
        // description as well as drawing from it.
        BuildFighter(ShippedForm(library), a);
        BuildFighter(ShippedForm(library), b);
        ASSERT_EQ(a.atlases.size(), 1u);
        EXPECT_EQ(a.atlases[0].image.Bytes(), b.atlases[0].image.Bytes());
        EXPECT_EQ(a.atlases[0].Json().dump(), b.atlases[0].Json().dump());
        EXPECT_EQ(a.clipLibraries.at(library).dump(), b.clipLibraries.at(library).dump());
        const auto file = AtlasImageBytes(a.atlases[0].image);
        // Two empty results would compare equal, so the encoded file must hold something before
        // equality means anything.
        EXPECT_FALSE(file.empty());
        EXPECT_EQ(file, AtlasImageBytes(b.atlases[0].image));
    }
    // One report gathers the lines of loading and of both builds of icons and sounds; the check at
    // the end thus also requires the shipped descriptions to be free of complaints.
    Report report;
    const json icons = LoadJsonFile((kAssets / "art/icons.json").string(), report);
    ArtOutput a, b;
    BuildIcons(icons, report, a);
    BuildIcons(icons, report, b);
    ASSERT_EQ(a.atlases.size(), 2u);  // the equipment and the icons
    for (size_t i = 0; i < a.atlases.size(); ++i)
        EXPECT_EQ(a.atlases[i].image.Bytes(), b.atlases[i].image.Bytes()) << a.atlases[i].name;
    const json sounds = LoadJsonFile((kAssets / "sound/sounds.json").string(), report);
    const auto s1 = BuildSounds(sounds, report), s2 = BuildSounds(sounds, report);
    ASSERT_EQ(s1.size(), s2.size());
    for (size_t i = 0; i < s1.size(); ++i) EXPECT_EQ(s1[i].samples, s2[i].samples) << s1[i].name;
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(report.lines.empty()) << report.lines.front();
}

TEST(ArtgenDeterminism, FighterFormsLookDifferent) {
    ArtOutput out;
    BuildFighter(ShippedForm("hero_knight"), out);
    // A second build into the same output appends its atlas, so index 0 is the base look and index
    // 1 the form.
    BuildFighter(ShippedForm("hero_knight_form1"), out);
    EXPECT_NE(out.atlases[0].image.Bytes(), out.atlases[1].image.Bytes());
}

TEST(ArtgenDescriptions, BadEntriesReportAndFallBack) {
    // A bad value costs a fighter just that value: it is reported once and the fighter stays. A
    // bad or absent name drops the whole entry, as the cases expecting 0 fighters show.
    struct Case {
        const char* name;
        json fighter;
        const char* reportText;  // empty when the entry is fine
        size_t fighters;
    };
    const Case cases[] = {
        {"good", {{"name", "a"}, {"weapon", "spear"}}, "", 1},
        {"bad colour", {{"name", "a"}, {"colors", {{"skin", "#12"}}}}, "bad colour", 1},
        {"unknown weapon", {{"name", "a"}, {"weapon", "banana"}}, "unknown weapon", 1},
        {"unknown extra", {{"name", "a"}, {"extras", {"wings"}}}, "unknown extra", 1},
        {"height out of range", {{"name", "a"}, {"build", {{"height", 5000}}}}, "out of 32..400", 1},
        {"path in name", {{"name", "../evil"}}, "name must be", 0},
        {"no name", {{"weapon", "bow"}}, "name must be", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report report;
        const auto list = ParseFighters(json{{"fighters", {c.fighter}}}, "f.json", report);
        EXPECT_EQ(list.size(), c.fighters);
        if (std::string(c.reportText).empty()) {
            EXPECT_TRUE(report.lines.empty());
        } else {
            // Exactly one line, so a fault is neither passed over nor reported twice; the ASSERT
            // also guards the index below.
            ASSERT_EQ(report.lines.size(), 1u);
            EXPECT_NE(report.lines[0].find(c.reportText), std::string::npos) << report.lines[0];
        }
    }
    Report report;
    // Two faults in one entry fall back independently: the unknown weapon becomes Fists and the
    // height of 5000 becomes 128.
    const auto list = ParseFighters(
        json{{"fighters", {{{"name", "a"}, {"weapon", "banana"}, {"build", {{"height", 5000}}}}}}}, "f",
        report);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].forms[0].weapon, Weapon::Fists);
    EXPECT_EQ(list[0].forms[0].height, 128);
    // A document that is an array instead of an object gives an empty list and does not throw.
    EXPECT_TRUE(ParseFighters(json::array(), "f", report).empty());
}

// The shipped icon description with one part replaced: a bad entry reports once, and the icons are
// still made from what is good.
TEST(ArtgenDescriptions, BadIconEntriesReportAndFallBack) {
    // `value` replaces the part of the shipped description under `key`. `equipment` is compared
    // just for cases whose key is "equipment"; the statuses case leaves it empty without claiming
    // that the atlas is. In the rarity case, index 4 still gives the four _legendary sprites while
    // 7 adds a report line and no sprite.
    struct Case {
        const char* name;
        const char* key;
        json value;
        const char* reportText;
        std::vector<std::string> equipment;  // the sprites of the equipment atlas
    };
    const Case cases[] = {
        {"unknown style",
         "equipment",
         {{"tiers", {{{"armor", "toga"}, {"rarities", {0}}}}}},
         "unknown style \"toga\"",
         {"icon_armor_t1_common", "icon_glove_t1_common", "icon_shoes_t1_common",
          "icon_accessory_t1_common"}},
        {"rarity out of range",
         "equipment",
         {{"tiers", {{{"accessory", "necklace"}, {"rarities", {4, 7}}}}}},
         "rarity indices 0 to 4",
         {"icon_armor_t1_legendary", "icon_glove_t1_legendary", "icon_shoes_t1_legendary",
          "icon_accessory_t1_legendary"}},
        {"no tiers", "equipment", json::object(), "no tiers", {}},
        {"a colour short", "statuses", json::array({"#ffffff"}), "expected 11 colours", {}},
    };
    // Kept apart from the report of each case, so the count of one line below covers the replaced
    // part alone.
    Report shipped;
    const json icons = LoadJsonFile((kAssets / "art/icons.json").string(), shipped);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, or a bad part would stay in for the cases after it and add
        // its own report line.
        json desc = icons;
        desc[c.key] = c.value;
        Report report;
        ArtOutput out;
        BuildIcons(desc, report, out);
        ASSERT_EQ(report.lines.size(), 1u);
        EXPECT_NE(report.lines[0].find(c.reportText), std::string::npos) << report.lines[0];
        // Both atlases are made even when one has nothing in it: with no tiers the equipment atlas
        // is there with no sprites.
        ASSERT_EQ(out.atlases.size(), 2u);
        if (std::string(c.key) != "equipment") continue;
        std::vector<std::string> names;
        for (const auto& sprite : out.atlases[0].sprites) names.push_back(sprite.name);
        EXPECT_EQ(names, c.equipment);
    }
}

TEST(ArtgenDescriptions, FormsInheritAndName) {
    Report report;
    const json doc = {
        {"fighters",
         {{{"name", "k"},
           {"weapon", "sword"},
           {"colors", {{"cloth", "#112233"}}},
           {"extras", {"helmet"}},
           {"forms", {{{"colors", {{"armor", "#ffcc00"}}}, {"extras", {"cape"}}}, {{"weapon", "bow"}}}}}}}};
    const auto list = ParseFighters(doc, "f", report);
    ASSERT_EQ(list.size(), 1u);
    // The description itself is form 0 and takes the plain name; the two entries of "forms" follow
    // as k_form1 and k_form2.
    ASSERT_EQ(list[0].forms.size(), 3u);
    EXPECT_EQ(list[0].forms[0].library, "k");
    EXPECT_EQ(list[0].forms[1].library, "k_form1");
    EXPECT_EQ(list[0].forms[2].library, "k_form2");
    EXPECT_EQ(list[0].forms[1].cloth, (Rgba{0x11, 0x22, 0x33, 255}));  // inherited
    EXPECT_EQ(list[0].forms[1].armor, (Rgba{0xff, 0xcc, 0x00, 255}));
    EXPECT_FALSE(list[0].forms[1].helmet);  // a form's extras replace the inherited ones
    EXPECT_TRUE(list[0].forms[1].cape);
    // This form sets nothing but the weapon, so the style follows the form's own bow and not the
    // inherited sword.
    EXPECT_EQ(list[0].forms[2].style, Style::Ranged);
    EXPECT_TRUE(report.lines.empty());
}

TEST(ArtgenAtlas, PackedSpritesDoNotOverlapAndKeepTheirPivot) {
    AtlasBuilder builder("t");
    for (int i = 0; i < 30; ++i) {
        // Widths run from 40 to 89 and do not repeat within 30 sprites, as 7 and 50 share no
        // factor. This matters because equal images share one rectangle, which the overlap check
        // below would count as a collision.
        Canvas c(40 + (i * 7) % 50, 30 + (i * 13) % 60);
        // A border of 5 clear pixels is left on each side for the packer to trim.
        c.FillRect(5, 5, c.W() - 10.f, c.H() - 10.f, Rgba{200, 10, 10, 255});
        builder.Add("s" + std::to_string(i), std::move(c), 20, 25);
    }
    Canvas empty(10, 10);
    // A canvas with nothing drawn on it, added last so that sprites.back() finds it.
    builder.Add("clear", std::move(empty), 5, 5);
    const PackedAtlas a = builder.Pack(256);
    ASSERT_EQ(a.sprites.size(), 31u);
    EXPECT_LE(a.image.W(), 256);
    for (size_t i = 0; i < a.sprites.size(); ++i) {
        const Rect& r = a.sprites[i].rect;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= a.image.W() && r.y + r.h <= a.image.H());
        // Starting at i + 1 tests each pair once and never a sprite against itself. The
        // comparisons are strict, so rectangles that merely touch do not count as overlapping.
        for (size_t j = i + 1; j < a.sprites.size(); ++j) {
            const Rect& o = a.sprites[j].rect;
            EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h)
                << i << " " << j;
        }
    }
    // Trimming cut 5 px from each side, so the pivot (20, 25) sits at (15, 20) inside the trimmed sprite.
    const PackedSprite& s0 = a.sprites[0];
    // The first canvas is 40 x 30; less 5 pixels on each side it is 30 x 20.
    EXPECT_EQ(s0.rect.w, 30);
    EXPECT_EQ(s0.rect.h, 20);
    EXPECT_FLOAT_EQ(s0.pivotX, 15.f / 30);
    // Pivots are fractions of the trimmed sprite, with y measured from the bottom: the pivot lies
    // 20 rows below the top of a sprite 20 high, which leaves 0.
    EXPECT_FLOAT_EQ(s0.pivotY, (20.f - 20.f) / 20);
    EXPECT_EQ(a.image.Get(s0.rect.x, s0.rect.y), (Rgba{200, 10, 10, 255}));
    EXPECT_EQ(a.sprites.back().rect.w, 1);  // a clear sprite still gets a pixel
    const json j = a.Json();
    EXPECT_EQ(j["image"], "t.lz4");
    EXPECT_EQ(j["sprites"]["s0"]["w"], 30);
}

TEST(ArtgenAtlas, RepeatedFramesShareOneImageAndEveryImageRepeatsItsEdges) {
    AtlasBuilder builder("t");
    // "left" and "right" hold the same pixels at other places of their canvases; "split" differs.
    auto square = [](int size, int at) {
        // A 6 x 6 square whose top left corner is at (at, at). The clear margin around it differs
        // between canvases and is trimmed, which leaves equal pixels to share.
        Canvas c(size, size);
        c.FillRect(at, at, 6, 6, Rgba{200, 10, 10, 255});
        return c;
    };
    builder.Add("left", square(10, 2), 5, 5);
    builder.Add("right", square(12, 4), 5, 5);
    Canvas split(8, 4);
    split.FillRect(0, 0, 4, 4, Rgba{0, 0, 255, 255});
    split.FillRect(4, 0, 4, 4, Rgba{255, 255, 0, 128});
    builder.Add("split", std::move(split), 4, 4, false);
    builder.Add("again", square(10, 2), 3, 3);
    // Count() counts names and ImageCount() distinct images: three names share the square and
    // "split" has its own.
    EXPECT_EQ(builder.Count(), 4u);
    EXPECT_EQ(builder.ImageCount(), 2u);
    const PackedAtlas a = builder.Pack(64);
    ASSERT_EQ(a.sprites.size(), 4u);
    const PackedSprite &left = a.sprites[0], &right = a.sprites[1], &cut = a.sprites[2],
                       &again = a.sprites[3];
    EXPECT_EQ(left.rect, right.rect);
    EXPECT_EQ(left.rect, again.rect);
    EXPECT_NE(left.rect, cut.rect);
    // Each name keeps the pivot of its own canvas.
    EXPECT_FLOAT_EQ(left.pivotX, 3.f / 6);
    // The pivot is moved by the margin trimmed from its own canvas: 5 - 4 = 1 pixel into the
    // square here, 3 - 2 = 1 for "again" and 5 - 2 = 3 for "left".
    EXPECT_FLOAT_EQ(right.pivotX, 1.f / 6);
    EXPECT_FLOAT_EQ(again.pivotX, 1.f / 6);
    EXPECT_EQ(a.Json()["sprites"]["right"]["x"], left.rect.x);

    // The width in pixels of the border of repeated edges around each packed image.
    constexpr int e = AtlasBuilder::kExtrude;
    for (const PackedSprite* s : {&left, &cut}) {
        SCOPED_TRACE(s->name);
        const Rect& r = s->rect;
        // The border has to lie inside the atlas, or the loops below would read past the image.
        ASSERT_TRUE(r.x >= e && r.y >= e && r.x + r.w + e <= a.image.W() && r.y + r.h + e <= a.image.H());
        // Every pixel of the border is the nearest edge pixel of the sprite, corners included.
        for (int y = r.y - e; y < r.y + r.h + e; ++y)
            for (int x = r.x - e; x < r.x + r.w + e; ++x) {
                // Clamping maps a border position to the nearest pixel inside: r.x - 1 becomes
                // r.x, and r.x + r.w becomes r.x + r.w - 1. Positions inside the sprite map to
                // themselves.
                const int ix = std::clamp(x, r.x, r.x + r.w - 1), iy = std::clamp(y, r.y, r.y + r.h - 1);
                EXPECT_EQ(a.image.Get(x, y), a.image.Get(ix, iy)) << x << "," << y;
            }
    }
    // The loop above compares the atlas with itself and would pass on a blank one, so known
    // colours are checked too: blue left of the sprite, and to its right yellow with its alpha of
    // 128 kept.
    EXPECT_EQ(a.image.Get(cut.rect.x - 1, cut.rect.y), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(a.image.Get(cut.rect.x + cut.rect.w, cut.rect.y + 3), (Rgba{255, 255, 0, 128}));
    // Borders never overlap: a neighbour's edge is never read.
    const Rect &p = left.rect, &q = cut.rect;
    // Both rectangles are widened by e on each side before the overlap test, so the borders are
    // kept apart and not just the sprites.
    EXPECT_FALSE(p.x - e < q.x + q.w + e && q.x - e < p.x + p.w + e && p.y - e < q.y + q.h + e &&
                 q.y - e < p.y + p.h + e);
}

TEST(ArtgenSound, NotesWavAndBadInput) {
    // Notes are checked against equal temperament with A4 at 440 Hz: C4 is nine semitones lower,
    // 440 * 2^(-9/12) = 261.63. The sharp and the flat cover both accidentals.
    EXPECT_NEAR(NoteFrequency("A4"), 440.f, 0.01f);
    EXPECT_NEAR(NoteFrequency("C4"), 261.63f, 0.01f);
    EXPECT_NEAR(NoteFrequency("C#5"), 554.37f, 0.01f);
    EXPECT_NEAR(NoteFrequency("Bb2"), 116.54f, 0.01f);
    // Text that is not a note gives exactly 0, including a letter without an octave, a second
    // digit and the empty string.
    for (const char* bad : {"H4", "A", "A45", "x", ""}) EXPECT_EQ(NoteFrequency(bad), 0.f) << bad;

    Report report;
    // Each entry aims at one rule: "beep" is too loud, "loop" has a bad note among good ones, "Bad
    // Name" is not an allowed name, and "far" starts beyond the longest sound.
    const json desc = {
        {"sounds",
         {{"beep", {{"parts", {{{"wave", "square"}, {"freq", 1000}, {"length", 0.5}, {"volume", 2.0}}}}}},
          {"loop",
           {{"tempo", 120}, {"steps", 8}, {"tracks", {{{"wave", "sine"}, {"notes", "A4 - . C5 Q9"}}}}}},
          {"Bad Name", {{"parts", json::array()}}},
          {"far", {{"parts", {{{"start", 100}, {"length", 1}}}}}}}}};
    const auto sounds = BuildSounds(desc, report);
    ASSERT_EQ(sounds.size(), 3u);  // the bad name is skipped
    std::map<std::string, std::vector<int16_t>> byName;
    // Looked up by name, so the checks do not depend on the order in which the sounds are built.
    for (const auto& s : sounds) byName[s.name] = s.samples;
    EXPECT_EQ(byName["beep"].size(), static_cast<size_t>(0.5f * kSampleRate));
    // At volume 2.0 the square wave goes past the 16-bit range. Its peak must stay at the largest
    // value, where wrapping would turn it negative.
    EXPECT_EQ(*std::max_element(byName["beep"].begin(), byName["beep"].end()),
              32767);  // clipped, not wrapped
    // At 120 beats a minute a beat is 0.5 s and a step half of that, so 8 steps last 2 s. The
    // length comes from "steps": the track lists five symbols, one of them bad, and neither fact
    // shortens the sound.
    EXPECT_EQ(byName["loop"].size(),
              static_cast<size_t>(8 * 0.25f * kSampleRate));  // eight eighth notes at 120
    // With its part gone the sound still has one sample and is not empty.
    EXPECT_EQ(byName["far"].size(), 1u);                      // a part beyond the limit is dropped
    // Looks for the text in any line, so the order of the lines and further lines do not matter.
    auto has = [&](const char* t) {
        return std::any_of(report.lines.begin(), report.lines.end(),
                           [&](const std::string& l) { return l.find(t) != std::string::npos; });
    };
    EXPECT_TRUE(has("bad note 'Q9'"));
    EXPECT_TRUE(has("Bad Name"));
    EXPECT_TRUE(has("sounds.far"));

    const auto wav = WavBytes({0, 1000, -1000});
    // A header of 44 bytes, then three samples of two bytes.
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    // The second sample starts two bytes after the header, low byte first: 232 + 3 * 256 = 1000.
    EXPECT_EQ(wav[44 + 2] | (wav[44 + 3] << 8), 1000);
}

TEST(ArtgenDescriptions, FamilyFilesAddFightersInFileOrderAndKeepTheFirstOfATwiceDescribedName) {
    const fs::path dir = testing_support::TempPath("artgen_family_files_test");
    fs::remove_all(dir);
    fs::create_directories(dir / "fighters");
    std::ofstream(dir / "fighters.json") << R"({"fighters": [{"name": "a", "weapon": "sword"}]})";
    // Written before 1_early.json although it sorts after it, so the expected order a, b, c comes
    // from the file names and not from the order of creation.
    std::ofstream(dir / "fighters" / "2_late.json")
        << R"({"fighters": [{"name": "c"}, {"name": "a", "weapon": "bow"}]})";
    std::ofstream(dir / "fighters" / "1_early.json") << R"({"fighters": [{"name": "b"}]})";
    // A file that is not JSON by its name is passed over in silence: the single report line
    // expected below belongs to the repeated name.
    std::ofstream(dir / "fighters" / "notes.txt") << "not a description";
    Report report;
    const auto list = LoadFighters(dir.string(), report);
    std::vector<std::string> names;
    for (const auto& f : list) names.push_back(f.name);
    // The second "a" is refused by itself; "c" from the same file is still loaded.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(list[0].forms[0].style, Style::Melee);  // the first description of "a" holds
    ASSERT_EQ(report.lines.size(), 1u);
    EXPECT_NE(report.lines[0].find("fighters/2_late.json: a is described twice"), std::string::npos);
}

TEST(ArtgenWriter, RewritesAndRemovesOnlyItsOwnStaleFiles) {
    const fs::path dir = testing_support::TempPath("artgen_writer_test");
    fs::remove_all(dir);
    fs::create_directories(dir / "atlases");
    // Lies in a folder the writer uses but was not written by it, so both calls have to leave it
    // alone.
    std::ofstream(dir / "atlases" / "someone_else.png") << "x";
    Report report;
    ArtOutput first;
    // The builder's name becomes the file name of the atlas, as in atlases/one.lz4 and
    // atlases/one.json.
    AtlasBuilder a("one"), b("two");
    a.Add("s", Canvas(4, 4), 2, 2, false);
    b.Add("s", Canvas(4, 4), 2, 2, false);
    first.atlases.push_back(a.Pack());
    first.atlases.push_back(b.Pack());
    // The library refers to its atlas and frames by name: "one" and the sprite "s" added above.
    first.clipLibraries["lib"] = ClipLibraryJson("one", {{"idle", 8, true, {"s"}, {}}});
    ASSERT_TRUE(WriteAll(first, {{"beep", {0, 1}}}, dir.string(), report));
    EXPECT_TRUE(fs::exists(dir / "atlases/two.lz4"));
    EXPECT_TRUE(fs::exists(dir / "clips/lib.json"));
    EXPECT_TRUE(fs::exists(dir / "sounds/beep.wav"));
    const json lib = json::parse(std::ifstream(dir / "clips/lib.json"));
    EXPECT_EQ(lib["clips"][0]["frames"][0], "s");

    // Holds atlas "one" again but no "two", no clip library and no sound, so the files the first
    // call wrote for those are now stale.
    ArtOutput second;
    // Pack() leaves the builder usable, so the same atlas can be packed a second time.
    second.atlases.push_back(a.Pack());
    ASSERT_TRUE(WriteAll(second, {}, dir.string(), report));
    EXPECT_TRUE(fs::exists(dir / "atlases/one.lz4"));
    EXPECT_FALSE(fs::exists(dir / "atlases/two.lz4"));
    EXPECT_FALSE(fs::exists(dir / "atlases/two.json"));
    EXPECT_FALSE(fs::exists(dir / "clips/lib.json"));
    EXPECT_FALSE(fs::exists(dir / "sounds/beep.wav"));
    EXPECT_TRUE(fs::exists(dir / "atlases/someone_else.png"));
    // The report is shared by both calls, so neither writing nor removing stale files may add a
    // line.
    EXPECT_TRUE(report.lines.empty());
    fs::remove_all(dir);
}

}  // namespace
