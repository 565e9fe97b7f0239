// The shipped skill table: one entry per skill id in id order, each a skill of its own (its own icon,
// its own play), with a level entry for every level a hero can reach, numbers that grow with the level,
// and a hit object, summon, sound and icon that ship.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/template_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/enum.h"
#include "engine/render/atlas_image.h"
#include "engine/render/clip_library.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/character/character.h"
#include "game/combat/exp.h"
#include "game/combat/fire.h"
#include "game/data/settings/buff_settings.h"
#include "game/data/settings/skill_settings.h"

namespace game {
namespace {

using Skill = SkillSettings::SkillDic;
using Level = SkillSettings::SkillLevel;

// Checks the skill table for its order, its growth by level, and the art and sound it names.
// Strikes separates the kinds that need a hit object from the three that don't, and the level and
// template tests pick their checks by it. To find duplicates, two tests use the content itself as
// a map key: the play of a skill flattened to text, or the pixels of its icon. The map's value is
// the skill's name, so a clash can name both skills.
bool Strikes(SkillType kind) {
    return kind != SkillType::Buff && kind != SkillType::Summon && kind != SkillType::TransformMode;
}

// Every field of an entry as text, the named ones left out: two entries that give the same text play
// the same.
class Flatten {
  public:
    // The skipped names apply to the outermost entry only; a nested struct gets a Flatten with an
    // empty set, so a field called name inside it still counts.
    explicit Flatten(std::set<std::string> skip = {}) : skip_(std::move(skip)) {}

    // Visitor that an entry's Fields calls with a name and a reference for each field. Names and
    // separators keep neighbouring values apart, so 1 then 23 can't read the same as 12 then 3.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (skip_.count(std::string(name))) return;
        out += std::string(name) + "=";
        Put(value);
        out += ";";
    }
    std::string out;

