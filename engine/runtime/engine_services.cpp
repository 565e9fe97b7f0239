/*
 * Puts the platform services on an engine and passes the headless choice to the device, the
 * renderer and the sound.
 */
#include "engine/runtime/engine_services.h"

#include "engine/audio/audio_service.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/input.h"
#include "engine/render/render_service.h"
#include "engine/services/adverts.h"
#include "engine/services/device.h"
#include "engine/services/save_notice.h"
#include "engine/ui/ui_system.h"

namespace engine {

RenderService& InstallEngineServices(Engine& engine, ServiceOptions options) {
    // Adverts::Show reads this flag to choose between a queued answer and a countdown window.
    Device::SetHeadless(options.headless);
    AddUiServices(engine);  // adds the input service first
    // Dereferences the input service, so it has to come after AddUiServices.
    Adverts::TakeAnswersFrom(*engine.GetService<Input>());
    // A physics world the engine already has is kept, not doubled.
    if (!engine.GetService<PhysicsWorld>()) engine.AddService<PhysicsWorld>();
    RenderOptions render;
    render.headless = options.headless;
    RenderService& window = AddRenderServices(engine, render);
    AddAudioService(engine, options.headless);
    // Every scene tells the player while progress cannot be saved.
    if (!engine.GetService<SaveNoticeService>()) engine.AddService<SaveNoticeService>();
    return window;
}

}  // namespace engine
