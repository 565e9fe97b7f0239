/*
 * Adds AudioSource to the shared component registry, the one type registered here.
 */
#include "engine/audio/register.h"

#include "engine/audio/audio_source.h"
#include "engine/core/component_type.h"

namespace engine {

void RegisterAudioComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<AudioSource>();
}

}  // namespace engine
