#pragma once
// StagePadControl: the stage map of one mode's screen, shown one page at a time with a previous and a
// next button. For the story and the challenge it builds one page per stage from the stages' page
// templates and opens on the page of the player's progress; the other modes page through the pages
// placed in the scene.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/data/types.h"

namespace game {

struct ModeRow;

class StagePadControl : public engine::Behaviour<StagePadControl> {
  public:
    static constexpr std::string_view kTypeName = "StagePadControl";
    template <class V>
    void Fields(V& v) {
        v("gameMode", gameMode);
        v("stagePadParent", stagePadParent);
        v("previousButton", previousButton);
        v("nextButton", nextButton);
        v("stagePad", stagePad);
        v("selectedIndex", selectedIndex);
    }
    static void Methods(engine::MethodTable<StagePadControl>& m) {
        m.Add<&StagePadControl::OnNext>("OnNext");
        m.Add<&StagePadControl::OnPrevious>("OnPrevious");
    }

    GameMode gameMode = GameMode::None;
    engine::Ref<engine::Transform> stagePadParent;
    engine::Ref<engine::GameObject> previousButton;
    engine::Ref<engine::GameObject> nextButton;
    std::vector<engine::Ref<engine::GameObject>> stagePad;  // an entry may be empty
    int selectedIndex = 0;

    // Builds the story or challenge pages, chooses the page and shows it.
    void Build();
    // Shows the selected page and the previous and next buttons that lead somewhere.
    void ShowSelected();
    void OnNext();
    void OnPrevious();

    void Awake() override { Build(); }

  private:
    // One page per stage, from the page templates of the stage list; returns the progress stage.
    int BuildPages(const ModeRow& mode);
    void SetPageShown(int index, bool shown);
    int PageCount() const { return static_cast<int>(stagePad.size()); }
};

}  // namespace game
