/*
 * Spreads the loading of the coming scenes over many frames. Begin releases unneeded atlases and
 * builds two queues, atlases and files; Step, called repeatedly, works through the atlases first
 * and then the files, doing at most one costly item per call. The indices next_ and nextFile_ mark
 * the progress in the queues, and done() compares them with the queue sizes.
 */
#include "game/ui/scenes/atlas_loading.h"

#include "engine/assets/scene_loader.h"
#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/render/clip_library.h"
#include "engine/render/render_service.h"
#include "game/ui/scenes/scene_atlases.h"

namespace game {

namespace {
// Gives null alike for a missing engine, a missing service and a renderer that is not ok, so
// callers need a single test.
engine::RenderService* Renderer() {
    engine::Engine* engine = engine::Engine::Get();
    engine::RenderService* render = engine ? engine->GetService<engine::RenderService>() : nullptr;
    return render && render->ok() ? render : nullptr;
}
}  // namespace

void AtlasLoading::Begin(const std::string& current, const std::vector<std::string>& next) {
    next_ = 0;
    nextFile_ = 0;
    // Set before the renderer is looked up, so done() can become true without one.
    begun_ = true;
    pending_.clear();
    files_.clear();
    for (const std::string& scene : next) {
        files_.push_back({File::Kind::Scene, scene});
        SceneFiles files = FilesOfScene(scene);
        for (std::string& name : files.clipLibraries) files_.push_back({File::Kind::Clips, std::move(name)});
        for (std::string& name : files.templates) files_.push_back({File::Kind::Template, std::move(name)});
    }
    engine::RenderService* render = Renderer();
    // The file queue is already filled here, so Step still reads the files when there is nothing
    // to draw with.
    if (!render) return;
    engine::AtlasNames needed;
    for (const std::string& scene : next) needed.merge(AtlasesOfScene(scene));
    // The loading scene's own atlases are added to the kept set but not to pending_: they must
    // survive the release, yet are not part of the work ahead.
    engine::AtlasNames keep = AtlasesOfScene(current);
    keep.insert(needed.begin(), needed.end());
    render->ReleaseAtlasesExcept(keep);
    pending_.assign(needed.begin(), needed.end());
}

// The result tells Step whether this call cost work. Find and Get are called just for the reading
// they cause, so their results are dropped.
bool AtlasLoading::Read(const File& file) {
    switch (file.kind) {
        case File::Kind::Clips: {
            engine::ClipLibraries& libraries = engine::ClipLibraries::Instance();
            if (libraries.IsRead(file.name)) return false;
            libraries.Find(file.name);
            return true;
        }
        case File::Kind::Template: {
            engine::TemplateLibrary& templates = engine::TemplateLibrary::Instance();
            if (templates.IsRead(file.name)) return false;
            templates.Get(file.name);
            return true;
        }
        case File::Kind::Scene:
            return engine::ReadSceneAhead(file.name);
    }
    return false;
}

bool AtlasLoading::Step() {
    engine::RenderService* render = Renderer();
    // The renderer is looked up anew on each call; without one the remaining atlases count as
    // passed, and render is not dereferenced below.
    if (!render) next_ = pending_.size();
    // An atlas already decoded or a file already read costs nothing: go on to one that needs the work.
    while (next_ < pending_.size())
        if (render->PrepareAtlas(pending_[next_++])) return !done();
    // Reached only when no atlas needed decoding in this call; the break ends it after one real
    // read, while files already read are passed over.
    while (nextFile_ < files_.size())
        if (Read(files_[nextFile_++])) break;
    return !done();
}

}  // namespace game
