#pragma once
// AchievementItem: one achievement of the list: its icon and title, one star per level claimed (up to
// five), and either the goal of the next level with the progress towards it, its reward and a claim
// button (shown once the counter has reached the goal), or "Achievement Complete" once every level is
// claimed. A claim pays the level's reward, moves the achievement to its next level (the counter keeps
// running) and says so on the notice line.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/data/settings/achievement_settings.h"
#include "game/data/types.h"
#include "game/shop/shop_item.h"

namespace game {

class AchievementItem : public engine::Behaviour<AchievementItem, ShopItem> {
  public:
    static constexpr std::string_view kTypeName = "AchievementItem";
    static constexpr const char* kCompleteText = "Achievement Complete";
    static constexpr float kNoticeSeconds = 0.5f;
    static constexpr int kStarCount = 5;

    template <class V>
    void Fields(V& v) {
        v("achievementIcon", achievementIcon);
        v("moneyIcon", moneyIcon);
        v("claimButton", claimButton);
        v("completeButton", completeButton);
        v("disableButton", disableButton);
        v("titleText", titleText);
        v("completeText", completeText);
        v("descText", descText);
        v("rewardText", rewardText);
        v("statText", statText);
        v("star1", star1);
        v("star2", star2);
        v("star3", star3);
        v("star4", star4);
        v("star5", star5);
    }
    static void Methods(engine::MethodTable<AchievementItem>& m) {
        m.Add<&AchievementItem::OnClaim>("OnClaim");
    }

    int achievementId = 0;  // an AchievementId value
    std::string names = "???";
    std::string iconName;
    AchievementType statType = AchievementType::Kill;
    int goal = 0;  // the counter value that opens the current level's reward
    CurrencyType rewardType = CurrencyType::Coin;
    int rewardValue = 0;
    int statValue = 0;  // the counter at the last refresh
    int level = 0;      // levels claimed, at the last refresh

    engine::Ref<engine::SpriteRenderer> achievementIcon;
    engine::Ref<engine::SpriteRenderer> moneyIcon;
    engine::Ref<engine::GameObject> claimButton;
    engine::Ref<engine::GameObject> completeButton;
    engine::Ref<engine::GameObject> disableButton;
    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> completeText;
    engine::Ref<engine::TextMesh> descText;
    engine::Ref<engine::TextMesh> rewardText;
    engine::Ref<engine::TextMesh> statText;
    engine::Ref<engine::GameObject> star1, star2, star3, star4, star5;

    // Binds the item to an achievement; one missing from the settings, or without levels, leaves it
    // unready (logged once).
    void Setup(int achievement);
    // Re-reads the claimed levels and the counter, then shows the stars, the goal or the completion.
    void Refresh() override;
    // The claim button: pays the current level when its goal is reached, read again at the tap.
    void OnClaim();

    // The achievement's entry in the settings, or nullptr when it has none or no levels.
    static const AchievementSettings::AchievementDic* Entry(int achievement);

  protected:
    // The item follows no event: it is redrawn when set up, when enabled and after its own claim.
    Events ListenedEvents() const override { return {}; }

  private:
    std::array<engine::GameObject*, kStarCount> Stars() const;
};

}  // namespace game
