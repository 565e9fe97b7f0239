#pragma once
// CharacterList: the main scene's horizontally scrolling list of the heroes the player owns besides the
// chosen one, highest hero index first, with a previous and a next arrow that step one entry at a time
// and show only when there is somewhere to scroll. It rebuilds itself whenever the chosen hero changes.
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_area.h"

namespace game {

class CharacterList : public engine::Behaviour<CharacterList> {
  public:
    static constexpr std::string_view kTypeName = "CharacterList";
    template <class V>
    void Fields(V& v) {
        v("itemPrefab", itemPrefab);
        v("listArea", listArea);
        v("previousButton", previousButton);
        v("nextButton", nextButton);
        v("displayOffset", displayOffset);
        v("displayItemWidth", displayItemWidth);
        v("displayItemHeight", displayItemHeight);
        v("displayItemSpace", displayItemSpace);
    }
    static void Methods(engine::MethodTable<CharacterList>& m) {
        m.Add<&CharacterList::OnPrevious>("OnPrevious");
        m.Add<&CharacterList::OnNext>("OnNext");
        m.Add<&CharacterList::OnScroll>("OnScroll");
        m.Add<&CharacterList::RefreshList>("RefreshList");
    }

    static constexpr float kFirstRefreshDelay = 1.0f;

    engine::TemplateRef itemPrefab;  // a template whose root holds a CharacterListItem
    engine::Ref<engine::UiScrollArea> listArea;
    engine::Ref<engine::GameObject> previousButton;
    engine::Ref<engine::GameObject> nextButton;
    float displayOffset = 415;  // part of the screen width the list leaves free
    float displayItemWidth = 0;
    float displayItemHeight = 0;
    float displayItemSpace = 10;

    // Run time: the scroll area's content, its world position at the last rebuild, and where the next
    // entry goes relative to it.
    engine::Ref<engine::Transform> content;
    engine::Vec3 contentOrigin;
    engine::Vec3 cursor;

    // Steps one entry towards the start, when not already there.
    void OnPrevious();
    // Steps one entry towards the end, when there is more to see.
    void OnNext();
    // Shows each arrow exactly when there is somewhere to scroll in its direction.
    void OnScroll();
    // Rebuilds every entry from the saved heroes.
    void RefreshList();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The scroll value moved by one entry (a negative direction towards the start).
    void Step(float direction);
    bool CanScrollBack() const;
    bool CanScrollOn() const;
};

}  // namespace game
