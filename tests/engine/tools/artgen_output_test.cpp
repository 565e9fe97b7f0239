// Checks the art the build generated: every fighter library is complete and every sprite it names exists.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/asset_paths.h"
#include "engine/render/atlas_image.h"
#include "tools/artgen/description.h"
#include "tools/artgen/pose.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The folders are looked up once, when these constants are initialized before main runs, so the
// asset paths must already be resolvable then and no test can redirect them.
const fs::path kGenerated = engine::AssetPaths::Generated();
const fs::path kAssets = engine::AssetPaths::Root();

// A file that cannot be opened gives a null value, and broken JSON gives a discarded one, because
// the last argument turns parse exceptions off. Neither counts as an object, so callers check
// is_object() before at(), which throws on anything else.
json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    if (!in) return json();
    return json::parse(in, nullptr, false);
}

// Builds the expected library names from the art descriptions rather than from the generated
// folder, so a library the build failed to write is still looked for. A fighter with two forms
// adds two entries.
std::vector<std::string> FighterLibraries() {
    artgen::Report report;
    std::vector<std::string> libs;
    for (const auto& f : artgen::LoadFighters((kAssets / "art").string(), report))
        for (const auto& form : f.forms) libs.push_back(form.library);
    // The message after << is evaluated only when the expectation fails, that is when lines has an
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(report.lines.empty()) << report.lines.front();
    return libs;
}

// Every frame of a clip library names a sprite of its atlas, and each sprite lies inside the atlas image.
void ExpectLibraryResolves(const std::string& library) {
    // The ASSERT checks below return from this helper alone; the calling test goes on afterwards.
    // The trace puts the library name on each failure reported in here.
    SCOPED_TRACE(library);
    const json lib = ReadJson(kGenerated / "clips" / (library + ".json"));
    ASSERT_TRUE(lib.is_object());
    const std::string atlasName = lib.at("atlas").get<std::string>();
    const json atlas = ReadJson(kGenerated / "atlases" / (atlasName + ".json"));
    ASSERT_TRUE(atlas.is_object());
    EXPECT_EQ(atlas.at("image"), atlasName + ".lz4");
    std::string error;
    // The surface belongs to this function once it is returned, and is freed after the bounds
    // loop, the last place that needs its size.
    SDL_Surface* image =
        engine::ReadAtlasImage((kGenerated / "atlases" / (atlasName + ".lz4")).string(), error);
    ASSERT_NE(image, nullptr) << error;
    for (const auto& [name, s] : atlas.at("sprites").items()) {
        const int x = s.at("x"), y = s.at("y"), w = s.at("w"), h = s.at("h");
        // A sprite may touch the right and bottom edges but not pass them: in an image 128 wide, x
        // = 32 with w = 96 fits (128 <= 128), while x = 33 does not. Empty sprites fail through w
        // > 0 and h > 0.
        EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= image->w && y + h <= image->h) << name;
    }
    SDL_FreeSurface(image);
    for (const auto& clip : lib.at("clips"))
        for (const auto& frame : clip.at("frames"))
            EXPECT_TRUE(atlas.at("sprites").contains(frame.get<std::string>())) << frame;
}

