/*
 * Turns fighter JSON into FighterDesc values, one FighterForm per look, and notes problems in a
 * Report while carrying on with defaults. LoadFighters chooses the files and their order,
 * LoadJsonFile reads one of them, ParseFighters checks names and builds the list of forms, and
 * ApplyForm overlays the fields an entry gives. The field readers take the current value as their
 * fallback, which is how a later form inherits from the one before it. Order matters: the first
 * description of a name wins, and a style is read after the weapon that implies one.
 */
#include "tools/artgen/description.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

namespace artgen {

namespace {

// Ties a weapon to its description name and to the style it implies.
struct WeaponEntry {
    Weapon weapon;
    const char* name;
    Style style;
};

// WeaponFromName, WeaponName and DefaultStyle all search this table, so a new Weapon needs a row
// here. Without one its name could not be parsed, and it would be called "fists" and fight with
// Style::Fists.
constexpr WeaponEntry kWeapons[] = {
    {Weapon::Fists, "fists", Style::Fists},   {Weapon::Sword, "sword", Style::Melee},
    {Weapon::Spear, "spear", Style::Melee},   {Weapon::Bow, "bow", Style::Ranged},
    {Weapon::Staff, "staff", Style::Melee},   {Weapon::Axe, "axe", Style::Melee},
    {Weapon::Club, "club", Style::Melee},     {Weapon::Gun, "gun", Style::Ranged},
    {Weapon::Hammer, "hammer", Style::Melee}, {Weapon::Dagger, "dagger", Style::Melee},
};

// Gives 0 to 15 for a hex digit in either case and -1 for other characters, which ParseColor
// treats as a bad colour.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters because std::tolower is undefined for the negative values a plain char can
    // hold.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Names become file names, so only lower-case letters, digits and underscores pass.
bool SafeName(const std::string& s) {
    // The empty check also catches entries whose name is missing or not a string, since
    // ParseFighters turns those into an empty name.
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
              c == '_'))
            return false;
    return true;
}

