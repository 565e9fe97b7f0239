#pragma once
// Buff: the collectable object of a buff, dropped by a defeated fighter. Armed, it sounds, waits half a
// second and switches its trigger on; an auto-collect buff then flies to the player's hero along a bent
// path. A living fighter that touches it (only the player's hero when playerOnly is set) gets the buff.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/template_ref.h"
#include "game/data/types.h"

namespace game {

class Character;

class Buff : public engine::Behaviour<Buff> {
  public:
    static constexpr std::string_view kTypeName = "Buff";

    template <class V>
    void Fields(V& v) {
        v("mode", mode);
        v("buff", buff);
        v("level", level);
        v("autoCollect", autoCollect);
        v("playerOnly", playerOnly);
        v("hitExp", hitExp);
        v("baseVolume", baseVolume);
        v("templateBuff", templateBuff);
        v("templateLevel", templateLevel);
        v("templateAutoCollect", templateAutoCollect);
        v("templatePlayerOnly", templatePlayerOnly);
        v("collectable", collectable);
    }

    ControlMode mode = ControlMode::Manual;
    BuffId buff{};
    int level = 0;
    bool autoCollect = false;
    bool playerOnly = false;
    engine::TemplateRef hitExp;  // an Exp effect spawned on the collector; unset: none
    float baseVolume = 1;
    BuffId templateBuff{};
    int templateLevel = 0;
    bool templateAutoCollect = false;
    bool templatePlayerOnly = false;
    bool collectable = false;

    void Awake() override { Init(); }
    void OnEnable() override { Arm(); }
    void OnDisable() override { ResetToTemplate(); }
    void OnTriggerEnter(engine::Collider& other) override;

    void Init();
    void Arm();
    void ResetToTemplate();
    // Arms a copy the dropper just spawned (ignored in Manual mode); a buff id outside the buff table is
    // logged once and the copy goes back to the pool.
    void Setup(BuffId buffId, int buffLevel);
    // Gives the buff to the fighter when it may take it; true when it was taken.
    bool TryCollect(Character& collector);
    void SpawnHitEffect(Character& collector);
    void Collect();
    void PlaySound();

    engine::Routine Routine();

  private:
    void SetColliderEnabled(bool enabled);
};

}  // namespace game
