#pragma once
// CharacterSelected: the main scene's display of the player's chosen hero: figure, one star per class
// rank (when the game uses classes), name and power level. It follows the chosen hero and its status
// levels while enabled.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"
#include "engine/render/tiled_sprite.h"

namespace game {

class CharacterSelected : public engine::Behaviour<CharacterSelected> {
  public:
    static constexpr std::string_view kTypeName = "CharacterSelected";
    template <class V>
    void Fields(V& v) {
        v("characterPoint", characterPoint);
        v("starBar", starBar);
        v("nameText", nameText);
        v("powerLevelText", powerLevelText);
    }

    engine::Ref<engine::Transform> characterPoint;
    engine::Ref<engine::TiledSprite> starBar;      // repeats one star; its authored width is one star's
    engine::Ref<engine::TextMesh> nameText;        // may be absent
    engine::Ref<engine::TextMesh> powerLevelText;  // may be absent
    engine::Vec2 starBarSize;                      // the star bar's authored size, read when created

    // Redraws figure, stars and name of the chosen hero, then its power level.
    void RefreshCharacter();
    // Rewrites the chosen hero's power level with its worn equipment.
    void RefreshPowerLevel();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
