// Atlases are decoded on the loading screens, never during play: from the logo through the first loading
// screen, the title, the hub and its stage select, into a story battle through the loading scene and
// back, with every frame drawn as in a window, no frame decodes an atlas. And the loading scene works out
// what the next scene draws: the hero who plays and the stage's enemies, not every fighter.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/scene_loader.h"
#include "engine/assets/template_library.h"
#include "engine/core/log.h"
#include "engine/render/clip_library.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/data/settings/character_settings.h"
#include "game/levels/level.h"
#include "game/roster/hero_figure.h"
#include "game/roster/stage_info.h"
#include "game/roster/stage_pad.h"
#include "game/roster/stage_pad_control.h"
#include "game/roster/stage_pad_item.h"
#include "game/shop/character_shop.h"
#include "game/ui/scenes/scene_atlases.h"
#include "main_scene.h"
#include "screenshots.h"
#include "ui_input.h"

namespace {

using game::GameData;

// Draws every frame, as a window does (a headless renderer draws only frames that are read).
struct DrawEveryFrame : engine::EngineService {
    explicit DrawEveryFrame(engine::RenderService& render) : render(render) {}
    void Draw() override { render.DrawFrame(); }
    engine::RenderService& render;
};

class AtlasPreloadTest : public test_support::MainSceneTest {
  protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        // The save stays in the store; the first loading screen reads it as on a real start.
        game::testing::ResetGameData();
        engine.AddService<DrawEveryFrame>(*render);
    }
    size_t DecodesDuringPlay() const { return log.Count("was decoded during play"); }

    engine::LogCapture log;
};

TEST_F(AtlasPreloadTest, NoFrameFromTheLogoToTheBattleAndBackDecodesAnAtlas) {
    ASSERT_TRUE(engine.LoadSceneNow("Start"));
    RunUntilScene("Home", 10);
    ASSERT_EQ(engine.scene().name(), "Home");
    // The first loading screen decoded the title's and the hub's atlases.
    EXPECT_GT(render->decodedAtlasCount(), 3u);
    RunSeconds(0.7f);
    TapStart("Main");
    ASSERT_EQ(engine.scene().name(), "Main");
    RunSeconds(0.5f);

    Tap("MainMenu/StageButton");
    RunSeconds(0.5f);
    engine::GameObject* canvas = engine.scene().Find("Canvas", true);
    engine::Transform* story = canvas->transform().Find("StageSelectDialog/Content/Story");
    ASSERT_NE(story, nullptr);
    auto* map = story->gameObject().GetComponent<game::StagePadControl>();
    ASSERT_TRUE(map && !map->stagePad.empty());
    Tap(map->stagePad[0]->GetComponent<game::StagePad>()->stagePadItem[1]->stageButton->transform());
    ASSERT_NE(game::StageInfo::Get(), nullptr);
    Tap(game::StageInfo::Get()->startButton->transform());
    EXPECT_EQ(DecodesDuringPlay(), 0u) << "in the hub";

    RunUntilScene("BattleStoryMode", 5);
    ASSERT_EQ(engine.scene().name(), "BattleStoryMode");
    RunSeconds(0.5f);
    TapHud("StartDialog/Buttons/Play");
    ASSERT_EQ(game::Level::state, game::Level::State::Playing);
    RunSeconds(6);  // the stage's enemies come in and fight
    test_support::SaveScreenshot(*render, "atlas_preload_battle");
    EXPECT_EQ(DecodesDuringPlay(), 0u) << "in the battle";

    // Back to the hub: the battle's fighters are freed on the way, the hub's decoded again.
    test_support::PlayKeyPress("Escape");
    RunSeconds(0.7f);
    TapHud("PauseDialog/Buttons/Exit");
    RunUntilScene("Main", 5);
    ASSERT_EQ(engine.scene().name(), "Main");
    RunSeconds(0.7f);
    EXPECT_EQ(DecodesDuringPlay(), 0u) << "back in the hub";
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("decoded during play"), std::string::npos) << line;
}

