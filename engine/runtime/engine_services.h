#pragma once
// Installs every service of the platform layer on an engine, in frame-loop order: input (polls events
// first), the UI system (touch dispatch), physics, animation and drawing, sound, and the notice shown
// while progress cannot be saved.
namespace engine {

class Engine;
class RenderService;

struct ServiceOptions {
    bool headless = false;
};

// Returns the window (or the offscreen renderer when headless).
RenderService& InstallEngineServices(Engine& engine, ServiceOptions options = {});

}  // namespace engine
