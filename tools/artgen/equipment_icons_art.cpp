// Equipment icons. Each piece shows its kind's item in its tier's materials and style (a cotton shirt, a
// suit, a robe, a plate; a glove or a gauntlet; a boot or a greave; a ring or a necklace) on a frame in
// its rarity's colour with one star per rarity step; the tier's number sits in the top-left corner.
// Epic pieces glow and legendary ones shine.
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>

#include "tools/artgen/icon_parts.h"
#include "tools/artgen/icon_sets.h"

namespace artgen {

namespace {

// Draws equipment icons from coordinates given as fractions of the side and hands them to two
// atlases. BuildEquipmentIcons turns JSON into Look records through ParseTiers, then calls Icon
// per kind and rarity; Icon lays down frame, aura, outlined item, stars and badge in that order,
// and Item picks the drawing function by kind. A kind's number indexes the name table, the style
// table and a Look's styles and selects the case in Item, so these must change together. Styles
// are checked while parsing, because the drawing functions give an unmatched name their last
// branch.
constexpr int kKinds = 4, kRarities = 5;
// These words are both the JSON keys of a tier's styles and part of the icon names, so renaming
// one changes the input format and the output together.
const char* const kKindNames[kKinds] = {"armor", "glove", "shoes", "accessory"};
// The position is the rarity index, which Aura compares with 3 and 4. Tier icons carry the word in
// their name, drop icons the digit.
const char* const kRarityNames[kRarities] = {"common", "uncommon", "rare", "epic", "legendary"};
// A new style needs an entry here, or ParseTiers rejects it, and a branch in the kind's drawing
// function, or it looks like that function's fallback.
const std::set<std::string> kStyles[kKinds] = {
    {"shirt", "suit", "track", "vest", "robe", "plate", "spiked", "heavy"},
    {"cloth", "wrap", "leather", "gauntlet", "spiked"},
    {"cloth", "sneaker", "leather", "greave", "spiked"},
    {"ring", "necklace"}};

// A tier's look: cloth or leather (main, trim), metal fittings, the gem, and a style per kind.
struct Look {
    Rgba main{200, 190, 170, 255}, trim{120, 100, 80, 255}, metal{170, 175, 185, 255}, gem{90, 160, 220, 255};
    // These defaults serve twice: a tier that leaves out a kind's style keeps them, and the drop
    // icons never set a style, so changing one here redraws the drop icons too.
    std::string style[kKinds] = {"plate", "gauntlet", "greave", "ring"};
    std::vector<int> rarities;  // the rarities the tier's pieces come in
};

// Drawing in fractions of the icon's side.
struct Pen {
    // Held by reference, so the canvas must outlive the pen; this is also why the const methods
    // can draw.
    Canvas& c;
    float s;
    // Scales each point by the side, so one set of numbers fits any icon size: at 96 pixels .5
    // becomes 48. Calls made directly on the canvas, such as Gem or Arc, must multiply by the side
    // themselves.
    std::vector<Pt> Poly(std::initializer_list<Pt> pts) const {
        std::vector<Pt> out;
        for (Pt p : pts) out.push_back(p * s);
        return out;
    }
    void Fill(std::initializer_list<Pt> pts, Rgba col) const { c.FillPolygon(Poly(pts), col); }
    // Thickness is a fraction too: .035 on a 96 pixel icon is 3.36 pixels.
    void Line(Pt a, Pt b, float thick, Rgba col) const { c.Line(a * s, b * s, thick * s, col); }
    void Round(float x, float y, float w, float h, float r, Rgba col, float shade = 0) const {
        c.FillRoundRect(x * s, y * s, w * s, h * s, r * s, col, shade);
    }
    void Ball(float x, float y, float r, Rgba col) const { c.FillCircleShaded(x * s, y * s, r * s, col); }
    void Dot(float x, float y, float r, Rgba col) const { c.FillCircle(x * s, y * s, r * s, col); }
};

void Plate(const Pen& p, const std::string& style, const Look& k) {
    const Rgba dark = Shade(k.metal, 0.62f), light = Mix(k.metal, kIconWhite, 0.35f);
    p.Fill({{.2f, .25f},
            {.38f, .2f},
            {.5f, .3f},
            {.62f, .2f},
            {.8f, .25f},
            {.76f, .5f},
            {.7f, .8f},
            {.3f, .8f},
            {.24f, .5f}},
           k.metal);
    // Repaints the right half darker. Its points repeat the right side of the outline above and
    // close along x = .5, so a change to that side of the outline has to be made in both lists.
    p.Fill({{.5f, .3f}, {.62f, .2f}, {.8f, .25f}, {.76f, .5f}, {.7f, .8f}, {.5f, .8f}},
           Shade(k.metal, 0.84f));
    p.Line({.5f, .34f}, {.5f, .62f}, .035f, dark);
    p.Round(.3f, .64f, .4f, .07f, .02f, k.trim);
    const float pauldron = style == "heavy" ? .14f : .11f;
    p.Ball(.24f, .29f, pauldron, k.metal);
    p.Ball(.76f, .29f, pauldron, k.metal);
    if (style == "heavy") {
        p.Ball(.24f, .33f, .08f, light);
        p.Ball(.76f, .33f, .08f, light);
        p.Round(.4f, .16f, .2f, .08f, .03f, dark);
        Gem(p.c, .5f * p.s, .47f * p.s, .07f * p.s, k.gem);
    } else if (style == "spiked") {
        for (float side : {-1.f, 1.f}) {
            // Mirrors about the centre line: side 1 leaves .15 where it is, side -1 turns it into
            // .85. One set of points therefore gives both shoulders' spikes.
            auto x = [side](float v) { return .5f + side * (v - .5f); };
            p.Fill({{x(.15f), .24f}, {x(.07f), .1f}, {x(.22f), .18f}}, light);
            p.Fill({{x(.25f), .18f}, {x(.25f), .05f}, {x(.32f), .2f}}, light);
        }
        p.Fill({{.4f, .42f}, {.5f, .5f}, {.6f, .42f}, {.6f, .49f}, {.5f, .57f}, {.4f, .49f}}, k.trim);
    } else {
        // Reached by "plate", and by any style that neither Armor nor the tests above name.
        for (float x : {.33f, .67f}) p.Dot(x, .36f, .018f, dark);
    }
}

void Armor(const Pen& p, const std::string& style, const Look& k) {
    const Rgba fold = Shade(k.main, 0.78f);
    if (style == "shirt") {
        // The outline is symmetric about x = .5, with pairs such as .38 and .62 adding up to 1.
        // The collar lines below run along its three neck points, so they must move with it.
        p.Fill({{.38f, .22f},
                {.44f, .22f},
                {.5f, .28f},
                {.56f, .22f},
                {.62f, .22f},
                {.8f, .33f},
                {.73f, .45f},
                {.67f, .41f},
                {.67f, .78f},
                {.33f, .78f},
                {.33f, .41f},
                {.27f, .45f},
                {.2f, .33f}},
               k.main);
        p.Line({.44f, .22f}, {.5f, .28f}, .03f, k.trim);
        p.Line({.5f, .28f}, {.56f, .22f}, .03f, k.trim);
        p.Line({.235f, .32f}, {.295f, .425f}, .03f, k.trim);
        p.Line({.765f, .32f}, {.705f, .425f}, .03f, k.trim);
        p.Round(.53f, .4f, .09f, .08f, .015f, fold);
    } else if (style == "suit" || style == "track") {
        // Both styles share this outline and differ only in what is laid over it.
        p.Fill({{.38f, .2f},
                {.62f, .2f},
                {.78f, .28f},
                {.86f, .7f},
                {.75f, .72f},
                {.69f, .44f},
                {.69f, .8f},
                {.31f, .8f},
                {.31f, .44f},
                {.25f, .72f},
                {.14f, .7f},
                {.22f, .28f}},
               k.main);
        if (style == "track") {
            p.Line({.235f, .31f}, {.185f, .68f}, .035f, k.trim);
            p.Line({.765f, .31f}, {.815f, .68f}, .035f, k.trim);
            p.Line({.5f, .22f}, {.5f, .78f}, .025f, k.metal);
            p.Line({.36f, .21f}, {.64f, .21f}, .04f, k.trim);
        } else {
            p.Fill({{.42f, .2f}, {.5f, .46f}, {.58f, .2f}}, k.trim);
            p.Line({.42f, .2f}, {.5f, .46f}, .025f, fold);
            p.Line({.58f, .2f}, {.5f, .46f}, .025f, fold);
            // The buttons start at .54, just below the point of the neck opening at .46.
            for (float y : {.54f, .64f, .74f}) p.Dot(.5f, y, .02f, k.metal);
        }
    } else if (style == "vest") {
        p.Fill({{.34f, .2f},
                {.43f, .2f},
                {.5f, .4f},
                {.57f, .2f},
                {.66f, .2f},
                {.72f, .3f},
                {.71f, .8f},
                {.29f, .8f},
                {.28f, .3f}},
               k.main);
        // Fills the notch in the neckline using the same three points as the outline, so no gap
        // shows between the two.
        p.Fill({{.43f, .2f}, {.5f, .4f}, {.57f, .2f}}, k.trim);
        p.Round(.29f, .62f, .42f, .07f, .01f, Shade(k.main, 0.6f));
        // Centred, since .455 plus half of .09 is .5, and slightly taller than the belt, reaching
        // from .605 to .705 against .62 to .69, so it stands out on both edges.
        p.Round(.455f, .605f, .09f, .1f, .02f, k.metal);
        // Each dash is .035 long and the step is .07, so dashes and gaps come out equal: .3 to
        // .335, then .37 to .405.
        for (float y = .3f; y < .58f; y += .07f)
            for (float x : {.335f, .665f}) p.Line({x, y}, {x, y + .035f}, .012f, k.trim);
    } else if (style == "robe") {
        p.Fill({{.4f, .17f},
                {.6f, .17f},
                {.74f, .27f},
                {.87f, .62f},
                {.77f, .65f},
                {.7f, .46f},
                {.79f, .86f},
                {.21f, .86f},
                {.3f, .46f},
                {.23f, .65f},
                {.13f, .62f},
                {.26f, .27f}},
               k.main);
        p.Fill({{.46f, .2f}, {.54f, .2f}, {.59f, .85f}, {.41f, .85f}}, k.trim);
        // The hem and cuff lines come after the front panel, so the hem runs unbroken across it.
        p.Line({.23f, .83f}, {.77f, .83f}, .03f, k.trim);
        p.Line({.14f, .6f}, {.23f, .63f}, .035f, k.trim);
        p.Line({.77f, .63f}, {.86f, .6f}, .035f, k.trim);
        Gem(p.c, .5f * p.s, .25f * p.s, .05f * p.s, k.gem);
    } else {
        Plate(p, style, k);
    }
}

// The bare hand shared by all the glove styles; the caller adds cuffs and details around it.
void Hand(const Pen& p, Rgba col) {
    const float tops[4] = {.22f, .18f, .19f, .24f};
    // Fingers are .075 wide at a pitch of .085, which leaves gaps of .01 and ends the last one at
    // .665, within the palm's right edge at .67. Their lower ends, .42 to .48, lie below the
    // palm's top at .34, so the palm drawn next hides them.
    for (int i = 0; i < 4; ++i) p.Round(.335f + i * .085f, tops[i], .075f, .24f, .035f, col, .2f);
    p.Round(.33f, .34f, .34f, .32f, .08f, col, .3f);
    p.c.FillEllipse(.3f * p.s, .5f * p.s, .06f * p.s, .13f * p.s, Shade(col, 0.92f), -35);
}

void Glove(const Pen& p, const std::string& style, const Look& k) {
    if (style == "gauntlet" || style == "spiked") {
        const Rgba dark = Shade(k.metal, 0.6f);
        // The flared cuff goes down before the hand, so the palm, which ends at .66, overlaps its
        // top edge at .62. The cloth cuff further down is drawn after the hand and lies over it
        // instead.
        p.Fill({{.3f, .62f}, {.7f, .62f}, {.77f, .85f}, {.23f, .85f}}, Shade(k.metal, 0.85f));
        Hand(p, k.metal);
        // The joint lines use the finger pitch from Hand and stay .01 inside each finger: the
        // first runs from .345 to .4 on a finger spanning .335 to .41. Changing the pitch there
        // means changing it here.
        for (int i = 0; i < 4; ++i)
            for (float y : {.25f, .31f}) p.Line({.345f + i * .085f, y}, {.4f + i * .085f, y}, .014f, dark);
        p.Round(.31f, .36f, .38f, .08f, .03f, Mix(k.metal, kIconWhite, 0.3f));
        p.Line({.27f, .74f}, {.73f, .74f}, .035f, k.trim);
        if (style == "spiked") {
            p.Fill({{.24f, .84f}, {.12f, .8f}, {.26f, .73f}}, Mix(k.metal, kIconWhite, 0.4f));
            p.Fill({{.76f, .84f}, {.88f, .8f}, {.74f, .73f}}, Mix(k.metal, kIconWhite, 0.4f));
            Gem(p.c, .5f * p.s, .745f * p.s, .045f * p.s, k.gem);
        }
        return;
    }
    Hand(p, k.main);
    p.Round(.31f, .64f, .38f, .14f, .03f, k.trim, .3f);
    if (style == "wrap") {
        // Each band slants upward to the right by .06; the first goes from .46 down the icon to
        // .40.
        for (float y : {.42f, .5f, .58f}) p.Line({.34f, y + .04f}, {.66f, y - .02f}, .03f, k.trim);
    } else if (style == "leather") {
        p.Line({.34f, .37f}, {.66f, .37f}, .015f, Shade(k.main, 0.65f));
        p.Round(.31f, .6f, .38f, .05f, .01f, Shade(k.main, 0.6f));
        p.Round(.575f, .592f, .065f, .066f, .012f, k.metal);
    } else {
        p.Line({.35f, .38f}, {.65f, .38f}, .02f, Shade(k.main, 0.8f));
    }
}

void Shoe(const Pen& p, const std::string& style, const Look& k) {
    const Rgba sole = Shade(k.trim, 0.45f);
    // The sneaker has its own low outline and returns early; the other styles build on the boot
    // shape below.
    if (style == "sneaker") {
        p.Fill({{.3f, .42f},
                {.52f, .4f},
                {.62f, .52f},
                {.8f, .6f},
                {.86f, .7f},
                {.86f, .76f},
                {.26f, .76f},
                {.26f, .52f}},
               k.main);
        p.Round(.24f, .72f, .64f, .07f, .03f, Rgba{245, 245, 240, 255});
        p.Line({.36f, .63f}, {.62f, .56f}, .03f, k.trim);
        p.Line({.38f, .69f}, {.68f, .63f}, .03f, k.trim);
        return;
    }
    const bool armoured = style == "greave" || style == "spiked";
    // Armoured boots darken the main colour because the metal goes on top. It still shows around
    // the heel, between the shin plate, which ends at .56, and the foot plate, which starts at x =
    // .56.
    p.Fill({{.3f, .18f},
            {.57f, .18f},
            {.57f, .54f},
            {.8f, .62f},
            {.85f, .7f},
            {.85f, .76f},
            {.28f, .76f},
            {.28f, .46f}},
           armoured ? Shade(k.main, 0.8f) : k.main);
    p.Round(.26f, .74f, .62f, .06f, .02f, sole);
    if (!armoured) {
        p.Round(.28f, .18f, .31f, .08f, .015f, k.trim);
        if (style == "leather") {
            for (float y : {.3f, .38f, .46f}) {
                // Two crossing strokes make one lace. Each cross is .05 high at a step of .08,
                // leaving .03 between crosses.
                p.Line({.47f, y}, {.56f, y + .05f}, .015f, k.trim);
                p.Line({.56f, y}, {.47f, y + .05f}, .015f, k.trim);
            }
            p.Round(.29f, .5f, .28f, .05f, .01f, Shade(k.main, 0.6f));
            p.Round(.33f, .495f, .06f, .06f, .012f, k.metal);
        } else {
            p.c.FillEllipse(.76f * p.s, .69f * p.s, .07f * p.s, .05f * p.s, Shade(k.main, 0.85f));
        }
        return;
    }
    const Rgba dark = Shade(k.metal, 0.6f);
    p.Fill({{.3f, .17f}, {.59f, .17f}, {.57f, .56f}, {.32f, .56f}}, k.metal);
    p.Fill({{.56f, .55f}, {.8f, .61f}, {.86f, .7f}, {.86f, .75f}, {.56f, .75f}}, Shade(k.metal, 0.88f));
    p.Ball(.44f, .22f, .09f, k.metal);
    for (float y : {.36f, .46f}) p.Line({.34f, y}, {.55f, y}, .02f, dark);
    p.Line({.3f, .59f}, {.57f, .59f}, .035f, k.trim);
    if (style == "spiked") {
        p.Fill({{.4f, .15f}, {.44f, .03f}, {.49f, .15f}}, Mix(k.metal, kIconWhite, 0.4f));
        p.Fill({{.28f, .64f}, {.16f, .69f}, {.28f, .74f}}, Mix(k.metal, kIconWhite, 0.4f));
    }
}

void Accessory(const Pen& p, const std::string& style, const Look& k) {
    const float s = p.s;
    if (style == "necklace") {
        for (int i = 0; i <= 16; ++i) {
            // Walks from 0.05 to 0.95 of pi, so the open ends of the chain stay apart at the top.
            // Bead 0 lands near (.23, .30) and bead 8 at (.5, .6), where the pendant, drawn
            // afterwards, covers it.
            const float a = kIconPi * (0.05f + 0.9f * i / 16);
            p.Dot(.5f - std::cos(a) * .27f, .24f + std::sin(a) * .36f, .024f,
                  i % 2 ? Shade(k.metal, 0.75f) : k.metal);
        }
        p.Ball(.5f, .66f, .12f, k.metal);
        Gem(p.c, .5f * s, .665f * s, .085f * s, k.gem);
        return;
    }
    p.c.Arc(.5f * s, .6f * s, .16f * s, .23f * s, 0, 360, k.metal);
    p.c.Arc(.5f * s, .6f * s, .16f * s, .23f * s, 20, 160, Shade(k.metal, 0.7f));
    p.c.Arc(.5f * s, .6f * s, .18f * s, .21f * s, 200, 250, Mix(k.metal, kIconWhite, 0.6f));
    // The setting spans .3 to .42 and so covers the top of the band at .37; the gem then goes over
    // the setting.
    p.Round(.41f, .3f, .18f, .12f, .03f, Shade(k.metal, 0.85f));
    Gem(p.c, .5f * s, .31f * s, .11f * s, k.gem);
}

void Item(Canvas& art, float s, int kind, const Look& k) {
    const Pen p{art, s};
    // The kind must be 0 to 3 here. The switch has a default, but this lookup does not.
    const std::string& style = k.style[kind];
    switch (kind) {
        case 0:
            Armor(p, style, k);
            break;
        case 1:
            Glove(p, style, k);
            break;
        case 2:
            Shoe(p, style, k);
            break;
        default:
            Accessory(p, style, k);
            break;
    }
}

// Epic pieces glow in their colour; legendary ones add rays behind the glow.
void Aura(Canvas& c, float s, int rarity, Rgba col) {
    if (rarity < 3) return;
    const float m = s / 2;
    const Rgba light = Mix(col, kIconWhite, 0.45f);
    if (rarity >= 4)
        for (int i = 0; i < 12; ++i) {
            // Twelve rays stand 30 degrees apart, each 7.5 degrees to either side of its axis, so
            // ray and gap are equally wide. They are drawn first so that the glow falls over their
            // inner ends.
            const float a = i * kIconPi / 6, w = kIconPi / 24, r = s * 0.4f;
            c.FillPolygon({{m, m},
                           {m + std::cos(a - w) * r, m + std::sin(a - w) * r},
                           {m + std::cos(a + w) * r, m + std::sin(a + w) * r}},
                          WithAlpha(light, 0.45f));
        }
    c.Glow(m, m, s * 0.4f, WithAlpha(light, 0.95f));
}

Canvas Icon(int size, int kind, const Look& look, int rarity, Rgba rarityCol, int tier) {
    const float s = static_cast<float>(size);
    Canvas c(size, size);
    RarityFrame(c, s, rarityCol);
    Aura(c, s, rarity, rarityCol);
    // The item gets a canvas of its own so that the outline is made from its shape alone, without
    // the frame and aura already on the other canvas.
    Canvas art(size, size);
    Item(art, s, kind, look);
    BlitOutlined(c, std::move(art));
    RarityStars(c, s, rarity);
    // Tier 0 means the icon has no tier, as for the drop icons.
    if (tier > 0) TierBadge(c, s, tier);
    return c;
}

// A piece with no icon of its own: a sword over a shield, flat grey, on a grey frame.
Canvas DefaultIcon(int size) {
    const float s = static_cast<float>(size);
    Canvas c(size, size);
    RarityFrame(c, s, Rgba{128, 132, 138, 255});
    Canvas art(size, size);
    const Pen p{art, s};
    const Rgba grey{188, 192, 198, 255}, dark{140, 144, 150, 255};
    p.Line({.27f, .75f}, {.73f, .25f}, .05f, grey);
    p.Line({.3f, .6f}, {.42f, .72f}, .05f, dark);
    p.Fill({{.3f, .3f}, {.62f, .3f}, {.6f, .54f}, {.46f, .76f}, {.32f, .54f}}, grey);
    p.Line({.46f, .34f}, {.46f, .68f}, .03f, dark);
    p.Line({.34f, .45f}, {.58f, .45f}, .03f, dark);
    BlitOutlined(c, std::move(art));
    return c;
}

std::vector<Look> ParseTiers(const nlohmann::json& eq, Report& report, const std::string& where) {
    std::vector<Look> tiers;
    const nlohmann::json list = eq.value("tiers", nlohmann::json::array());
    if (!list.is_array() || list.empty()) report.Add(where + ": no tiers");
    // The array test is repeated because a JSON object also has a size, yet cannot be indexed by
    // number. Anything but an array is reported once above and gives an empty result.
    for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
        const nlohmann::json& t = list[i];
        const std::string at = where + ".tiers[" + std::to_string(i) + "]";
        Look k;
        if (!t.is_object()) {
            report.Add(at + ": expected an object");
            continue;
        }
        k.main = ColorField(t, "main", k.main, at, report);
        k.trim = ColorField(t, "trim", k.trim, at, report);
        k.metal = ColorField(t, "metal", k.metal, at, report);
        k.gem = ColorField(t, "gem", k.gem, at, report);
        for (int kind = 0; kind < kKinds; ++kind) {
            const std::string style = t.value(kKindNames[kind], k.style[kind]);
            // An unknown style is reported and the default stays, so every Look returned holds
            // only styles that can be drawn.
            if (kStyles[kind].count(style))
                k.style[kind] = style;
            else
                report.Add(at + "." + kKindNames[kind] + ": unknown style \"" + style + "\"");
        }
        for (const auto& r : t.value("rarities", nlohmann::json::array()))
            if (r.is_number_integer() && r.get<int>() >= 0 && r.get<int>() < kRarities)
                k.rarities.push_back(r.get<int>());
            else
                report.Add(at + ".rarities: expected rarity indices 0 to 4");
        tiers.push_back(std::move(k));
    }
    return tiers;
}

}  // namespace

