/*
 * Builds the art in one pass on the calling thread: fighter forms first, then the five described
 * atlases, all into one ArtOutput and with one report. Fighters are built without figure sheets,
 * the default of BuildFighter.
 */
#include "tools/artgen/art_sets.h"

namespace artgen {

ArtOutput BuildAllArt(const std::string& artDir, Report& report) {
    ArtOutput out;
    const std::string dir = artDir + "/";
    for (const FighterDesc& f : LoadFighters(artDir, report))
        for (const FighterForm& form : f.forms) BuildFighter(form, out);
    BuildIcons(LoadJsonFile(dir + "icons.json", report), report, out);
    BuildEffects(LoadJsonFile(dir + "effects.json", report), report, out);
    BuildUi(LoadJsonFile(dir + "ui.json", report), report, out);
    BuildBars(LoadJsonFile(dir + "bars.json", report), report, out);
    BuildStage(LoadJsonFile(dir + "stage.json", report), report, out);
    return out;
}

}  // namespace artgen
