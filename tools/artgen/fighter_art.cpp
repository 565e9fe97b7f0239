#include "tools/artgen/art_sets.h"
#include "tools/artgen/figure.h"
#include "tools/artgen/pose.h"

namespace artgen {

void BuildFighter(const FighterForm& form, ArtOutput& out) {
    AtlasBuilder atlas(form.library);
    std::vector<ClipOut> clips;
    for (const ClipSpec& spec : BuildFighterClips(form.style)) {
        ClipOut clip{spec.name, spec.fps, spec.loop, {}, spec.events};
        for (size_t i = 0; i < spec.frames.size(); ++i) {
            FigureFrame f = DrawFigure(form, spec.frames[i]);
            const std::string sprite = form.library + "_" + spec.name + "_" + std::to_string(i);
            atlas.Add(sprite, std::move(f.canvas), f.groundX, f.groundY);
            clip.frames.push_back(sprite);
        }
        clips.push_back(std::move(clip));
    }
    out.atlases.push_back(atlas.Pack(4096));
    out.clipLibraries[form.library] = ClipLibraryJson(form.library, clips);
}

}  // namespace artgen
