#include "game/ui/scenes/atlas_loading.h"

#include "engine/core/engine.h"
#include "engine/render/render_service.h"
#include "game/ui/scenes/scene_atlases.h"

namespace game {

namespace {
engine::RenderService* Renderer() {
    engine::Engine* engine = engine::Engine::Get();
    engine::RenderService* render = engine ? engine->GetService<engine::RenderService>() : nullptr;
    return render && render->ok() ? render : nullptr;
}
}  // namespace

void AtlasLoading::Begin(const std::string& current, const std::vector<std::string>& next) {
    next_ = 0;
    begun_ = true;
    engine::RenderService* render = Renderer();
    if (!render) return;
    engine::AtlasNames needed;
    for (const std::string& scene : next) needed.merge(AtlasesOfScene(scene));
    engine::AtlasNames keep = AtlasesOfScene(current);
    keep.insert(needed.begin(), needed.end());
    render->ReleaseAtlasesExcept(keep);
    pending_.assign(needed.begin(), needed.end());
}

bool AtlasLoading::Step() {
    engine::RenderService* render = Renderer();
    if (!render) next_ = pending_.size();
    // An atlas already decoded costs nothing: go on to one that needs the work.
    while (!done())
        if (render->PrepareAtlas(pending_[next_++])) break;
    return !done();
}

}  // namespace game
