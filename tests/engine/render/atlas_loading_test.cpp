// Atlas images: the LZ4 image codec round-trips and refuses damaged files; the texture cache decodes an
// atlas once, frees what a scene change no longer needs, warns (naming the atlas) when a frame has to
// decode one, and draws nothing for an image that will not load.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/atlas_image.h"
#include "engine/render/lz4_image.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

using render_test::Rgb;

namespace {

// A small image whose every pixel differs, padded rows included when pitch > width * 4.
std::vector<uint8_t> Pattern(int w, int h, int pitch) {
    // Padding bytes start as 0xEE and are not written again, so a coder that takes them for pixels
    // gives a visible mismatch.
    std::vector<uint8_t> p(static_cast<size_t>(pitch) * h, 0xEE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = p.data() + y * pitch + x * 4;
            // 13 and 7 are odd, so these bytes do not repeat within 256 columns or rows, and a
            // pixel that lands in the wrong place is noticed.
            px[0] = static_cast<uint8_t>(x * 13), px[1] = static_cast<uint8_t>(y * 7);
            px[2] = static_cast<uint8_t>(x + y), px[3] = static_cast<uint8_t>(x * y % 256);
        }
    return p;
}

TEST(Lz4Image, RoundTripsRowsOfAnyPitchIntoTheRenderersByteOrder) {
    // The source pitch is 37 * 4 + 12 = 160 bytes, while the decoded rows are packed at 148.
    // Mixing up the two strides breaks the comparison from the second row on.
    const int w = 37, h = 11, pitch = w * 4 + 12;
    const auto source = Pattern(w, h, pitch);
    const auto file = engine::EncodeLz4Image(source.data(), w, h, pitch);
    int dw = 0, dh = 0;
    std::string error;
    ASSERT_TRUE(engine::Lz4ImageSize(file.data(), file.size(), dw, dh, error)) << error;
    EXPECT_EQ(dw, w);
    EXPECT_EQ(dh, h);
    // DecodeLz4Image is given no buffer size, so the caller must provide width * height * 4 bytes,
    // as read from the header beforehand.
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    ASSERT_TRUE(engine::DecodeLz4Image(file.data(), file.size(), out.data(), error)) << error;
    // R, G, B, A in, B, G, R, A out.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* in = source.data() + y * pitch + x * 4;
            const uint8_t* px = out.data() + (y * w + x) * 4;
            ASSERT_EQ((std::vector<int>{px[0], px[1], px[2], px[3]}),
                      (std::vector<int>{in[2], in[1], in[0], in[3]}))
                << x << "," << y;
        }
    // The encoder reports a size it will not take by returning an empty vector: a zero width here,
    // and one pixel over the largest side below.
    EXPECT_TRUE(engine::EncodeLz4Image(source.data(), 0, h, pitch).empty());
    EXPECT_TRUE(engine::EncodeLz4Image(source.data(), engine::kLz4ImageLargestSide + 1, 1, pitch).empty());
}

TEST(Lz4Image, DamagedFilesAreRefusedWithAReason) {
    const int w = 16, h = 16;
    const auto good = engine::EncodeLz4Image(Pattern(w, h, w * 4).data(), w, h, w * 4);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    };
    // Each damaged file is a fresh copy of the good one with a single change, so the cases cannot
    // affect each other.
    auto with = [&](auto change) {
        auto b = good;
        change(b);
        return b;
    };
    // The edits rely on the header layout: magic in bytes 0 to 3, width in 4 to 7 and height in 8
    // to 11, lowest byte first. Setting byte 11 to 0x7F makes the height 0x7F000010, far out of
    // range. Setting byte 8 changes the height from 16 to 8 or 32, so the header promises 512 or
    // 2048 bytes while the data unpacks to 1024.
    const Case cases[] = {
        {"empty", {}, "not an LZ4 image"},
        {"other magic", with([](auto& b) { b[0] = 'P'; }), "not an LZ4 image"},
        {"no width", with([](auto& b) { b[4] = b[5] = b[6] = b[7] = 0; }), "out of range"},
        {"too tall", with([](auto& b) { b[11] = 0x7F; }), "out of range"},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 9), "LZ4 image"},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 12), "LZ4 image"},
        {"larger than the header says", with([](auto& b) { b[8] = 8; }), "LZ4 image"},
        {"smaller than the header says", with([](auto& b) { b[8] = 32; }), "LZ4 image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> out(64 * 64 * 4);  // room for any size a case's header names
        std::string error;
        EXPECT_FALSE(engine::DecodeLz4Image(c.bytes.data(), c.bytes.size(), out.data(), error));
        // The expected text is only a part of the message, so the rest of the wording may change.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Writes small atlases and places sprites from them. The helpers agree on one naming rule: atlas
// "sky" holds the sprite "sky_sprite", so a change to the name in WriteJson needs the same change
// in AddSprite.
class TextureCacheTest : public render_test::RenderFixture {
  protected:
    // A one-sprite atlas "<name>" of one colour, written in the generated atlases' own format.
    void WriteAtlas(const std::string& name, Uint8 r, Uint8 g, Uint8 b) {
        std::vector<uint8_t> px(16 * 16 * 4);
        for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = 255;
        const auto file = engine::EncodeLz4Image(px.data(), 16, 16, 16 * 4);
        // Binary mode keeps the bytes as they are on platforms that translate line ends in text
        // files.
        std::ofstream(dir_ / "atlases" / (name + ".lz4"), std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        WriteJson(name, name + ".lz4");
    }
    // Separate from WriteAtlas so that a test can describe an atlas whose image is absent or
    // damaged.
    void WriteJson(const std::string& name, const std::string& image) {
        std::ofstream(dir_ / "atlases" / (name + ".json"))
            << R"({"image": ")" << image << R"(", "sprites": {")" << name
            << R"(_sprite": {"x": 0, "y": 0, "w": 16, "h": 16}}})";
    }
    void AddSprite(const std::string& atlas, float x) {
        auto& go = engine.scene().CreateObject(atlas);
        go.transform().SetPosition({x, 0, 0});
        go.AddComponent<engine::SpriteRenderer>().SetSprite(atlas + "_sprite", atlas);
    }
};

