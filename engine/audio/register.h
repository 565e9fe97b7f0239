#pragma once

namespace engine {
// Registers the component types of sound (idempotent).
void RegisterAudioComponents();
}  // namespace engine
