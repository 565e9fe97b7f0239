#pragma once
// The compact descriptions the generator reads: fighters, their forms, and the palettes of the other atlases.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

// Problems met while reading descriptions; reading goes on with defaults.
struct Report {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

enum class Weapon { Fists, Sword, Spear, Bow, Staff, Axe, Club, Gun, Hammer, Dagger };
// How a fighter fights, which picks its set of poses.
enum class Style { Melee, Ranged, Fists };

// Weapon by its description name ("sword"); false when unknown.
bool WeaponFromName(const std::string& name, Weapon* out);
const char* WeaponName(Weapon w);
// The style a weapon implies when a description gives none.
Style DefaultStyle(Weapon w);

// The look of one form of a fighter.
struct FighterForm {
    std::string library;  // clip library and atlas name: "<fighter>" or "<fighter>_form<N>"
    float height = 128;   // pixels from sole to crown when standing
    float width = 1.0f;   // body breadth factor
    float head = 1.0f;    // head size factor
    float weaponSize = 1.0f;
    Rgba skin{241, 194, 125, 255};
    Rgba cloth{80, 80, 160, 255};
    Rgba trim{40, 40, 80, 255};
    Rgba armor{190, 195, 205, 255};
    Rgba hair{90, 60, 30, 255};
    Rgba metal{220, 225, 235, 255};
    Rgba grip{110, 70, 40, 255};
    Rgba eye{30, 30, 40, 255};
    Rgba glow{255, 230, 120, 255};
    Weapon weapon = Weapon::Fists;
    Style style = Style::Fists;
    std::string hairStyle = "short";  // short, long, spiky, bald
    bool cape = false, horns = false, helmet = false, shield = false, beard = false, belly = false,
         plate = false;
};

struct FighterDesc {
    std::string name;
    std::vector<FighterForm> forms;  // entry 0 is the base form
    std::string source;  // the fighter's entry as described (compact JSON): what its art is made of
};

// "#rrggbb" or "#rrggbbaa"; a bad value reports and keeps `fallback`.
Rgba ParseColor(const nlohmann::json& v, Rgba fallback, const std::string& where, Report& report);
// Reads a colour field of an object if present.
Rgba ColorField(const nlohmann::json& obj, const char* key, Rgba fallback, const std::string& where,
                Report& report);
// A number field of an object, or `fallback`.
float NumberField(const nlohmann::json& obj, const char* key, float fallback, const std::string& where,
                  Report& report);

// Reads {"fighters": [...]}; fighters without a usable name are skipped with a report.
std::vector<FighterDesc> ParseFighters(const nlohmann::json& doc, const std::string& file, Report& report);
// Every fighter of `artDir`: fighters.json first, then each fighters/*.json in file-name order (each holds
// {"fighters": [...]}), so a family of fighters can live in its own file. A name used twice keeps its first
// description and reports the second.
std::vector<FighterDesc> LoadFighters(const std::string& artDir, Report& report);

// Reads a JSON file; a missing or broken file reports and gives an empty object.
nlohmann::json LoadJsonFile(const std::string& path, Report& report);

}  // namespace artgen
