#pragma once
// ListFiller: fills the content of a scroll area with copies of one entry template, each placed by a
// ListLayout and taken from the scene's pool, then sizes the area for the entries made. Every shop,
// inventory and grid of the menus builds its entries through it:
//
//   ListFiller fill(area, ListLayout::Grid(columns, w, h, s), "EquipmentInventory");
//   for (int id : shown)
//       if (auto* cell = fill.Spawn<EquipmentInventoryItem>(itemPrefab)) cell->Setup(id);
//   fill.Finish(displayHeight);
//
// A rebuild empties the content first: every child goes but those tagged "Fix" (fixed decoration).
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_area.h"
#include "game/ui/widgets/list_layout.h"

namespace game {

class ListFiller {
  public:
    // Children of a content with this tag survive every rebuild.
    static constexpr const char* kFixedTag = "Fix";

    // Takes the area's content and its world position; with `clear`, the content's old entries are
    // destroyed at once (hidden and detached, so they are neither drawn nor counted). An area without
    // content is logged once under `owner` and the filler makes nothing.
    ListFiller(engine::UiScrollArea* area, const ListLayout& layout, std::string_view owner,
               bool clear = true);

    bool HasContent() const { return content_ != nullptr; }
    engine::Transform* Content() const { return content_; }
    engine::Vec3 ContentOrigin() const { return origin_; }
    // Offset from the content's origin of the next entry's centre.
    engine::Vec3 Cursor() const { return layout_.EntryOffset(count_); }
    int Count() const { return count_; }

    // An active copy of the template at the next entry's place; nullptr (logged once) when the
    // template is missing or there is no content.
    engine::GameObject* Spawn(const engine::TemplateRef& prefab);
    template <class T>
    T* Spawn(const engine::TemplateRef& prefab) {
        engine::GameObject* copy = Spawn(prefab);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    // Sets the area's content length for the entries made, its visible length and its scroll axis.
    void Finish(float visibleLength);

    // Destroys every child of the content not tagged "Fix".
    static void ClearEntries(engine::Transform& content);

  private:
    engine::UiScrollArea* area_;
    ListLayout layout_;
    std::string owner_;
    engine::Transform* content_ = nullptr;
    engine::Vec3 origin_;
    int count_ = 0;
};

}  // namespace game
