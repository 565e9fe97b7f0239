#pragma once
// The daily battle and the tournament as a player meets them: from the hub's stage button to the mode's
// tab, its stage button and the stage information's start button, through the loading scene into the
// mode's battle, the start dialog's play button, a fight at the keyboard and the result dialogs. The
// game's clock is moved by an input script's clock entries, as a player's device would move on.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/platform/date_time.h"
#include "engine/platform/input.h"
#include "engine/platform/input_script.h"
#include "engine/render/text_mesh.h"
#include "game/combat/character/character.h"
#include "game/levels/level.h"
#include "game/roster/stage_info.h"
#include "game/roster/stage_pad_item.h"
#include "game/ui/hud/panel.h"
#include "hub_walk.h"
#include "keyboard_player.h"

namespace test_support {

// A mode's place on the stage screen and its battle scene.
struct DuelMode {
    const char* tab;        // below StageSelectDialog/Content/ModeTabs
    const char* padButton;  // the stage button's StagePadItem, below the canvas
    const char* battleScene;
};
inline constexpr DuelMode kDailyBattle{
    "DailyBattleTab", "StageSelectDialog/Content/DailyBattle/Pages/Daily/Button", "BattleDailyBattleMode"};
inline constexpr DuelMode kTournament{
    "TournamentTab", "StageSelectDialog/Content/Tournament/Pages/Cup/Button", "BattleTournamentMode"};

class DuelWalkTest : public HubWalkTest {
  protected:
    // Plays an input script (its clock entries move the game's clock) and lets its frames pass.
    void PlayScript(const std::string& entries, float seconds = 0.2f) {
        engine.GetService<engine::Input>()->PlayScript(engine::InputScript::Parse(entries, "duel walk"));
        RunSeconds(seconds);
    }
    void SetClock(const std::string& localTime) {
        PlayScript(fmt::format(R"([{{"frame": 1, "setClock": "{}"}}])", localTime));
    }
    void AdvanceClock(double seconds) {
        PlayScript(fmt::format(R"([{{"frame": 1, "advanceClock": {}}}])", seconds));
    }

    // From the hub's menu: the stage screen, the mode's tab and its stage button; the stage information
    // is then shown.
    game::StageInfo& OpenStageInfo(const DuelMode& mode) {
        Press("MainMenu/StageButton");
        Press(std::string("StageSelectDialog/Content/ModeTabs/") + mode.tab);
        auto* pad = InCanvas(mode.padButton).gameObject().GetComponent<game::StagePadItem>();
        EXPECT_NE(pad, nullptr) << mode.padButton;
        if (pad) Press(pad->stageButton);
        game::StageInfo* info = game::StageInfo::Get();
        EXPECT_NE(info, nullptr);
        return *info;
    }
    // The stage information's start button is there to press.
    static bool StartOffered(const game::StageInfo& info) {
        return info.startButton && info.startButton->activeInHierarchy();
    }
    // The start button, the loading scene and the battle, up to its start dialog.
    void StartBattle(const DuelMode& mode) {
        game::StageInfo* info = game::StageInfo::Get();
        ASSERT_NE(info, nullptr);
        Press(info->startButton);
        RunUntilScene(mode.battleScene, 5);
        ASSERT_EQ(engine.scene().name(), mode.battleScene);
        RunSeconds(0.5f);
        ASSERT_EQ(game::Level::state, game::Level::State::Ready);
        TapHud("StartDialog/Buttons/Play");
        ASSERT_EQ(game::Level::state, game::Level::State::Playing);
    }
    // Back from a battle's result to the hub's menu.
    void BackToHub() {
        RunUntilScene("Main", 5);
        ASSERT_EQ(engine.scene().name(), "Main");
        RunSeconds(0.7f);
    }

    // Fights at the keyboard (walk to the nearest rival and strike, or only walk up) while the battle
    // runs; returns the frames played.
    int Fight(int limitFrames, bool strike) {
        int frame = 0;
        for (; frame < limitFrames && game::Level::IsPlaying(); ++frame) {
            player.PlayFrame(frame, strike);
            engine.RunFrames(1);
        }
        player.Hold(0);
        return frame;
    }

    // The text of a HUD object.
    std::string HudText(const std::string& path) {
        engine::Transform* t = game::Panel::Get() ? game::Panel::Get()->transform().Find(path) : nullptr;
        const auto* mesh = t ? t->gameObject().GetComponent<engine::TextMesh>() : nullptr;
        EXPECT_NE(mesh, nullptr) << path;
        return mesh ? mesh->text : "";
    }
    bool HudShown(const std::string& path) {
        engine::Transform* t = game::Panel::Get() ? game::Panel::Get()->transform().Find(path) : nullptr;
        return t && t->gameObject().activeInHierarchy();
    }

    testing_support::KeyboardPlayer player{engine};
};

}  // namespace test_support
