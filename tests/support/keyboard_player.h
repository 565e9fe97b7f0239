#pragma once
// A player at the keyboard in a battle: walks towards the nearest living enemy and, once within reach,
// stands and strikes (J down and up every fifth of a second). Shared by the battles' end-to-end tests and
// the stage benchmark.
#include <SDL2/SDL_keycode.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "game/combat/character/character.h"
#include "game/levels/level.h"

namespace testing_support {

class KeyboardPlayer {
  public:
    explicit KeyboardPlayer(engine::Engine& engine) : engine_(engine) {}

    // The living enemy nearest to the hero: its distance and side (+1 right, -1 left).
    static std::pair<float, float> NearestEnemy() {
        const game::Character* hero = game::Level::Player();
        float nearest = 1e9f, toward = 1;
        const engine::Transform* enemies = game::Level::EnemyParent();
        if (!hero || !enemies) return {nearest, toward};
        for (const engine::Transform* child : enemies->children()) {
            const auto* enemy = child->gameObject().GetComponent<game::Character>();
            if (!enemy || !enemy->isAlive()) continue;
            const float dx = child->position().x - hero->transform().position().x;
            if (std::abs(dx) < nearest) {
                nearest = std::abs(dx);
                toward = dx < 0 ? -1.f : 1.f;
            }
        }
        return {nearest, toward};
    }
    // Keeps one key held (0: none), letting go of the one held before.
    void Hold(int32_t key) {
        if (key == held_) return;
        if (held_) input().KeyUp(held_);
        if (key) input().KeyDown(key);
        held_ = key;
    }
    // One frame of play: walks to the nearest enemy, then stands there, striking when `strike`.
    void PlayFrame(int frame, bool strike = true) {
        if (!game::Level::Player()) return;
        const auto [nearest, toward] = NearestEnemy();
        Hold(nearest > 120 ? (toward > 0 ? SDLK_d : SDLK_a) : 0);
        if (!strike || held_) return;
        if (frame % 12 == 0) input().KeyDown(SDLK_j);
        if (frame % 12 == 6) input().KeyUp(SDLK_j);
    }

  private:
    engine::Input& input() { return *engine_.GetService<engine::Input>(); }
    engine::Engine& engine_;
    int32_t held_ = 0;
};

}  // namespace testing_support