TEST_F(TextureCacheTest, PreparedAtlasesDrawWithoutDecodingAndOthersAreNamedInAWarning) {
    WriteAtlas("sky", 0, 0, 255);
    WriteAtlas("grass", 0, 255, 0);
    AddMainCamera();
    AddSprite("sky", -100);
    AddSprite("grass", 100);
    // Only "sky" is prepared; "grass" is left for the drawing to decode, which is what the warning
    // is about.
    EXPECT_TRUE(render->PrepareAtlas("sky"));
    EXPECT_FALSE(render->PrepareAtlas("sky"));  // done once
    // False covers both an atlas that is already decoded and a name that is unknown.
    EXPECT_FALSE(render->PrepareAtlas("no_such_atlas"));
    engine::LogCapture log;
    EXPECT_EQ(PixelAtWorld(-100, 0), (Rgb{0, 0, 255}));
    EXPECT_EQ(PixelAtWorld(100, 0), (Rgb{0, 255, 0}));
    EXPECT_EQ(log.Count(spdlog::level::warn, "atlas \"grass\" was decoded during play"), 1u);
    EXPECT_EQ(log.Count("atlas \"sky\" was decoded"), 0u);
    // One was decoded by the preparation and one by the drawing, and both count.
    EXPECT_EQ(render->decodedAtlasCount(), 2u);
}

TEST_F(TextureCacheTest, ASceneChangeFreesWhatTheNextSceneDoesNotDraw) {
    WriteAtlas("sky", 0, 0, 255);
    WriteAtlas("grass", 0, 255, 0);
    WriteAtlas("sea", 0, 128, 255);
    for (const char* name : {"sky", "grass", "sea"}) EXPECT_TRUE(render->PrepareAtlas(name));
    // The list may name an atlas that was not decoded: the name is ignored and nothing is loaded
    // for it.
    render->ReleaseAtlasesExcept({"sky", "not_decoded"});
    EXPECT_EQ(render->decodedAtlasCount(), 1u);
    EXPECT_FALSE(render->PrepareAtlas("sky"));   // kept
    EXPECT_TRUE(render->PrepareAtlas("grass"));  // freed: decoded again
    EXPECT_EQ(render->decodedAtlasCount(), 2u);
}

TEST_F(TextureCacheTest, AnImageThatWillNotLoadIsLoggedAndDrawsNothing) {
    WriteAtlas("sky", 0, 0, 255);
    // Three ways to fail follow: a file that is no valid LZ4 image, a file that does not exist,
    // and a PNG name over plain text.
    std::ofstream(dir_ / "atlases" / "broken.lz4") << "BRZ4 not really";
    WriteJson("broken", "broken.lz4");
    WriteJson("missing", "missing.lz4");
    WriteJson("garbled", "garbled.png");
    std::ofstream(dir_ / "atlases" / "garbled.png") << "not a png";
    // Mid grey, 0.5 of 255 rounded to 128, so that a failed sprite drawn as a black or white box
    // would show up against it.
    AddMainCamera({0.5f, 0.5f, 0.5f, 1});
    AddSprite("broken", -200);
    AddSprite("missing", 0);
    AddSprite("garbled", 200);
    AddSprite("sky", 400);
    engine::LogCapture log;
    // True means that this call made the first attempt, not that the image loaded.
    for (const char* name : {"broken", "missing", "garbled"}) EXPECT_TRUE(render->PrepareAtlas(name)) << name;
    const Rgb background{128, 128, 128};
    EXPECT_EQ(PixelAtWorld(-200, 0), background);
    EXPECT_EQ(PixelAtWorld(0, 0), background);
    EXPECT_EQ(PixelAtWorld(200, 0), background);
    EXPECT_EQ(PixelAtWorld(400, 0), (Rgb{0, 0, 255}));  // the rest draws on
    for (const char* file : {"broken.lz4", "missing.lz4", "garbled.png"})
        EXPECT_EQ(log.Count(spdlog::level::warn, std::string(file) + " could not be loaded"), 1u) << file;
    // Known not to load: asked again, nothing is read or logged again.
    EXPECT_FALSE(render->PrepareAtlas("broken"));
    // Drawing again must not retry the load either, so the count for broken.lz4 stays at one over
    // the whole test.
    Redraw();
    EXPECT_EQ(PixelAtWorld(-200, 0), background);
    EXPECT_EQ(log.Count("broken.lz4 could not be loaded"), 1u);
}

}  // namespace