// Walks from the expected libraries to the clips each must have, then to the timing, events and
// frame names of each clip. An ASSERT that fails here ends the whole test, so the libraries after
// it go unchecked.
TEST(GeneratedArt, EveryFighterLibraryHasEveryStateClip) {
    static const std::set<std::string> kLooping = {"idle", "fall",      "charge", "guard",
                                                   "move", "move_back", "dash"};
    // Clips that play once and still carry no event. A clip in neither this set nor kLooping must
    // have exactly one.
    static const std::set<std::string> kNoEvents = {"block", "dodge", "damage", "die"};
    const auto libs = FighterLibraries();
    // Guards against an empty or shortened list, with which the loop below would pass without
    // checking much.
    ASSERT_GE(libs.size(), 7u);
    EXPECT_NE(std::find(libs.begin(), libs.end(), "hero_knight_form1"), libs.end());
    for (const std::string& library : libs) {
        SCOPED_TRACE(library);
        const json lib = ReadJson(kGenerated / "clips" / (library + ".json"));
        ASSERT_TRUE(lib.is_object()) << "missing clip library";
        EXPECT_EQ(lib.at("atlas"), library);
        // Indexed by name, so the order of clips in the file does not matter; if a name occurred
        // twice, the later clip would replace the earlier one.
        std::map<std::string, json> byName;
        for (const auto& c : lib.at("clips")) byName[c.at("name").get<std::string>()] = c;
        for (const std::string& name : artgen::FighterClipNames()) {
            SCOPED_TRACE(name);
            // Must come before byName[name], which would insert a null entry for a missing clip
            // instead of reporting it.
            ASSERT_TRUE(byName.count(name));
            const json& c = byName[name];
            const int frames = static_cast<int>(c.at("frames").size());
            EXPECT_GE(frames, 3);
            EXPECT_GT(c.at("fps").get<double>(), 0);
            EXPECT_EQ(c.at("loop").get<bool>(), kLooping.count(name) == 1);
            const auto events = c.at("events").get<std::vector<int>>();
            // An event is an index into the clip's own frames: with 3 frames, 0 to 2 are valid and
            // 3 is not.
            for (int e : events) EXPECT_TRUE(e >= 0 && e < frames) << "event " << e;
            if (kLooping.count(name) || kNoEvents.count(name))
                EXPECT_TRUE(events.empty());
            else
                EXPECT_EQ(events.size(), 1u);
            // Frames are numbered from 0 in playing order, as in hero_knight_form1_idle_0, then
            // _1. EXPECT_EQ evaluates its arguments once, so i++ advances by one per frame.
            int i = 0;
            for (const auto& f : c.at("frames"))
                EXPECT_EQ(f, library + "_" + name + "_" + std::to_string(i++));
        }
        ExpectLibraryResolves(library);
    }
}

// Every hero (a fighter named hero_...) has its round icon in the hero icon atlas, and nothing else is in it.
TEST(GeneratedArt, EveryHeroHasItsIconAndOnlyHeroesDo) {
    artgen::Report report;
    std::set<std::string> heroes;
    for (const auto& f : artgen::LoadFighters((kAssets / "art").string(), report))
        if (f.name.rfind("hero_", 0) == 0) heroes.insert("icon_" + f.name);
    // Without this floor, an empty hero list and an empty atlas would compare equal below.
    ASSERT_GE(heroes.size(), 6u);
    const json atlas = ReadJson(kGenerated / "atlases/hero_icons.json");
    ASSERT_TRUE(atlas.is_object());
    std::set<std::string> sprites;
    for (const auto& [name, s] : atlas.at("sprites").items()) {
        sprites.insert(name);
        EXPECT_EQ(s.at("w"), 96) << name;
        EXPECT_EQ(s.at("h"), 96) << name;
    }
    // Comparing whole sets catches both a hero without an icon and an icon without a hero.
    EXPECT_EQ(sprites, heroes);
    EXPECT_TRUE(fs::exists(kGenerated / "atlases/hero_icons.lz4"));
}

