#pragma once
// The recording of one drawn frame, replayed the way the engine's frame starts: cleared to the camera's
// background, blending on. The benchmarks compare the engine's own drawing against this bare replay.
#include <SDL.h>

#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_service.h"

namespace bench_support {

struct BareFrame {
    explicit BareFrame(engine::RenderService& render) : renderer(render.renderer()) {
        render.SetRecording(&recording);
        render.DrawFrame();
        render.SetRecording(nullptr);
        if (const engine::Camera* camera = engine::Camera::Get()) background = camera->background;
    }
    void Draw() const {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, Uint8(background.r * 255), Uint8(background.g * 255),
                               Uint8(background.b * 255), 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        recording.Replay(renderer);
    }

    SDL_Renderer* renderer;
    engine::DrawRecording recording;
    engine::Color background{0, 0, 0, 1};
};

}  // namespace bench_support