// The first loading screen decodes the title's atlases and those of the one scene its start button opens:
// before the tutorial is done the hub's figure sheets wait for the tutorial's end (which passes through the
// loading screen), and once it is done the tutorial's fighters are not decoded at all.
TEST_F(AtlasPreloadTest, TheFirstLoadingScreenDecodesTheTitleAndOnlyTheSceneItsStartOpens) {
    struct Case {
        bool tutorialDone;
        const char* opened;
        const char* notOpened;
    };
    for (const Case& k : {Case{true, "Main", "BattleTutorial"}, Case{false, "BattleTutorial", "Main"}}) {
        SCOPED_TRACE(k.opened);
        GameData::Load();
        GameData::tutorial = k.tutorialDone;
        GameData::SavePlayer();
        game::testing::ResetGameData();  // the first loading screen frees what the case before decoded
        log.Clear();
        ASSERT_TRUE(engine.LoadSceneNow("Start"));
        RunUntilScene("Home", 10);
        ASSERT_EQ(engine.scene().name(), "Home");
        engine::AtlasNames wanted = game::AtlasesOfScene("Home");
        wanted.merge(game::AtlasesOfScene(k.opened));
        for (const std::string& atlas : wanted) EXPECT_TRUE(render->AtlasDecoded(atlas)) << atlas;
        int notWanted = 0;
        for (const std::string& atlas : game::AtlasesOfScene(k.notOpened))
            if (!wanted.contains(atlas)) {
                ++notWanted;
                EXPECT_FALSE(render->AtlasDecoded(atlas)) << atlas;
            }
        EXPECT_GT(notWanted, 0);
        EXPECT_EQ(render->decodedAtlasCount(), wanted.size());

        RunSeconds(0.7f);
        TapStart(k.opened);
        EXPECT_EQ(engine.scene().name(), k.opened);
        RunSeconds(0.5f);
        EXPECT_EQ(DecodesDuringPlay(), 0u);
    }
}

// Every hero view of the hub stands its hero from the figure sheet the loading screen decoded: opening the
// hero shop and scrolling it to its last hero, a hero's information and the hero list decode nothing.
TEST_F(AtlasPreloadTest, TheHubsHeroViewsDrawFigureSheetsDecodedBeforeTheHub) {
    // Every hero owned, so the hub's hero list stands them all too.
    GameData::Load();
    for (auto& hero : GameData::characters) hero.isUnlock = hero.isAlert = true;
    GameData::SaveHeroes();
    game::testing::ResetGameData();
    ASSERT_TRUE(engine.LoadSceneNow("Start"));
    RunUntilScene("Home", 10);
    RunSeconds(0.7f);
    TapStart("Main");
    ASSERT_EQ(engine.scene().name(), "Main");
    RunSeconds(0.5f);

    Tap("MainMenu/HeroShopButton");
    RunSeconds(0.5f);
    const auto* shop = engine.scene().FindObjectOfType<game::CharacterShop>(true);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->Items().size(), game::CharacterSettings::Id().size());
    const engine::AtlasNames hub = game::AtlasesOfScene("Main");
    for (const auto& item : shop->Items()) {
        SCOPED_TRACE(item->characterId);
        const std::string sheet = game::HeroFigureSheet(item->characterId);
        EXPECT_EQ(sheet,
                  game::CharacterSettings::Id()[static_cast<size_t>(item->characterId)].templateRef.name +
                      "_figure");
        ASSERT_EQ(item->characterPoint->children().size(), 1u);
        const engine::GameObject& figure = item->characterPoint->children()[0]->gameObject();
        const auto* look = figure.GetComponent<engine::SpriteRenderer>();
        const auto* animator = figure.GetComponent<engine::SpriteAnimator>();
        ASSERT_TRUE(look && animator);
        EXPECT_EQ(look->atlas, sheet);
        EXPECT_EQ(look->sprite.rfind(sheet + "_idle_", 0), 0u) << look->sprite;
        EXPECT_EQ(animator->library, sheet);
        EXPECT_TRUE(animator->IsPlaying());
        // The hero's icon, when its entry names one, from an atlas the loading screen decoded.
        const std::string& icon =
            game::CharacterSettings::Id()[static_cast<size_t>(item->characterId)].iconName;
        ASSERT_NE(item->heroIcon.Get(), nullptr);
        EXPECT_EQ(item->heroIcon->gameObject().activeSelf(), icon != "null");
        if (icon != "null") {
            EXPECT_EQ(item->heroIcon->sprite, icon);
            EXPECT_EQ(hub.count(std::string(engine::SpriteLibrary::Instance().AtlasOfSprite(icon))), 1u)
                << icon;
        }
    }
    test_support::SaveScreenshot(*render, "hero_shop_figures");
    engine::UiScrollArea* area = shop->shopArea.Get();
    ASSERT_NE(area, nullptr);
    area->SetPosition(1);
    RunSeconds(0.3f);
    test_support::SaveScreenshot(*render, "hero_shop_figures_end");
    const engine::Transform* view = shop->Items().back()->transform().Find("View");
    ASSERT_NE(view, nullptr);
    Tap(*view);  // the hero's information
    RunSeconds(0.5f);
    test_support::SaveScreenshot(*render, "hero_shop_figure_info");
    EXPECT_EQ(DecodesDuringPlay(), 0u) << "in the hero shop";
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("decoded during play"), std::string::npos) << line;
}

