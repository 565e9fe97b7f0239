// Registers every component type before any test runs, as the game does at start.
#include "engine/assets/engine_components.h"

namespace {
const bool registered = [] {
    engine::RegisterEngineComponents();
    return true;
}();
}  // namespace
