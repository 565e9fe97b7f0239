#include "game/ui/scenes/scene_atlases.h"

#include "engine/render/sprite_animator.h"
#include "engine/render/sprite_library.h"
#include "game/combat/character/character.h"
#include "game/data/game_data.h"
#include "game/data/game_modes.h"
#include "game/data/scene_names.h"
#include "game/data/settings/character_settings.h"
#include "game/data/settings/equipment_settings.h"
#include "game/data/settings/level_settings.h"
#include "game/data/settings/skill_settings.h"
#include "game/roster/hero_figure.h"

namespace game {

namespace {

void AddTemplates(const std::vector<engine::TemplateRef>& refs, engine::AtlasNames& out) {
    for (const engine::TemplateRef& ref : refs) engine::CollectAtlasesOfTemplate(ref.name, out);
}

void AddStage(const LevelSettings::SubStage& stage, engine::AtlasNames& out) {
    for (const LevelSettings::Wave& wave : stage.wave) AddTemplates(wave.enemy, out);
}

template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

// The enemies and backgrounds of the stage the mode's battle will play (GameData's stage and mode).
void AddPlayedStage(const ModeRow& mode, engine::AtlasNames& out) {
    if (mode.stages == StageKind::Map && mode.mainStages) {
        if (const auto* main = At(mode.mainStages(), GameData::playStage)) {
            AddTemplates(main->parallax, out);
            engine::CollectAtlasesOfTemplate(main->padTemplate.name, out);
            if (const auto* sub = At(main->subStage, GameData::playSubStage)) AddStage(*sub, out);
        }
    } else if (mode.stages == StageKind::Special) {
        if (const auto* special = At(LevelSettings::SpecialStage(), GameData::playStage)) {
            AddTemplates(special->parallax, out);
            AddStage(special->stage, out);
        }
    } else if (mode.singleStage) {
        AddStage(mode.singleStage(), out);
    }
    if (mode.mode == GameMode::DailyBattleMode) {
        if (const auto* rival = At(LevelSettings::DailyBattleEnemy(), GameData::dailyBattleEnemy))
            engine::CollectAtlasesOfTemplate(rival->name, out);
    } else if (mode.mode == GameMode::TournamentMode) {
        AddTemplates(LevelSettings::TournamentEnemy(), out);
    }
}

// What the hero's skills spawn: their shots and the allies they summon, which may be drawn from another
// fighter's atlas. The template names skills by id, so the walk over its data does not reach them.
void AddSkillsOf(const engine::GameObject* hero, engine::AtlasNames& out) {
    const Character* fighter = hero ? hero->GetComponent<Character>() : nullptr;
    if (!fighter) return;
    fighter->ForEachFormSkill([&](const SkillSettings::SkillDic& skill) {
        for (const engine::TemplateRef* ref : {&skill.templateRef, &skill.summonTemplate})
            if (ref->IsSet()) engine::CollectAtlasesOfTemplate(ref->name, out);
    });
}

void AddHero(int hero, engine::AtlasNames& out) {
    if (const auto* row = At(CharacterSettings::Id(), hero)) {
        engine::CollectAtlasesOfTemplate(row->templateRef.name, out);
        AddSkillsOf(row->templateRef.Get(), out);
    }
}

// The atlas of a sprite a settings entry names ("null": none).
void AddIcon(const std::string& sprite, engine::AtlasNames& out) {
    if (sprite.empty() || sprite == "null") return;
    if (std::string_view atlas = engine::SpriteLibrary::Instance().AtlasOfSprite(sprite); !atlas.empty())
        out.emplace(atlas);
}

}  // namespace

engine::AtlasNames AtlasesOfScene(std::string_view scene) {
    engine::AtlasNames out;
    engine::CollectAtlasesOfScene(scene, out);
    if (scene == kMainScene) {
        // Every hero's figure sheet and icon, which the hub's hero views and shops show, not the battle
        // atlases.
        for (int hero = 0; hero < static_cast<int>(CharacterSettings::Id().size()); ++hero) {
            AddIcon(CharacterSettings::Id()[static_cast<size_t>(hero)].iconName, out);
            if (std::string sheet = HeroFigureSheet(hero); !sheet.empty())
                out.insert(std::move(sheet));
            else if (const engine::GameObject* figure = HeroFigure(hero))
                engine::CollectAtlasesOf(*figure, out);  // a hero without a sheet shows its battle atlas
        }
        // Every piece's icon, which the hero page, the inventory and the shops show.
        for (const auto& piece : EquipmentSettings::Id()) AddIcon(piece.iconName, out);
        return out;
    }
    for (const ModeRow& mode : ModeRows()) {
        if (mode.battleScene.empty() || mode.battleScene != scene) continue;
        AddHero(GameData::playerCharacter, out);
        AddPlayedStage(mode, out);
    }
    return out;
}

SceneFiles FilesOfScene(std::string_view scene) {
    SceneFiles files;
    if (scene != kMainScene) return files;
    for (int hero = 0; hero < static_cast<int>(CharacterSettings::Id().size()); ++hero) {
        const engine::GameObject* figure = HeroFigure(hero);
        const auto* animator = figure ? figure->GetComponent<engine::SpriteAnimator>() : nullptr;
        if (animator && !animator->library.empty()) files.clipLibraries.push_back(animator->library);
        if (std::string sheet = HeroFigureSheet(hero); !sheet.empty()) files.clipLibraries.push_back(sheet);
    }
    for (const ModeRow& mode : ModeRows()) {
        if (mode.stages != StageKind::Map || !mode.mainStages) continue;
        for (const auto& stage : mode.mainStages())
            if (stage.padTemplate.IsSet()) files.templates.push_back(stage.padTemplate.name);
    }
    return files;
}

}  // namespace game