// Applies the fields present in `o` onto `form`; used for the base form and for each further form.
void ApplyForm(const nlohmann::json& o, FighterForm& form, const std::string& where, Report& report) {
    // A form that is not an object changes nothing and adds no report line; ParseFighters still
    // keeps it as a copy of the form before it under its own library name.
    if (!o.is_object()) return;
    if (auto b = o.find("build"); b != o.end() && b->is_object()) {
        form.height = NumberField(*b, "height", form.height, where, report);
        form.width = NumberField(*b, "width", form.width, where, report);
        form.head = NumberField(*b, "head", form.head, where, report);
        // An out-of-range value goes to the fixed 128, not to the inherited height. After a base
        // of 200, a form asking for 500 gets 128, while a form with no height keeps 200. Width and
        // head work the same way with 1.
        if (form.height < 32 || form.height > 400) {
            report.Add(where + ": height " + std::to_string(form.height) + " out of 32..400, using 128");
            form.height = 128;
        }
        if (form.width < 0.5f || form.width > 2.5f) {
            report.Add(where + ": width out of 0.5..2.5, using 1");
            form.width = 1;
        }
        if (form.head < 0.5f || form.head > 2.f) {
            report.Add(where + ": head out of 0.5..2, using 1");
            form.head = 1;
        }
    }
    if (auto c = o.find("colors"); c != o.end() && c->is_object()) {
        form.skin = ColorField(*c, "skin", form.skin, where, report);
        form.cloth = ColorField(*c, "cloth", form.cloth, where, report);
        form.trim = ColorField(*c, "trim", form.trim, where, report);
        form.armor = ColorField(*c, "armor", form.armor, where, report);
        form.hair = ColorField(*c, "hair", form.hair, where, report);
        // Inside "colors" the key "weapon" sets the metal colour; the form's own "weapon" key,
        // read below, names the weapon.
        form.metal = ColorField(*c, "weapon", form.metal, where, report);
        form.grip = ColorField(*c, "grip", form.grip, where, report);
        form.eye = ColorField(*c, "eye", form.eye, where, report);
        form.glow = ColorField(*c, "glow", form.glow, where, report);
    }
    if (auto w = o.find("weapon"); w != o.end()) {
        Weapon weapon{};
        if (w->is_string() && WeaponFromName(w->get<std::string>(), &weapon)) {
            form.weapon = weapon;
            // Naming a weapon also resets an inherited style: a form that switches from sword to
            // bow becomes Ranged without saying so.
            form.style = DefaultStyle(weapon);
        } else {
            report.Add(where + ": unknown weapon " + w->dump() + ", keeping " + WeaponName(form.weapon));
        }
    }
    form.weaponSize = NumberField(o, "weaponSize", form.weaponSize, where, report);
    // Must come after the weapon, so that an explicit style overrides the implied one: a bow with
    // style "melee" stays Melee.
    if (auto s = o.find("style"); s != o.end()) {
        // A value that is not a string becomes empty, matches no style below and is reported,
        // leaving the style as it was.
        const std::string v = s->is_string() ? s->get<std::string>() : "";
        if (v == "melee")
            form.style = Style::Melee;
        else if (v == "ranged")
            form.style = Style::Ranged;
        else if (v == "fists")
            form.style = Style::Fists;
        else
            report.Add(where + ": unknown style " + s->dump());
    }
    if (auto h = o.find("hair"); h != o.end()) {
        static const std::set<std::string> kHair{"short", "long", "spiky", "bald"};
        if (h->is_string() && kHair.count(h->get<std::string>()))
            form.hairStyle = h->get<std::string>();
        else
            report.Add(where + ": unknown hair " + h->dump());
    }
    if (auto e = o.find("extras"); e != o.end()) {
        // A form's extras replace the ones it inherits, so a transformed form can drop a helmet.
        form.cape = form.horns = form.helmet = form.shield = form.beard = form.belly = form.plate = false;
        // The flags are already cleared here, so an empty list or a value that is not a list
        // leaves the form with no extras.
        if (!e->is_array()) report.Add(where + ": extras is not a list");
        for (const auto& x : e->is_array() ? *e : nlohmann::json::array()) {
            const std::string v = x.is_string() ? x.get<std::string>() : "";
            if (v == "cape")
                form.cape = true;
            else if (v == "horns")
                form.horns = true;
            else if (v == "helmet")
                form.helmet = true;
            else if (v == "shield")
                form.shield = true;
            else if (v == "beard")
                form.beard = true;
            else if (v == "belly")
                form.belly = true;
            else if (v == "plate")
                form.plate = true;
            else
                report.Add(where + ": unknown extra " + x.dump());
        }
    }
}

}  // namespace

// The match is exact and case-sensitive. On failure *out is left untouched.
bool WeaponFromName(const std::string& name, Weapon* out) {
    for (const auto& e : kWeapons)
        if (name == e.name) {
            *out = e.weapon;
            return true;
        }
    return false;
}

const char* WeaponName(Weapon w) {
    for (const auto& e : kWeapons)
        if (e.weapon == w) return e.name;
    return "fists";
}

Style DefaultStyle(Weapon w) {
    for (const auto& e : kWeapons)
        if (e.weapon == w) return e.style;
    return Style::Fists;
}

// Takes six or eight hex digits after '#'. With six, alpha stays at the preset 255: "#ff8000"
// gives 255, 128, 0, 255.
Rgba ParseColor(const nlohmann::json& v, Rgba fallback, const std::string& where, Report& report) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            uint8_t ch[4] = {0, 0, 0, 255};
            bool ok = true;
            // i walks the digit pairs from 1, past the '#', while k counts channels. The length
            // check above guarantees that s[i + 1] exists and k stays below 4.
            for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
                const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
                if (hi < 0 || lo < 0)
                    ok = false;
                else
                    ch[k] = static_cast<uint8_t>(hi * 16 + lo);
            }
            if (ok) return {ch[0], ch[1], ch[2], ch[3]};
        }
    }
    report.Add(where + ": bad colour " + v.dump() + ", using the default");
    return fallback;
}

Rgba ColorField(const nlohmann::json& obj, const char* key, Rgba fallback, const std::string& where,
                Report& report) {
    auto it = obj.find(key);
    // An absent key is normal and goes unreported; only a present but unreadable colour reaches
    // the report, with the key added to its location.
    if (it == obj.end()) return fallback;
    return ParseColor(*it, fallback, where + "." + key, report);
}

