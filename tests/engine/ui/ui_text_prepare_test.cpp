// A dialog's texts prepared on the screen before it draw from glyphs made then: at rest, and through every
// size an opening scale or a pulse above them passes through, so showing the dialog rasterises nothing.
#include <gtest/gtest.h>

#include "engine/render/draw_context.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_service.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_animation.h"

namespace {

using engine::UiAnimation;

class TextPrepare : public render_test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        AddMainCamera();
    }
    engine::GameObject& Make(const char* name, engine::GameObject* parent = nullptr) {
        return engine.scene().CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    engine::TextMesh& AddText(engine::GameObject& parent, const char* text, float fontSize) {
        auto& t = Make("Label", &parent).AddComponent<engine::TextMesh>();
        t.text = text;
        t.fontSize = fontSize;
        return t;
    }
    size_t Glyphs() const { return render->textWork().glyphs; }
    // Plays frames of a 60th of a second, each drawn, until the element stops animating.
    void PlayDrawn(engine::GameObject& element) {
        for (int frame = 0; frame < 120 && (frame == 0 || UiAnimation::IsAnimating(element)); ++frame) {
            engine.Frame(1.0f / 60);
            render->lastCounts();  // draws the frame
        }
    }
};

enum class Scaling { None, OpeningFromNothing, OpeningThatOvershoots, Pulse, OnTheParentOfThePreparedTree };

struct PrepareCase {
    const char* name;
    Scaling scaling;
    const char *title, *score;  // letters of their own: no case finds another's glyphs
};

TEST_F(TextPrepare, ShowingAPreparedDialogMakesNoGlyph) {
    const PrepareCase cases[] = {
        {"at rest", Scaling::None, "Stage 1-1", "Hi-score"},
        {"an opening scale from nothing", Scaling::OpeningFromNothing, "ABC", "DEF"},
        {"an opening that overshoots its size", Scaling::OpeningThatOvershoots, "STU", "VWX"},
        {"a pulse to 1.4 times", Scaling::Pulse, "GHI", "JKL"},
        {"scaled above the prepared tree", Scaling::OnTheParentOfThePreparedTree, "MNO", "PQR"},
    };
    for (const PrepareCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& holder = Make("Holder");
        engine::GameObject& dialog = Make("Dialog", &holder);
        dialog.transform().SetLocalScale({1.5f, 1.5f, 1});
        UiAnimation& animation = (c.scaling == Scaling::OnTheParentOfThePreparedTree ? holder : dialog)
                                     .AddComponent<UiAnimation>();
        if (c.scaling == Scaling::Pulse)
            animation.show.pulse = {true, 1.4f, 1, {0.3f, 0, engine::UiEase::InOutSine}};
        else if (c.scaling != Scaling::None)
            animation.show.scale = {true,
                                    {0, 0, 1},
                                    {0.3f, 0,
                                     c.scaling == Scaling::OpeningThatOvershoots ? engine::UiEase::OutBack
                                                                                 : engine::UiEase::OutQuad}};
        AddText(dialog, c.title, 24);
        AddText(dialog, c.score, 16);
        holder.SetActive(false);

        const int prepared = render->PrepareTextsOf(dialog);
        EXPECT_EQ(prepared, 2);
        const size_t made = Glyphs();
        EXPECT_GT(made, 0u);
        holder.SetActive(true);
        UiAnimation::Show(animation.gameObject());
        PlayDrawn(animation.gameObject());
        EXPECT_GT(render->lastCounts().quads, 0) << "the texts are drawn";
        EXPECT_EQ(Glyphs(), made) << "glyphs made while the dialog showed";
        holder.Destroy();
        engine.Frame(1.0f / 60);
    }
}

// A text showing at rest is left to the frame that first draws it, which makes its glyphs; an empty text
// is not counted.
TEST_F(TextPrepare, ATextShowingAtRestMakesItsGlyphsWhenFirstDrawn) {
    engine::GameObject& dialog = Make("Dialog");
    AddText(dialog, "", 24);
    AddText(dialog, "NEW", 24);
    const size_t before = Glyphs();
    EXPECT_EQ(render->PrepareTextsOf(dialog), 0);
    EXPECT_EQ(Glyphs(), before);
    render->DrawFrame();
    EXPECT_GT(render->lastCounts().quads, 0);
    EXPECT_EQ(Glyphs(), before + 3);
}

}  // namespace