// The rarity list must hold at least five colours, because the drop loop reads indices 0 to 4
// whatever the JSON says. Drop icons go into the caller's atlas, while tier icons go into a new
// one appended to the output.
void BuildEquipmentIcons(const nlohmann::json& desc, const std::vector<Rgba>& rarity, Report& report,
                         AtlasBuilder& icons, ArtOutput& out) {
    const std::string where = "icons.json.equipment";
    const int size =
        std::clamp(static_cast<int>(NumberField(desc, "size", 96, "icons.json", report)), 16, 256);
    const float half = static_cast<float>(size) / 2;
    // The drop icons: plate, gauntlet, greave and ring in a metal by rarity, without a tier.
    static const Rgba kDropMetals[kRarities] = {{150, 150, 155, 255},
                                                {190, 200, 205, 255},
                                                {200, 215, 235, 255},
                                                {225, 205, 240, 255},
                                                {250, 215, 110, 255}};
    for (int kind = 0; kind < kKinds; ++kind)
        for (int r = 0; r < kRarities; ++r) {
            Look drop;
            drop.metal = kDropMetals[r];
            drop.main = Rgba{90, 70, 55, 255};
            drop.trim = Shade(rarity[r], 0.9f);
            drop.gem = rarity[r];
            icons.Add(std::string("icon_") + kKindNames[kind] + "_" + std::to_string(r),
                      Icon(size, kind, drop, r, rarity[r], 0), half, half, false);
        }
    icons.Add("equipment-default", DefaultIcon(size), half, half, false);

    AtlasBuilder atlas("equipment");
    const std::vector<Look> tiers =
        ParseTiers(desc.value("equipment", nlohmann::json::object()), report, where);
    for (size_t t = 0; t < tiers.size(); ++t)
        for (int kind = 0; kind < kKinds; ++kind)
            for (int r : tiers[t].rarities)
                atlas.Add(std::string("icon_") + kKindNames[kind] + "_t" + std::to_string(t + 1) + "_" +
                              kRarityNames[r],
                          Icon(size, kind, tiers[t], r, rarity[r], static_cast<int>(t + 1)), half, half,
                          false);
    out.atlases.push_back(atlas.Pack(2048));
}

}  // namespace artgen
