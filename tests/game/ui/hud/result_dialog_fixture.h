#pragma once
// What both result dialog tests need: a scene, the level's and the save store's battle values set away
// from their defaults and put back afterwards, and a text object maker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/text_mesh.h"
#include "game/data/game_data.h"
#include "game/data/settings/game_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/levels/level.h"
#include "test_world.h"

namespace game {

class ResultDialogTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        saved_ = Saved::Take();
        ResetBattle();
    }
    void TearDown() override {
        saved_.Restore();
        GameSettings::Unload();
        LevelSettings::Unload();
    }

    // A won story battle of stage 1, sub-stage 2, with best scores stored for every mode.
    static void ResetBattle() {
        Level::state = Level::State::Complete;
        Level::score = 0;
        Level::levelTime = 0;
        Level::coin = Level::diamond = Level::ruby = 0;
        Level::bonusClear = false;
        Level::allowReborn = false;
        GameData::gameMode = GameMode::StoryMode;
        GameData::playStage = 1;
        GameData::playSubStage = 2;
        GameData::storyScore = {{0, 0, 0}, {0, 11, 1234}};
        GameData::challengeScore = {{0, 0, 0}, {0, 22, 4321}};
        GameData::specialScore = {5, 6789};
        GameData::dailyBattleScore = 2500;
        GameData::tournamentScore = 45678;
    }

    // A text under the parent, holding a text no fill writes.
    engine::TextMesh& MakeText(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& go = engine.scene().CreateObject(name, &parent.transform());
        engine::TextMesh& text = go.AddComponent<engine::TextMesh>();
        text.SetText("untouched");
        return text;
    }

  private:
    // The statics the tests change, as they were before.
    struct Saved {
        Level::State state;
        int score, coin, diamond, ruby;
        float levelTime;
        bool bonusClear, allowReborn;
        GameMode mode;
        int stage, subStage, daily, tournament;
        std::vector<std::vector<int>> story, challenge;
        std::vector<int> special;

        static Saved Take() {
            return {Level::state,
                    Level::score,
                    Level::coin,
                    Level::diamond,
                    Level::ruby,
                    Level::levelTime,
                    Level::bonusClear,
                    Level::allowReborn,
                    GameData::gameMode,
                    GameData::playStage,
                    GameData::playSubStage,
                    GameData::dailyBattleScore,
                    GameData::tournamentScore,
                    GameData::storyScore,
                    GameData::challengeScore,
                    GameData::specialScore};
        }
        void Restore() const {
            Level::state = state;
            Level::score = score;
            Level::coin = coin;
            Level::diamond = diamond;
            Level::ruby = ruby;
            Level::levelTime = levelTime;
            Level::bonusClear = bonusClear;
            Level::allowReborn = allowReborn;
            GameData::gameMode = mode;
            GameData::playStage = stage;
            GameData::playSubStage = subStage;
            GameData::dailyBattleScore = daily;
            GameData::tournamentScore = tournament;
            GameData::storyScore = story;
            GameData::challengeScore = challenge;
            GameData::specialScore = special;
        }
    };
    Saved saved_;
};

}  // namespace game