// A hero's figure sheet is its base form's idle clip, frame for frame the size and pivot of the battle
// atlas's, under names of its own; other fighters and later forms have none.
TEST(GeneratedArt, EveryHeroHasAFigureSheetOfItsIdleClip) {
    artgen::Report report;
    size_t sheets = 0;
    for (const auto& f : artgen::LoadFighters((kAssets / "art").string(), report))
        for (size_t k = 0; k < f.forms.size(); ++k) {
            const std::string library = f.forms[k].library, sheet = library + "_figure";
            SCOPED_TRACE(sheet);
            // Only form 0 of a hero qualifies. The assertion after it compares existence with this
            // flag, so a sheet that should not be there fails just as a missing one does.
            const bool wanted = k == 0 && f.name.rfind("hero_", 0) == 0;
            ASSERT_EQ(fs::exists(kGenerated / "clips" / (sheet + ".json")), wanted);
            if (!wanted) continue;
            ++sheets;
            ExpectLibraryResolves(sheet);
            const json lib = ReadJson(kGenerated / "clips" / (sheet + ".json"));
            // Checked before [0], since indexing a const JSON array does no bounds check.
            ASSERT_EQ(lib.at("clips").size(), 1u);
            const json& idle = lib.at("clips")[0];
            EXPECT_EQ(idle.at("name"), "idle");
            // Stays null if the battle library has no idle clip; at() on null then throws, which
            // fails the test.
            json battleIdle;
            const json battleLib = ReadJson(kGenerated / "clips" / (library + ".json"));
            for (const auto& c : battleLib.at("clips"))
                if (c.at("name") == "idle") battleIdle = c;
            // Equal lengths are required before the loop, which uses one index for both frame
            // lists.
            ASSERT_EQ(idle.at("frames").size(), battleIdle.at("frames").size());
            EXPECT_EQ(idle.at("fps"), battleIdle.at("fps"));
            EXPECT_EQ(idle.at("loop"), true);
            // Held by value on purpose: ReadJson returns a temporary, and a reference to its
            // "sprites" member would dangle after this statement.
            const json sprites = ReadJson(kGenerated / "atlases" / (sheet + ".json")).at("sprites");
            const json battle = ReadJson(kGenerated / "atlases" / (library + ".json")).at("sprites");
            for (size_t i = 0; i < idle.at("frames").size(); ++i) {
                const std::string own = idle.at("frames")[i], theirs = battleIdle.at("frames")[i];
                EXPECT_EQ(own, sheet + "_idle_" + std::to_string(i));
                // Size and pivot must agree, but x and y are left out because they are positions
                // inside two separate atlas images.
                for (const char* key : {"w", "h", "pivotX", "pivotY"})
                    EXPECT_EQ(sprites.at(own).at(key), battle.at(theirs).at(key)) << own << " " << key;
            }
        }
    EXPECT_GE(sheets, 6u);
}

// The names are a required minimum: further effects in the library do not fail this test.
TEST(GeneratedArt, EffectsLibraryResolves) {
    ExpectLibraryResolves("effects");
    const json lib = ReadJson(kGenerated / "clips/effects.json");
    std::set<std::string> names;
    for (const auto& c : lib.at("clips")) names.insert(c.at("name").get<std::string>());
    for (const char* n : {"hit_spark", "slash_arc", "arrow", "fireball", "magic_orb", "dust_puff",
                          "buff_aura", "pickup_glow", "pierce_bolt", "clash_wave"})
        EXPECT_TRUE(names.count(n)) << n;
}

