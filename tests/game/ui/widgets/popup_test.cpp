/*
 * Checks pooled popups from spawn to return: the look each kind of message gives, the rise, and
 * the way back to the pool once the duration has passed. A test spawns a popup, calls one of its
 * show methods and runs frames, which move it and finally recycle it. Since the same object is
 * handed out again, much of the checking is about which parts of a look survive a second message
 * and which are reset on return. Game time is shared by the tests, so the fixture restores its
 * scale after each one.
 */
#include "game/ui/widgets/popup.h"

#include <gtest/gtest.h>

#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/pool/pool.h"
#include "test_world.h"

namespace {

using engine::Color;
using engine::Vec3;
using game::Pool;
using game::Popup;

// A pooled popup template whose text sits on the popup object itself, as in the shipped template.
class PopupTest : public testing_support::TestWorld {
  protected:
    // The original is switched off before it gets its components, so it serves only as the source
    // of copies and does not run as a popup itself.
    PopupTest() {
        original.SetActive(false);
        auto& text = original.AddComponent<engine::TextMesh>();
        original.AddComponent<Popup>().popupText = &text;
        Pool::CreatePool(&original, 2);
    }
    // One test stops game time. Restoring it here works even when a fatal check leaves that test
    // early, and keeps later popups moving.
    ~PopupTest() override { engine::Time::SetScale(1); }

    Popup& Spawn(float y = 0) {
        return *Pool::Spawn(&original, nullptr, {10, y, 0}, 0)->GetComponent<Popup>();
    }
    static engine::TextMesh& Text(Popup& p) { return *p.popupText; }
    void Frames(int n) { engine.RunFrames(n, 1.0f / 60); }