TEST_F(AtlasPreloadTest, ABattleNeedsItsHeroAndItsStageNotEveryFighter) {
    const auto& heroes = game::CharacterSettings::Id();
    ASSERT_GE(heroes.size(), 2u);
    GameData::Load();
    GameData::gameMode = game::GameMode::StoryMode;
    GameData::playStage = 1;
    GameData::playSubStage = 1;
    // The template names are the fighters' atlas names.
    for (int hero : {0, 1}) {
        SCOPED_TRACE(hero);
        GameData::playerCharacter = hero;
        const engine::AtlasNames battle = game::AtlasesOfScene("BattleStoryMode");
        for (int other = 0; other < static_cast<int>(heroes.size()); ++other)
            EXPECT_EQ(battle.count(heroes[static_cast<size_t>(other)].templateRef.name),
                      other == hero ? 1u : 0u)
                << heroes[static_cast<size_t>(other)].templateRef.name;
        for (const char* shared : {"ui", "effects", "stage", "bars"})
            EXPECT_EQ(battle.count(shared), 1u) << shared;
        EXPECT_TRUE(std::any_of(battle.begin(), battle.end(),
                                [](const std::string& a) { return a.rfind("enemy_", 0) == 0; }));
    }
    // The hub holds every hero's figure sheet and no hero's battle atlas, the chosen one's included; the
    // loading screen draws only its own emblem.
    GameData::playerCharacter = 1;
    const engine::AtlasNames hub = game::AtlasesOfScene("Main");
    for (size_t hero = 0; hero < heroes.size(); ++hero) {
        const std::string& name = heroes[hero].templateRef.name;
        EXPECT_EQ(hub.count(name), 0u) << name;
        EXPECT_EQ(hub.count(name + "_figure"), 1u) << name;
    }
    EXPECT_EQ(hub.count("icons"), 1u);
    EXPECT_EQ(hub.count("hero_knight_form1"), 0u);
    EXPECT_EQ(game::AtlasesOfScene("Load"), (engine::AtlasNames{"ui"}));
    EXPECT_TRUE(game::AtlasesOfScene("NoSuchScene").empty());
}

// Entering the hub reads nothing from disk: the first loading screen has parsed the hub's scene file and
// read every hero figure's clip libraries (the hero shop stands them all) and the story map's page
// templates, and entering the hub from the title reads no further clip library.
TEST_F(AtlasPreloadTest, TheFirstLoadingScreenReadsTheHubsSceneClipsAndMapPages) {
    engine::ClipLibraries& clips = engine::ClipLibraries::Instance();
    ASSERT_TRUE(engine.LoadSceneNow("Start"));
    RunUntilScene("Home", 10);
    ASSERT_EQ(engine.scene().name(), "Home");
    EXPECT_TRUE(engine::IsSceneReadAhead("Main"));
    const game::SceneFiles files = game::FilesOfScene("Main");
    ASSERT_GE(files.clipLibraries.size(), game::CharacterSettings::Id().size());
    ASSERT_FALSE(files.templates.empty());
    for (const std::string& name : files.clipLibraries) EXPECT_TRUE(clips.IsRead(name)) << name;
    for (const std::string& name : files.templates)
        EXPECT_TRUE(engine::TemplateLibrary::Instance().IsRead(name)) << name;

    const uint64_t generation = clips.generation();
    RunSeconds(0.7f);
    TapStart("Main");
    ASSERT_EQ(engine.scene().name(), "Main");
    EXPECT_FALSE(engine::IsSceneReadAhead("Main")) << "the hub was built from the file read ahead";
    RunSeconds(0.5f);
    Tap("MainMenu/HeroShopButton");
    RunSeconds(0.5f);
    EXPECT_EQ(clips.generation(), generation) << "a clip library was read in the hub";
}

}  // namespace
