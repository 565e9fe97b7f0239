#pragma once
// The headless fight: the FightTest scene with the knight (or the hero a test names) as the player's hero,
// played by its own AI, against a brawler and an archer from the scene's pools (or the enemies a test names),
// and a playing stub level that counts what the fighters report. Shared by the fight's scene tests and the
// battle benchmarks.
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/assets/template_library.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/platform/random.h"
#include "engine/render/animation_service.h"
#include "game/combat/character/character.h"
#include "game/levels/level.h"
#include "game/pool/pool.h"
#include "stub_level.h"

namespace testing_support {

class FightScene {
  public:
    static constexpr const char* kHero = "hero_knight";
    static constexpr const char* kEnemies[] = {"enemy_brawler", "enemy_archer"};
    // Every enemy leaves its own drops for sure, and this buff besides, so each fight has them to pick up.
    static constexpr game::BuffId kDroppedBuff = game::BuffId::BravePower;

    static engine::GameObject* Template(const char* name) {
        return engine::TemplateLibrary::Instance().Get(name);
    }

    // Loads the scene into the engine (false when it is missing) and puts the fighters on the stage, the
    // hero from the named template. The fighters act on their clips' events, so the animators run even
    // when nothing is drawn.
    bool Start(engine::Engine& engine, uint32_t seed, const char* heroTemplate = kHero) {
        if (!engine.GetService<engine::AnimationService>()) engine.AddService<engine::AnimationService>();
        engine::Random::Instance().Seed(seed);
        if (!engine.LoadSceneNow("FightTest")) return false;
        level = &engine.scene().CreateObject("Level").AddComponent<StubLevel>();
        level->keepOrder = false;
        game::Level::direction = game::FlipDirection::ToRight;  // the level's set-up cleared it
        level->leftBound = -650;
        level->rightBound = 650;
        game::Level::state = game::Level::State::Playing;
        hero = Spawn(heroTemplate, -400);
        if (!hero) return false;
        hero->SetPlayer(game::Character::ControlSource::AI);
        level->player = hero;
        return SpawnEnemies(100);
    }
    // Puts the named enemies on the stage from x on, 300 apart (false when one is missing).
    bool SpawnEnemies(float x) {
        enemies.clear();
        for (const char* name : enemyNames) {
            if (!SpawnEnemy(name, x)) return false;
            x += 300;
        }
        return true;
    }
    // Puts one more enemy on the stage, with its drops sure to fall (and the buff, unless a test said no).
    game::Character* SpawnEnemy(const char* name, float x) {
        game::Character* enemy = Spawn(name, x);
        if (!enemy) return nullptr;
        bool dropsBuff = false;  // a pooled copy spawned again has it from before
        for (game::Character::Drop& drop : enemy->drops) {
            drop.dropRate = 100;
            dropsBuff =
                dropsBuff || (drop.dropType == game::Character::DropKind::Buff && drop.buff == kDroppedBuff);
        }
        if (dropBuff && !dropsBuff) {
            game::Character::Drop buff;
            buff.dropRate = 100;
            buff.dropType = game::Character::DropKind::Buff;
            buff.buff = kDroppedBuff;
            enemy->drops.push_back(buff);
        }
        enemies.emplace_back(enemy);
        return enemy;
    }
    // Puts the statics the fight set back to where a new test expects them.
    ~FightScene() {
        game::Level::state = game::Level::State::None;
        game::Level::direction = game::FlipDirection::None;
    }

    std::vector<game::Character*> Fighters() const {
        std::vector<game::Character*> all{hero.Get()};
        for (const auto& enemy : enemies) all.push_back(enemy.Get());
        return all;
    }
    bool EnemiesDead() const {
        for (const auto& enemy : enemies)
            if (enemy && enemy->isAlive()) return false;
        return true;
    }
    bool Over() const { return EnemiesDead() || !hero || !hero->isAlive(); }

    // A checksum of every fighter's position, hp, sp and state.
    uint64_t Checksum() const {
        uint64_t sum = 14695981039346656037ull;  // FNV-1a over the values' bits
        auto mix = [&sum](uint32_t value) {
            for (int i = 0; i < 4; ++i) {
                sum ^= (value >> (8 * i)) & 0xFF;
                sum *= 1099511628211ull;
            }
        };
        for (const game::Character* c : Fighters()) {
            if (!c) continue;
            const engine::Vec3 at = c->transform().position();
            mix(std::bit_cast<uint32_t>(at.x));
            mix(std::bit_cast<uint32_t>(at.y));
            mix(static_cast<uint32_t>(c->hp));
            mix(static_cast<uint32_t>(c->sp));
            mix(static_cast<uint32_t>(c->state));
        }
        return sum;
    }

    // Set before `Start`: the enemies put on the stage from x 100 on, 300 apart, and whether each also
    // drops `kDroppedBuff`.
    std::vector<const char*> enemyNames{std::begin(kEnemies), std::end(kEnemies)};
    bool dropBuff = true;

    StubLevel* level = nullptr;
    engine::Ref<game::Character> hero;
    std::vector<engine::Ref<game::Character>> enemies;

  private:
    static game::Character* Spawn(const char* name, float x) {
        engine::GameObject* copy = game::Pool::Spawn(Template(name), nullptr, {x, 100, 0}, 0);
        return copy ? copy->GetComponent<game::Character>() : nullptr;
    }
};

}  // namespace testing_support