TEST(GeneratedArt, IconUiAndStageAtlasesHoldTheirSprites) {
    // The order matters: the loops below add the numbered and per-stat names to expected[0], the
    // icons entry.
    std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"icons", {"icon_coin", "icon_diamond", "icon_ruby"}},
        {"ui", {"ui_button_round", "ui_button_round_pressed",
                "ui_button_rect",  "ui_button_rect_pressed",
                "ui_panel",        "ui_bar_back",
                "ui_bar_fill",     "ui_pad_base",
                "ui_pad_knob",     "ui_arrow_left",
                "ui_arrow_right",  "ui_star",
                "ui_toggle_on",    "ui_toggle_off",
                "ui_checkbox_on",  "ui_checkbox_off",
                "ui_logo",         "ui_notice",
                "ui_dialog",       "ui_star_on",
                "ui_star_off",     "ui_lock",
                "ui_glow"}},
        {"stage",
         {"stage_ground", "stage_wall", "stage_bg_far", "stage_bg_mid", "stage_bg_near", "stage_platform"}},
    };
    // Adds 4 x 5 = 20 names, icon_armor_0 to icon_accessory_4.
    for (const char* kind : {"armor", "glove", "shoes", "accessory"})
        for (int t = 0; t < 5; ++t)
            expected[0].second.push_back(std::string("icon_") + kind + "_" + std::to_string(t));
    for (int i = 0; i < 4; ++i) expected[0].second.push_back("icon_consumable_" + std::to_string(i));
    // One skill icon per entry of icons.json's "skills", one medal per entry of its "achievements".
    const json icons = ReadJson(kAssets / "art/icons.json");
    // The loop runs over the count read from the file, not over 99, so after a change in the
    // number of skills only the count check needs a new value.
    const size_t skillIcons = icons.at("skills").size();
    EXPECT_EQ(skillIcons, 99u) << "one per skill";
    for (size_t i = 0; i < skillIcons; ++i) expected[0].second.push_back("icon_skill_" + std::to_string(i));
    const size_t medals = icons.at("achievements").size();
    EXPECT_EQ(medals, 6u) << "one per achievement";
    for (size_t i = 0; i < medals; ++i) expected[0].second.push_back("icon_achievement_" + std::to_string(i));
    for (const char* stat : {"max_hp", "max_sp", "attack", "defense", "critical_damage", "critical_rate",
                             "super_critical_rate", "block_rate", "dodge_rate", "move_speed", "attack_range"})
        expected[0].second.push_back(std::string("icon_status_") + stat);
    expected[0].second.push_back("equipment-default");
    expected[0].second.push_back("consumable-default");
    // The equipment atlas: each tier of icons.json in each of its rarities, for the four kinds.
    static const char* const kRarities[] = {"common", "uncommon", "rare", "epic", "legendary"};
    // Pushed before the tier loops because they append through back(), which must be this entry.
    expected.push_back({"equipment", {}});
    const json tiers = ReadJson(kAssets / "art/icons.json").at("equipment").at("tiers");
    // Tiers count from 1 in the names, and the rarity numbers index kRarities, so they must be 0
    // to 4. The first tier with rarity 2 gives icon_armor_t1_rare and its three siblings.
    for (size_t t = 0; t < tiers.size(); ++t)
        for (const char* kind : {"armor", "glove", "shoes", "accessory"})
            for (int r : tiers[t].at("rarities"))
                expected.back().second.push_back(std::string("icon_") + kind + "_t" + std::to_string(t + 1) +
                                                 "_" + kRarities[r]);
    for (const auto& [atlas, sprites] : expected) {
        const json a = ReadJson(kGenerated / "atlases" / (atlas + ".json"));
        ASSERT_TRUE(a.is_object()) << atlas;
        // Equal counts plus every expected name being present leave no room for extra sprites. The
        // icons come to 3 + 20 + 4 + 99 + 6 + 11 + 2 = 145.
        EXPECT_EQ(a.at("sprites").size(), sprites.size()) << atlas;
        for (const auto& s : sprites) EXPECT_TRUE(a.at("sprites").contains(s)) << s;
        EXPECT_TRUE(fs::exists(kGenerated / "atlases" / (atlas + ".lz4"))) << atlas;
    }
}

// Reads header fields at fixed offsets, so it accepts only the plain layout with a 44-byte header
// directly followed by the samples.
TEST(GeneratedArt, SoundsAreMono16BitAt22050) {
    const char* kNames[] = {"hit",   "swing",          "shot_arrow", "shot_gun",   "coin",
                            "click", "level_complete", "level_fail", "music_story"};
    for (const char* n : kNames) {
        SCOPED_TRACE(n);
        std::ifstream in(kGenerated / "sounds" / (std::string(n) + ".wav"), std::ios::binary);
        ASSERT_TRUE(in);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Makes the header reads below stay inside the buffer and requires at least one byte of
        // sound.
        ASSERT_GT(b.size(), 44u);
        // WAV numbers are little-endian: the bytes 0x22 0x56 give 0x22 + 0x5600 = 22050.
        auto u16 = [&](size_t at) { return b[at] | (b[at + 1] << 8); };
        auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | (u16(at + 2) << 16)); };
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        EXPECT_EQ(u16(20), 1);       // PCM
        EXPECT_EQ(u16(22), 1);       // mono
        EXPECT_EQ(u32(24), 22050u);  // sample rate
        EXPECT_EQ(u16(34), 16);      // bits
        // The data size must cover everything after the header, so a truncated file or trailing
        // chunks fail.
        EXPECT_EQ(u32(40), b.size() - 44);
    }
}

}  // namespace
