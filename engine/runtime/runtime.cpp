/*
 * Connects the core to the layers above it. Component types are registered first, then the core
 * receives functions for finding templates, loading scenes and ending a frame, so it can call
 * these layers without depending on them.
 */
#include "engine/runtime/runtime.h"

#include "engine/assets/scene_loader.h"
#include "engine/assets/template_library.h"
#include "engine/audio/register.h"
#include "engine/core/engine.h"
#include "engine/core/register.h"
#include "engine/core/template_ref.h"
#include "engine/physics/register.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/register.h"
#include "engine/ui/register.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterCoreComponents();
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterPhysicsComponents();
    RegisterAudioComponents();
}

void InstallEngineRuntime() {
    RegisterEngineComponents();
    // The lambdas capture nothing and ask for the library at each call, so installing them does
    // not touch it yet.
    SetTemplateSource({
        .get = [](std::string_view name) { return TemplateLibrary::Instance().Get(name); },
        .exists = [](std::string_view name) { return TemplateLibrary::Instance().Exists(name); },
    });
    // The store commits only through endOfFrame here, so a flush requested in mid-frame waits for
    // the frame's end.
    Engine::SetHooks({
        .sceneExists = &SceneFileExists,
        .loadScene = [](Scene& scene, std::string_view name) { LoadSceneInto(scene, name); },
        // Every flush requested during a frame is committed as one transaction here.
        .endOfFrame = [] { KeyValueStore::Instance().CommitFrame(); },
    });
}

}  // namespace engine