float NumberField(const nlohmann::json& obj, const char* key, float fallback, const std::string& where,
                  Report& report) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    // Numeric text such as "128" in quotes is not a number here. Range checks are left to the
    // caller.
    if (!it->is_number()) {
        report.Add(where + "." + key + ": not a number, using " + std::to_string(fallback));
        return fallback;
    }
    return it->get<float>();
}

std::vector<FighterDesc> ParseFighters(const nlohmann::json& doc, const std::string& file, Report& report) {
    std::vector<FighterDesc> out;
    auto list = doc.is_object() ? doc.find("fighters") : doc.end();
    // The find above runs only on an object. LoadJsonFile gives an empty object on failure, so a
    // file that cannot be read gets this report line as well as its own.
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        report.Add(file + ": no \"fighters\" list");
        return out;
    }
    std::set<std::string> seen;
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& f = (*list)[i];
        const std::string name = f.is_object() && f.contains("name") && f["name"].is_string()
                                     ? f["name"].get<std::string>()
                                     : std::string();
        const std::string where = file + ": fighters[" + std::to_string(i) + "] " + name;
        // Past this check f is known to be an object, because anything else gave an empty name.
        // The calls below rely on that.
        if (!SafeName(name)) {
            report.Add(where + ": name must be lower-case letters, digits and '_'; skipped");
            continue;
        }
        if (!seen.insert(name).second) {
            report.Add(where + ": duplicate name; skipped");
            continue;
        }
        FighterDesc desc;
        desc.name = name;
        // Holds the whole entry, further forms included. Dumping the parsed value drops the file's
        // spacing and comments, so changes to those alone leave it the same.
        desc.source = f.dump();
        FighterForm base;
        base.library = name;
        ApplyForm(f, base, where, report);
        desc.forms.push_back(base);
        if (auto forms = f.find("forms"); forms != f.end()) {
            // Only reports; the is_array test in the loop condition is what keeps the base form as
            // the sole form.
            if (!forms->is_array()) report.Add(where + ": forms is not a list");
            for (size_t k = 0; forms->is_array() && k < forms->size(); ++k) {
                FighterForm form = desc.forms.back();  // each form starts from the one before it
                // Numbering starts at 1 because entry 0 is the base: "hero" with two further forms
                // gives hero, hero_form1 and hero_form2.
                form.library = name + "_form" + std::to_string(k + 1);
                ApplyForm((*forms)[k], form, where + " form" + std::to_string(k + 1), report);
                desc.forms.push_back(form);
            }
        }
        out.push_back(std::move(desc));
    }
    return out;
}

std::vector<FighterDesc> LoadFighters(const std::string& artDir, Report& report) {
    std::vector<std::string> files{"fighters.json"};
    std::vector<std::string> family;
    std::error_code ec;
    // With the error code passed in, a missing fighters directory gives an empty range instead of
    // an exception, so that folder is optional.
    for (const auto& entry : std::filesystem::directory_iterator(artDir + "/fighters", ec))
        if (entry.path().extension() == ".json")
            family.push_back("fighters/" + entry.path().filename().string());
    // Directory order is unspecified; sorting makes both the output order and the winner of a
    // repeated name the same on each machine.
    std::sort(family.begin(), family.end());
    files.insert(files.end(), family.begin(), family.end());

    std::vector<FighterDesc> out;
    std::set<std::string> seen;
    for (const std::string& file : files)
        for (FighterDesc& f : ParseFighters(LoadJsonFile(artDir + "/" + file, report), file, report)) {
            // ParseFighters has already dropped repeats within one file, so this catches names
            // shared between files.
            if (!seen.insert(f.name).second) {
                report.Add(file + ": " + f.name + " is described twice; skipped");
                continue;
            }
            out.push_back(std::move(f));
        }
    return out;
}

nlohmann::json LoadJsonFile(const std::string& path, Report& report) {
    std::ifstream in(path);
    if (!in) {
        report.Add(path + ": cannot open");
        return nlohmann::json::object();
    }
    // The arguments mean no callback, no exceptions and comments allowed. A syntax error therefore
    // gives a discarded value, tested below, and does not throw.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false, true);
    if (doc.is_discarded()) {
        report.Add(path + ": not valid JSON");
        return nlohmann::json::object();
    }
    return doc;
}

}  // namespace artgen
