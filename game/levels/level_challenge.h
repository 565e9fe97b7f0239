#pragma once
// The challenge mode: the sub-stages of the challenge map, with the challenge best scores.
#include "engine/core/behaviour.h"
#include "game/combat/character/character.h"
#include "game/levels/main_stage_level.h"

namespace game {

class Level_Challenge : public engine::Behaviour<Level_Challenge, MainStageLevel> {
  public:
    static constexpr std::string_view kTypeName = "Level_Challenge";
    template <class V>
    void Fields(V& v) {
        MainStageFields(v);
    }
    static void Methods(engine::MethodTable<Level_Challenge>& m) { LevelMethods(m); }

  protected:
    GameMode Mode() const override { return GameMode::ChallengeMode; }
};

}  // namespace game
