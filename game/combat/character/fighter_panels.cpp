/*
 * Fighters reach their widgets through one shared pointer; while it is null, Current answers with
 * an object that does nothing.
 */
#include "game/combat/character/fighter_panels.h"

namespace game {

namespace {

class NoPanels final : public FighterPanels {};

NoPanels noPanels;
FighterPanels* installed = nullptr;

}  // namespace

FighterPanels& FighterPanels::Current() {
    return installed ? *installed : noPanels;
}

void FighterPanels::Install(FighterPanels* panels) {
    // Only the pointer is kept, so the caller's object must outlive its use; null brings noPanels
    // back.
    installed = panels;
}

}  // namespace game
