// Texts drawn in a real window by the renderer SDL_RENDER_DRIVER names (the window ctest runs this under
// Xvfb with OpenGL; elsewhere it is skipped). A text texture reused for a shorter text, or passed to
// another text, shows the new text alone: a texture's old pixels, or the undefined pixels of a new
// OpenGL texture, never show around it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_service.h"
#include "engine/render/text_mesh.h"
#include "test_world.h"

namespace {

constexpr float kFontSize = 40;
const char* const kLong = "INVENTORY  HERO SHOP  STAGE  Level 1-1";
const char* const kShort = "HERO";

struct ReuseCase {
    const char* name;
    bool anotherText;  // the short text is another text, given the long one's freed texture
    bool shortFirst;   // the short text drew before the long one made its texture grow
    float scale;       // drawn scaled, a text samples its texture between texels
    bool smoothed;     // textures filtered (SDL's linear scale quality, which a player may ask for)
};
std::ostream& operator<<(std::ostream& os, const ReuseCase& c) {
    return os << c.name;
}

class TextInAWindowTest : public testing_support::TestWorld, public ::testing::WithParamInterface<ReuseCase> {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        if (!std::getenv("BRAWL_WINDOW_TESTS")) GTEST_SKIP() << "needs a display: the window ctest runs it";
        // Read as each texture is made.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, GetParam().smoothed ? "linear" : "nearest");
        render = &engine::AddRenderServices(engine, {.headless = false, .vsync = false});
        ASSERT_TRUE(render->ok());
        ASSERT_FALSE(render->headless()) << "no window could be opened";
        SDL_RendererInfo info;
        ASSERT_EQ(SDL_GetRendererInfo(render->renderer(), &info), 0);
        if (const char* wanted = std::getenv("SDL_RENDER_DRIVER")) {
            ASSERT_STREQ(info.name, wanted);
        }
        auto& camera = engine.scene().CreateObject("Main Camera").AddComponent<engine::Camera>();
        camera.isMain = true;
        camera.background = {0, 0, 0, 1};
    }
    void TearDown() override { SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY); }

    engine::TextMesh& AddText(const char* text) {
        auto& mesh = engine.scene().CreateObject("text").AddComponent<engine::TextMesh>();
        mesh.text = text;
        mesh.fontSize = kFontSize;
        mesh.SetScale({GetParam().scale, GetParam().scale, 1});
        return mesh;
    }
    void Show() {
        render->Draw();  // drawn and shown, as a window frame is
    }
    // The frame as drawn now, RGB.
    std::vector<uint8_t> Frame() {
        render->DrawFrame();
        SDL_Surface* s = render->ReadFrame();
        EXPECT_NE(s, nullptr) << SDL_GetError();
        std::vector<uint8_t> rgb;
        if (!s) return rgb;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                rgb.insert(rgb.end(), p, p + 3);
            }
        SDL_FreeSurface(s);
        return rgb;
    }

    engine::RenderService* render = nullptr;
};

// The short text where a long one was, against the short text drawn from a texture of its own: the
// same frame but for sampling noise, and the text shows.
TEST_P(TextInAWindowTest, AShorterTextShowsNoPixelOfTheOlderOne) {
    const ReuseCase& c = GetParam();
    engine::TextMesh& first = AddText(c.shortFirst ? kShort : kLong);
    Show();
    if (c.shortFirst) {
        first.text = kLong;
        Show();
    }
    engine::TextMesh* shortText = &first;
    if (c.anotherText) {
        first.gameObject().SetActive(false);
        Show();
        Show();  // a whole frame unused: its texture is free
        shortText = &AddText(kShort);
    } else {
        first.text = kShort;
    }
    Show();
    const std::vector<uint8_t> reused = Frame();
    // The texture the short text holds was drawn in the last frame, so a new text gets a new one.
    shortText->gameObject().SetActive(false);
    AddText(kShort);
    const std::vector<uint8_t> fresh = Frame();
    ASSERT_EQ(reused.size(), fresh.size());
    int lit = 0, differing = 0;
    for (size_t i = 0; i < fresh.size(); ++i) {
        lit += fresh[i] > 128;
        differing += std::abs(int(reused[i]) - int(fresh[i])) > 8;
    }
    EXPECT_GT(lit, 100) << "the short text shows";
    EXPECT_EQ(differing, 0) << "pixel channels showing what the texture held before";
}

const ReuseCase kReuseCases[] = {
    {"ChangedToAShorterOne", false, false, 1, false},
    {"ChangedToAShorterOneDrawnLarger", false, false, 1.37f, false},
    {"ChangedToAShorterOneDrawnSmallerSmoothed", false, false, 0.93f, true},
    {"ChangedToAShorterOneDrawnLargerSmoothed", false, false, 1.37f, true},
    {"GrewThenShrankDrawnLargerSmoothed", false, true, 1.61f, true},
    {"AnotherTextTookTheTexture", true, false, 1, false},
    {"AnotherTextTookTheTextureDrawnLargerSmoothed", true, false, 1.61f, true},
};
INSTANTIATE_TEST_SUITE_P(Texts, TextInAWindowTest, ::testing::ValuesIn(kReuseCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