    // Initialised after the base class, which holds the engine, and before the constructor body
    // that uses it.
    engine::GameObject& original = engine.scene().CreateObject("Popup");
};

// The visible state a message leaves on a popup, plus the factor on its rising speed.
struct Look {
    int order;
    Vec3 scale;
    Color color;
    Color secondColor;
    bool gradient;
    float speedFactor;
};

void ExpectLook(Popup& p, const Look& want) {
    engine::TextMesh& t = *p.popupText;
    EXPECT_EQ(t.order, want.order);
    EXPECT_FLOAT_EQ(t.scale().x, want.scale.x);
    EXPECT_FLOAT_EQ(t.scale().y, want.scale.y);
    EXPECT_FLOAT_EQ(t.scale().z, want.scale.z);
    EXPECT_EQ(t.color, want.color);
    // With the gradient off the second colour does not show, and nothing resets it.
    if (want.gradient) {
        EXPECT_EQ(t.secondColor, want.secondColor);
    }
    EXPECT_EQ(t.gradient, want.gradient);
    EXPECT_FLOAT_EQ(p.speedFactor, want.speedFactor);
}

const Color kWhite = Color::White();
const Color kYellow{1, 1, 0, 1};
const Color kGold{1, 0.75f, 0, 1};
// The look of a fresh or reset popup. It copies kWhite, so it must stay below it: constants in one
// file are initialised in order.
const Look kPlain{0, {1, 1, 1}, kWhite, kWhite, false, 1};

// The super critical flag counts only together with the critical one; alone it gives plain damage.
// Of all the styles only a critical hit rises faster, at 1.4.
TEST_F(PopupTest, EachStyleGivesItsLook) {
    struct Case {
        const char* name;
        void (*show)(Popup&);
        Look look;
    };
    const Case cases[] = {
        {"text", [](Popup& p) { p.ShowText("Coin +"); }, kPlain},
        {"status",
         [](Popup& p) { p.ShowStatus("BLOCK"); },
         {0, {0.7f, 0.7f, 0.7f}, {1, 0.5f, 0, 1}, {1, 0, 0, 1}, true, 1}},
        {"damage", [](Popup& p) { p.ShowDamage("12", false, false); }, kPlain},
        {"super critical alone", [](Popup& p) { p.ShowDamage("12", false, true); }, kPlain},
        {"critical",
         [](Popup& p) { p.ShowDamage("12", true, false); },
         {1, {1.5f, 1.5f, 1.5f}, kYellow, kGold, true, 1.4f}},
        {"super critical",
         [](Popup& p) { p.ShowDamage("12", true, true); },
         {2, {2, 2, 1}, kYellow, kGold, true, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Popup& p = Spawn();
        c.show(p);
        EXPECT_FALSE(Text(p).text.empty());
        ExpectLook(p, c.look);
        // Returning the popup resets it, so a case that keeps the look it finds, such as plain
        // damage, does not inherit the one before.
        Pool::Recycle(&p);
    }
}

TEST_F(PopupTest, TextAndPlainDamageKeepTheLookTheyFind) {
    Popup& p = Spawn();
    p.ShowStatus("BLOCK");
    p.ShowText("DODGE");
    EXPECT_EQ(Text(p).text, "DODGE");
    ExpectLook(p, {0, {0.7f, 0.7f, 0.7f}, {1, 0.5f, 0, 1}, {1, 0, 0, 1}, true, 1});

    p.ShowDamage("12", true, true);
    // The super critical hit left order 2, scale 2 and the yellow gradient. The plain hit brings
    // the order back to 0 and keeps the rest.
    p.ShowDamage("7", false, false);  // only the order goes back to 0
    EXPECT_EQ(Text(p).text, "7");
    ExpectLook(p, {0, {2, 2, 1}, kYellow, kGold, true, 1});
}

TEST_F(PopupTest, ReturningToThePoolResetsTheLookButNotTheSecondColour) {
    Popup& first = Spawn();
    first.ShowDamage("99", true, false);
    // Lets some time pass, so the zero expected of `elapsed` below comes from the reset and not
    // from a popup that never ran.
    Frames(3);
    Pool::Recycle(&first);
    EXPECT_EQ(Text(first).text, "");
    EXPECT_FLOAT_EQ(first.elapsed, 0);
    ExpectLook(first, kPlain);
    EXPECT_EQ(Text(first).secondColor, kGold);

    // The next popup taken from the pool is the reset one; a status word on it has order 0 and factor 1.
    Spawn();
    // The pool was made with two. `first` went back behind the unused one, so the spawn above
    // takes that one and this spawn gets `first`.
    Popup& reused = Spawn();
    ASSERT_EQ(&reused, &first);
    reused.ShowStatus("BLOCK");
    EXPECT_EQ(Text(reused).order, 0);
    EXPECT_FLOAT_EQ(reused.speedFactor, 1);
}

// 30 frames are half a second: 100 units a second give 50, and 70 with the critical factor of 1.4.
TEST_F(PopupTest, RisesAtItsSpeedTimesItsFactor) {
    Popup& plain = Spawn(0);
    Popup& critical = Spawn(0);
    // A third popup from a pool made with two, so the pool has to supply one more.
    Popup& super = Spawn(0);
    plain.ShowDamage("1", false, false);
    critical.ShowDamage("2", true, false);
    super.ShowDamage("3", true, true);
    Frames(30);
    EXPECT_NEAR(plain.transform().position().y, 50, 0.01f);
    EXPECT_NEAR(critical.transform().position().y, 70, 0.01f);
    EXPECT_NEAR(super.transform().position().y, 50, 0.01f);
    EXPECT_FLOAT_EQ(plain.transform().position().x, 10) << "x stays";

    // Stopped game time stops it.
    engine::Time::SetScale(0);
    // Frames still run but carry no game time, so the popup must stay at 50.
    Frames(10);
    EXPECT_NEAR(plain.transform().position().y, 50, 0.01f);
}

TEST_F(PopupTest, ReturnsToThePoolOnceItsDurationHasPassed) {
    Popup& p = Spawn(0);
    p.ShowDamage("5", false, false);
    // 58 frames are about 0.97 s and the three more below make about 1.02 s. The duration ends in
    // between, with room on both sides for rounding in the summed frame times.
    Frames(58);
    ASSERT_EQ(Pool::CountSpawned(&original), 1);
    const float risen = p.transform().position().y;
    EXPECT_NEAR(risen, 100 * 58 / 60.0f, 0.01f);
    Frames(3);
    EXPECT_EQ(Pool::CountSpawned(&original), 0);
    EXPECT_FALSE(p.gameObject().activeSelf());
}

// Runs the same course on the template from the library, whose speed and duration come from its
// own data. From 75 it should reach about 171.7 after 58 frames.
TEST_F(PopupTest, TheShippedPopupRisesAboutItsSpeedInItsDuration) {
    engine::GameObject* shipped = engine::TemplateLibrary::Instance().Get("popup");
    ASSERT_NE(shipped, nullptr);
    Pool::CreatePool(shipped, 1);
    Popup& p = *Pool::Spawn(shipped, nullptr, {0, 75, 0}, 0)->GetComponent<Popup>();
    ASSERT_TRUE(p.popupText);
    EXPECT_EQ(&p.popupText->gameObject(), &p.gameObject());
    p.ShowStatus("BLOCK");
    Frames(58);
    EXPECT_NEAR(p.transform().position().y, 75 + 100 * 58 / 60.0f, 0.01f);
    Frames(3);
    EXPECT_EQ(Pool::CountSpawned(shipped), 0);
    EXPECT_EQ(Pool::CountPooled(shipped), 1);
    // `p` can still be read here because the pool keeps the returned object instead of destroying
    // it.
    EXPECT_EQ(p.popupText->text, "");
}

}  // namespace