  private:
    template <class T>
    void Put(T& value) {
        if constexpr (std::is_enum_v<T>) {
            out += std::to_string(static_cast<int>(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            out += value ? "1" : "0";
        } else if constexpr (std::is_arithmetic_v<T>) {
            out += std::to_string(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            // Has to come before the range branch: a string also has begin(), and would be written
            // there as a list of character codes.
            out += value;
        } else if constexpr (std::is_same_v<T, engine::TemplateRef>) {
            out += value.name;
        } else if constexpr (std::is_same_v<T, engine::Vec2>) {
            out += std::to_string(value.x) + "," + std::to_string(value.y);
        } else if constexpr (requires { value.begin(); }) {
            // Brackets and commas mark where a list and its items end, so lists of different
            // lengths give different text.
            out += "[";
            for (auto& item : value) {
                Put(item);
                out += ",";
            }
            out += "]";
        } else {
            // Whatever is left must offer Fields itself, or the template won't compile. Nested
            // structs are flattened by the same route, to any depth.
            Flatten inner;
            value.Fields(inner);
            out += "{" + inner.out + "}";
        }
    }
    std::set<std::string> skip_;
};

std::string PlayOf(const Skill& skill) {
    // Flatten takes fields by non-const reference, so Fields runs on a copy and the table's entry
    // stays untouched.
    Skill copy = skill;
    // These three say how a skill is presented; left in, they would hide two skills that play the
    // same under different names.
    Flatten flat({"name", "description", "iconName"});
    copy.Fields(flat);
    return flat.out;
}

// "Storm Of Steel" of the ninjas is NinjaStormOfSteel: the family and the name without its spaces.
std::string IdSpelling(const std::string& family, const std::string& name) {
    std::string out = family;
    // Drops punctuation as well as spaces. The cast matters because isalnum is undefined for a
    // negative char.
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    return out;
}

TEST(SkillTable, HoldsOneEntryPerIdEachNamingItsOwnId) {
    const auto& skills = SkillSettings::Id();
    ASSERT_EQ(skills.size(), engine::EnumCount<SkillId>());
    // The fixed number catches an entry lost from the enum and the table together, which the
    // comparison above would let through.
    ASSERT_EQ(skills.size(), 99u);
    for (size_t i = 0; i < skills.size(); ++i) {
        const Skill& s = skills[i];
        const std::string id(engine::EnumName(static_cast<SkillId>(i)));
        SCOPED_TRACE(id);
        bool matches = false;
        // Tries each family in turn, and one match is enough. As the id comes from the index, two
        // swapped entries fail even though the table's size is right.
        for (const char* family : {"Knight", "Archer", "Monk", "Ninja", "Mage", "Berserker"})
            matches = matches || IdSpelling(family, s.name) == id;
        EXPECT_TRUE(matches) << "entry " << i << " is \"" << s.name << "\"";
        EXPECT_NE(s.description, "???");
        EXPECT_GT(s.description.size(), 10u);
        EXPECT_GT(s.requireSp, 0);
    }
}

TEST(SkillTable, EveryKindIsPresentAndNoTwoSkillsPlayAlike) {
    std::set<SkillType> kinds;
    std::map<std::string, std::string> playedBy;
    for (const Skill& s : SkillSettings::Id()) {
        kinds.insert(s.type);
        // When the text is already a key, emplace adds nothing and returns the existing element,
        // so at->second is the earlier skill.
        const auto [at, added] = playedBy.emplace(PlayOf(s), s.name);
        EXPECT_TRUE(added) << s.name << " plays exactly like " << at->second;
    }
    // A set keeps each kind once, so its size reaches the enum count only if every kind has at
    // least one skill.
    EXPECT_EQ(kinds.size(), engine::EnumCount<SkillType>());
}

TEST(SkillTable, EveryReachableLevelHasAnEntryAndTheNumbersGrowWithIt) {
    const auto& buffs = BuffSettings::Id();
    for (const Skill& s : SkillSettings::Id()) {
        SCOPED_TRACE(s.name);
        ASSERT_GE(s.maxLevel, 1);
        // Indexed by the level number itself, 1..maxLevel; entry 0 is never read.
        ASSERT_EQ(s.level.size(), static_cast<size_t>(s.maxLevel) + 1);
        // sizeLevel counts the unread entry 0 too: a maxLevel of 5 goes with six entries.
        EXPECT_EQ(s.sizeLevel, s.maxLevel + 1);
        if (s.formulaPriceType == UpgradeFormulaType::Custom) {
            EXPECT_GE(s.customPrice.size(), static_cast<size_t>(s.maxLevel));
        }
        // Growth is measured from entry 1, the first real level. The size check above makes back()
        // the entry of maxLevel.
        const Level& first = s.level[1];
        const Level& last = s.level.back();
        // What a level up buys, by kind: more damage, a longer form, stronger allies, a stronger buff.
        const std::function<float(const Level&)> worth =
            s.type == SkillType::TransformMode ? [](const Level& l) { return l.transformDuration; }
            : s.type == SkillType::Summon      ? [](const Level& l) { return float(l.summonMaxHp); }
            : s.type == SkillType::Buff
                ? [](const Level& l) { return float(l.buffLevel); }
                : [](const Level& l) { return float(l.hitValues.damageRate * l.hitValues.damageHit); };
        // With a single level, first and last are the same entry and could never differ.
        if (s.maxLevel > 1) {
            EXPECT_GT(worth(last), worth(first));
        }
        // Neighbours may be equal, so 10, 10, 12 passes and 10, 12, 11 fails. The strict
        // comparison above still rules out a skill that never improves.
        for (int lv = 2; lv <= s.maxLevel; ++lv) {
            const Level& below = s.level[static_cast<size_t>(lv - 1)];
            const Level& here = s.level[static_cast<size_t>(lv)];
            EXPECT_GE(worth(here), worth(below)) << "level " << lv;
            EXPECT_LE(here.skillDelay, below.skillDelay) << "level " << lv;  // never a longer wait
        }
        // Starts at 1, unlike the loop above, because these limits hold for each level by itself
        // and need no level below.
        for (int lv = 1; lv <= s.maxLevel; ++lv) {
            const Level& l = s.level[static_cast<size_t>(lv)];
            EXPECT_GT(l.skillDelay, 0) << "level " << lv;
            EXPECT_GE(l.hitValues.criticalRate, 0);
            EXPECT_LE(l.hitValues.criticalRate, 100);
            EXPECT_LE(l.hitValues.stunRate, 100);
            if (Strikes(s.type)) {
                EXPECT_GT(l.duration, 0) << "level " << lv;
                EXPECT_GT(l.speed, 0) << "level " << lv;
            }
            if (s.type == SkillType::Buff) {
                ASSERT_LT(static_cast<size_t>(s.buff), buffs.size());
                // The level is a direct index into the buff's list, so a buffLevel equal to the
                // list's size is already out of range.
                EXPECT_LT(static_cast<size_t>(l.buffLevel), buffs[static_cast<size_t>(s.buff)].level.size());
            }
            if (s.type == SkillType::Summon) {
                EXPECT_GE(l.summonAmount, 1);
                EXPECT_GT(l.summonDuration, 0);
            }
        }
    }
}

// Every sprite a renderer of the object or its children shows, and every clip its animators play.
void ExpectDrawnArtShips(const engine::GameObject& root) {
    for (const auto* r : root.GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (!r->sprite.empty()) {
            EXPECT_TRUE(engine::SpriteLibrary::Instance().Find(r->sprite)) << "no sprite " << r->sprite;
        }
    // An animator must name a library that can be found, even if it names no clip. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    for (const auto* a : root.GetComponentsInChildren<engine::SpriteAnimator>(true)) {
        const engine::ClipLibrary* clips = engine::ClipLibraries::Instance().Find(a->library);
        ASSERT_NE(clips, nullptr) << "no clip library " << a->library;
        if (!a->clip.empty()) {
            EXPECT_NE(clips->Find(a->clip), nullptr) << "no clip " << a->clip;
        }
    }
}

TEST(SkillTable, EveryTemplateSummonAndSoundASkillNamesShips) {
    engine::Engine engine;
    auto& library = engine::TemplateLibrary::Instance();
    // The library is a shared instance that may already hold reports, so the count is taken before
    // the first template is fetched and compared at the end.
    const size_t reportsBefore = library.Reports().Count();
    for (const Skill& s : SkillSettings::Id()) {
        SCOPED_TRACE(s.name);
        for (const std::string* sound : {&s.beginSound, &s.triggeredSound}) {
            ASSERT_FALSE(sound->empty());
            EXPECT_NE(engine::AudioClipCache::Instance().Get(*sound), nullptr) << *sound;
        }
        // Comparing two bools checks both directions: a striking skill without a template fails,
        // and so does a buff that has one.
        EXPECT_EQ(s.templateRef.IsSet(), Strikes(s.type));
        EXPECT_EQ(s.summonTemplate.IsSet(), s.type == SkillType::Summon);
        if (s.templateRef.IsSet()) {
            const engine::GameObject* hit = s.templateRef.Get();
            ASSERT_NE(hit, nullptr) << s.templateRef.name;
            const Fire* fire = hit->GetComponent<Fire>();
            ASSERT_NE(fire, nullptr) << s.templateRef.name;
            ExpectDrawnArtShips(*hit);
            // All three effects must resolve, whatever the skill's chance of a critical hit.
            for (const engine::TemplateRef* effect :
                 {&fire->hitExp, &fire->criticalExp, &fire->superCriticalExp}) {
                const engine::GameObject* exp = effect->Get();
                ASSERT_NE(exp, nullptr) << effect->name;
                EXPECT_NE(exp->GetComponent<Exp>(), nullptr) << effect->name;
                ExpectDrawnArtShips(*exp);
            }
        }
        if (s.summonTemplate.IsSet()) {
            const engine::GameObject* ally = s.summonTemplate.Get();
            ASSERT_NE(ally, nullptr) << s.summonTemplate.name;
            const Character* fighter = ally->GetComponent<Character>();
            ASSERT_NE(fighter, nullptr) << s.summonTemplate.name;
            EXPECT_FALSE(fighter->playerMode) << "a summon is no second player";
            // A fighter can have several forms, each with its own clip library, so checking the
            // first alone would not be enough.
            for (const Character::Setting& form : fighter->setting)
                EXPECT_NE(engine::ClipLibraries::Instance().Find(form.animLib), nullptr) << form.animLib;
            ExpectDrawnArtShips(*ally);
        }
    }
    EXPECT_EQ(library.Reports().Count(), reportsBefore);
}

// The pixels of one sprite, row by row.
std::vector<Uint32> PixelsOf(SDL_Surface* image, const engine::SpriteFrame& f) {
    // Expects four bytes per pixel, which the caller ensures by converting the image first.
    std::vector<Uint32> out;
    // Rows are stepped by pitch, since a surface may pad them beyond w * 4 bytes. With a pitch of
    // 1024, the pixel at x 3, y 2 starts at byte 2 * 1024 + 3 * 4 = 2060.
    for (int y = f.y; y < f.y + f.h; ++y)
        for (int x = f.x; x < f.x + f.w; ++x)
            out.push_back(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(image->pixels) +
                                                           y * image->pitch + x * 4));
    return out;
}

TEST(SkillTable, EverySkillHasAGeneratedIconThatLooksLikeNoOther) {
    std::map<std::string, SDL_Surface*> images;
    std::map<std::vector<Uint32>, std::string> drawnBy;
    for (const Skill& s : SkillSettings::Id()) {
        SCOPED_TRACE(s.name);
        const engine::SpriteLookup found = engine::SpriteLibrary::Instance().Find(s.iconName);
        ASSERT_TRUE(found) << s.iconName;
        // A reference into the map: a new path starts as null, and the assignment below stores the
        // surface there, so skills sharing an atlas have it decoded once.
        SDL_Surface*& image = images[found.atlas->imagePath];
        if (!image) {
            std::string error;
            SDL_Surface* read = engine::ReadAtlasImage(found.atlas->imagePath, error);
            ASSERT_NE(read, nullptr) << error;
            // Brings all atlases to one pixel layout, so that equal icons from different files
            // compare equal. The conversion makes a new surface, which is why the one read from
            // disk is freed right after.
            image = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(read);
        }
        const auto [at, added] = drawnBy.emplace(PixelsOf(image, *found.frame), s.name);
        EXPECT_TRUE(added) << s.name << " shows the icon of " << at->second;
    }
    // The map owns the converted surfaces as plain pointers, so they have to be freed by hand,
    // after the last icon has been read.
    for (auto& [path, image] : images) SDL_FreeSurface(image);
}

}  // namespace
}  // namespace game
