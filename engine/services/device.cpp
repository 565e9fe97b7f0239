/*
 * Answers questions about the current run and asks the hardware to vibrate, keeping its state in
 * function-local statics. Headlessness and the development flag each consult an optional override
 * first, and fall back to the render service or the build's NDEBUG setting when it is empty. A
 * vibration request is counted first and reaches SDL only when the run is not headless.
 */
#include "engine/services/device.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/render_service.h"

namespace engine {

namespace {

std::optional<bool>& HeadlessOverride() {
    static std::optional<bool> value;
    return value;
}
std::optional<bool>& DevelopmentOverride() {
    static std::optional<bool> value;
    return value;
}
int& Vibrations() {
    static int count = 0;
    return count;
}

// The first haptic device with a rumble, opened on first use; nullptr when there is none.
SDL_Haptic* Haptic() {
    static bool tried = false;
    static SDL_Haptic* haptic = nullptr;
    if (tried) return haptic;
    // Set before the probing starts, so a failed search is remembered too and later calls return
    // nullptr without reopening devices.
    tried = true;
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0 && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics() && !haptic; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
            haptic = h;
        else
            SDL_HapticClose(h);
    }
    if (!haptic) Log().info("No vibration device; vibrations are only counted");
    return haptic;
}

}  // namespace

bool Device::IsHeadless() {
    if (HeadlessOverride()) return *HeadlessOverride();
    Engine* e = Engine::Get();
    RenderService* render = e ? e->GetService<RenderService>() : nullptr;
    // Without an engine or a render service the run counts as headless, so early callers touch no
    // hardware.
    return !render || render->headless();
}

void Device::SetHeadless(std::optional<bool> headless) {
    HeadlessOverride() = headless;
}

AppInfo Device::App() {
    const auto& s = AppSettings::Instance();
    return {s.appName, s.version, s.packageId};
}

std::string Device::Locale() {
    std::string result;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // A first entry with language "pt" and country "BR" gives "pt-BR", and without a country
        // just "pt".
        if (locales[0].language && locales[0].language[0]) {
            result = locales[0].language;
            if (locales[0].country && locales[0].country[0]) result += std::string("-") + locales[0].country;
        }
        // SDL hands the array to the caller to free; the strings were copied into result before
        // this.
        SDL_free(locales);
    }
    return result.empty() ? "en-US" : result;
}

bool Device::IsDevelopmentBuild() {
    if (DevelopmentOverride()) return *DevelopmentOverride();
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void Device::SetDevelopmentBuild(std::optional<bool> development) {
    DevelopmentOverride() = development;
}

void Device::Vibrate(int milliseconds) {
    // Counted ahead of the headless check, so VibrationCount also covers requests that never reach
    // a device.
    ++Vibrations();
    if (IsHeadless()) return;
    if (SDL_Haptic* h = Haptic())
        SDL_HapticRumblePlay(h, 0.75f, static_cast<Uint32>(milliseconds > 0 ? milliseconds : 0));
}

int Device::VibrationCount() {
    return Vibrations();
}
void Device::ResetVibrationCount() {
    Vibrations() = 0;
}

}  // namespace engine
