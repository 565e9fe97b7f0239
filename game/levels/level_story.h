#pragma once
// The story mode: the sub-stages of the story map, with the story best scores.
#include "engine/core/behaviour.h"
#include "game/combat/character/character.h"
#include "game/levels/main_stage_level.h"

namespace game {

class Level_Story : public engine::Behaviour<Level_Story, MainStageLevel> {
  public:
    static constexpr std::string_view kTypeName = "Level_Story";
    template <class V>
    void Fields(V& v) {
        MainStageFields(v);
    }
    static void Methods(engine::MethodTable<Level_Story>& m) { LevelMethods(m); }

  protected:
    GameMode Mode() const override { return GameMode::StoryMode; }
};

}  // namespace game
