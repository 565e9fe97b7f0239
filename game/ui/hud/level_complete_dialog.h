#pragma once
// LevelCompleteDialog: the result dialog of a won battle. The level has granted and saved everything
// before the battle panel shows it; each time it is enabled it fills itself from the battle's result,
// the save store and the level settings: stars, score, best score, time, currencies picked up, the
// mode's name and the row of clear rewards.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/render/text_mesh.h"
#include "game/data/settings/level_settings.h"

namespace game {

class LevelCompleteDialog : public engine::Behaviour<LevelCompleteDialog> {
  public:
    static constexpr std::string_view kTypeName = "LevelCompleteDialog";

    template <class V>
    void Fields(V& v) {
        v("itemWidth", itemWidth);
        v("itemSpace", itemSpace);
        v("itemTemplate", itemTemplate);
        v("bonusClearPoint", bonusClearPoint);
        v("bonusClaer", bonusClaer);
        v("starIcon1", starIcon1);
        v("starIcon2", starIcon2);
        v("starIcon3", starIcon3);
        v("scoreText", scoreText);
        v("hightScoreText", hightScoreText);
        v("bonusClearText", bonusClearText);
        v("timeText", timeText);
        v("coinText", coinText);
        v("diamondText", diamondText);
        v("rubyText", rubyText);
        v("modeText", modeText);
    }

    void OnEnable() override { Fill(); }

    // Width of one reward tile and the gap between two, in world units.
    float itemWidth = 80;
    float itemSpace = 5;
    // The reward tile (a StageInfoItem) spawned once per reward.
    engine::TemplateRef itemTemplate;
    // Where the first tile sits; tiles are spawned as its children.
    engine::Ref<engine::Transform> bonusClearPoint;
    // The reward group (title and row), shown or hidden as a whole.
    engine::Ref<engine::GameObject> bonusClaer;
    engine::Ref<engine::GameObject> starIcon1, starIcon2, starIcon3;
    engine::Ref<engine::TextMesh> scoreText, hightScoreText, bonusClearText, timeText;
    engine::Ref<engine::TextMesh> coinText, diamondText, rubyText, modeText;

  private:
    void Fill();
    void ShowStars();
    void ShowRewardGroup();
    // Lays the tiles of the rewards out to the right of the point, one step per entry.
    void ShowBonusItems(engine::Transform& point, const std::vector<LevelSettings::Bonus>& bonuses);
    // Hands the tiles of an earlier showing back to the pool, so a new row never lies over an old one.
    void ClearBonusItems();

    std::vector<engine::Ref<engine::GameObject>> shownItems_;
};

}  // namespace game
