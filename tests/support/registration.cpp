// Registers every component type before any test runs, as the game does at start.
#include "engine/assets/engine_components.h"
#include "engine/core/component_type.h"
#include "recorder.h"

namespace {
const bool registered = [] {
    engine::RegisterEngineComponents();
    engine::ComponentRegistry::Instance().Register<testing_support::Recorder>();
    return true;
}();
}  // namespace
