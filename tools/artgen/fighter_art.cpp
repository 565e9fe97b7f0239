/*
 * Draws each frame of a fighter's clips once and packs the frames into an atlas, with a clip
 * library that refers to them by the same names. On request the idle frames also go, under the
 * figure sheet's name, into a second atlas and library.
 */
#include "tools/artgen/art_sets.h"
#include "tools/artgen/figure.h"
#include "tools/artgen/pose.h"

namespace artgen {

std::string FigureSheetName(const std::string& library) {
    return library + "_figure";
}

void BuildFighter(const FighterForm& form, ArtOutput& out, bool withFigureSheet) {
    AtlasBuilder atlas(form.library);
    const std::string sheetName = FigureSheetName(form.library);
    AtlasBuilder sheet(sheetName);
    std::vector<ClipOut> clips, sheetClips;
    for (const ClipSpec& spec : BuildFighterClips(form.style)) {
        ClipOut clip{spec.name, spec.fps, spec.loop, {}, spec.events};
        const bool onSheet = withFigureSheet && spec.name == "idle";
        // Copied while the frame list is still empty, so it collects only the sheet's own frame
        // names.
        ClipOut sheetClip = clip;
        for (size_t i = 0; i < spec.frames.size(); ++i) {
            const FigureFrame f = DrawFigure(form, spec.frames[i]);
            const std::string suffix = "_" + spec.name + "_" + std::to_string(i);
            atlas.Add(form.library + suffix, f.canvas, f.groundX, f.groundY);
            clip.frames.push_back(form.library + suffix);
            // The drawn figure is reused for the sheet, so both atlases hold the same picture and
            // ground point.
            if (!onSheet) continue;
            sheet.Add(sheetName + suffix, f.canvas, f.groundX, f.groundY);
            sheetClip.frames.push_back(sheetName + suffix);
        }
        clips.push_back(std::move(clip));
        if (onSheet) sheetClips.push_back(std::move(sheetClip));
    }
    out.atlases.push_back(atlas.Pack(4096));
    out.clipLibraries[form.library] = ClipLibraryJson(form.library, clips);
    if (!withFigureSheet) return;
    out.atlases.push_back(sheet.Pack(1024));
    out.clipLibraries[sheetName] = ClipLibraryJson(sheetName, sheetClips);
}

}  // namespace artgen
