/*
 * Prepares the list of pages and keeps one of them visible. Build runs from Awake: story and
 * challenge maps get their pages from BuildPages, while other modes keep the listed pages and only
 * have their starting index checked. Paging then hides the old page, moves selectedIndex and calls
 * ShowSelected, which also updates the two buttons.
 */
#include "game/roster/stage_pad_control.h"

#include <algorithm>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/data/game_data.h"
#include "game/data/settings/level_settings.h"
#include "game/pool/pool.h"

namespace game {

void StagePadControl::Build() {
    if (gameMode == GameMode::StoryMode || gameMode == GameMode::ChallengeMode) {
        const int progress = BuildPages(gameMode);
        // Progress counts from 1 and the index from 0. With 10 pages, progress 3 opens index 2 and
        // progress 12 opens index 9; with no pages the index is 0.
        selectedIndex = std::max(std::min(progress, PageCount()) - 1, 0);
    } else if (PageCount() > 0 && (selectedIndex < 0 || selectedIndex >= PageCount())) {
        engine::LogOnce(spdlog::level::warn, "StagePadControl: page " + std::to_string(selectedIndex) +
                                                 " outside the " + std::to_string(PageCount()) +
                                                 " pages of the map; the first one is shown");
        selectedIndex = 0;
    }
    ShowSelected();
}

int StagePadControl::BuildPages(GameMode mode) {
    const bool story = mode == GameMode::StoryMode;
    const int count =
        std::max(story ? LevelSettings::MaxStoryStage() : LevelSettings::MaxChallengeStage(), 0);
    const auto& stages = story ? LevelSettings::StoryStage() : LevelSettings::ChallengeStage();
    engine::Transform* parent = stagePadParent.Get();
    const engine::Vec3 at = parent ? parent->position() : engine::Vec3{};
    // Starts with empty entries, so a stage without a template keeps its place and entry k still
    // belongs to stage k + 1.
    stagePad.assign(static_cast<size_t>(count), {});
    for (size_t k = 0; k < stagePad.size(); ++k) {
        const size_t number = k + 1;
        // The stage list is read from index 1, and it may be shorter than the page count.
        engine::GameObject* page = number < stages.size() ? stages[number].padTemplate.Get() : nullptr;
        if (!page) {
            engine::LogOnce(spdlog::level::warn, "DATA : " + std::string(engine::EnumName(mode)) + " stage " +
                                                     std::to_string(number) +
                                                     " has no page template; its page stays empty");
            continue;
        }
        engine::GameObject* copy = Pool::Spawn(page, parent, at, 0);
        if (!copy) continue;
        // Copies start hidden, so that ShowSelected reveals just one.
        copy->SetActive(false);
        stagePad[k] = engine::Ref<engine::GameObject>(copy);
    }
    return story ? GameData::storyStage : GameData::challengeStage;
}

void StagePadControl::SetPageShown(int index, bool shown) {
    if (index < 0 || index >= PageCount()) return;
    if (engine::GameObject* page = stagePad[static_cast<size_t>(index)].Get()) page->SetActive(shown);
}

void StagePadControl::ShowSelected() {
    SetPageShown(selectedIndex, true);
    if (previousButton) previousButton->SetActive(selectedIndex > 0);
    // With no pages this compares 0 with -1, and the button is hidden.
    if (nextButton) nextButton->SetActive(selectedIndex < PageCount() - 1);
}

void StagePadControl::OnNext() {
    if (selectedIndex >= PageCount() - 1) return;
    // Must come before the index moves, or the old page would stay visible.
    SetPageShown(selectedIndex, false);
    ++selectedIndex;
    ShowSelected();
}

void StagePadControl::OnPrevious() {
    if (selectedIndex <= 0) return;
    SetPageShown(selectedIndex, false);
    --selectedIndex;
    ShowSelected();
}

}  // namespace game
