#pragma once
// The story mode: the sub-stages of the story map, with the story best scores.
#include "engine/core/behaviour.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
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
    const std::vector<LevelSettings::MainStage>& StageTable() const override {
        return LevelSettings::StoryStage();
    }
    int StageTableSize() const override { return LevelSettings::SizeStoryStage(); }
    std::vector<std::vector<int>>& BestScores() const override { return GameData::storyScore; }
};

}  // namespace game
