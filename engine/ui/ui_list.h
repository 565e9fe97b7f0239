#pragma once
// UiList: rows made from one row template under a content parent, laid out along an axis and filled from
// records. Refill(count, fill) shows `count` rows and calls fill(row, i) for row i. Rows are pooled: a
// refill with fewer records deactivates the surplus rows and keeps them; a later refill with more shows
// those again before it makes new ones, so a row object stays the same from refill to refill.
//
// Row i sits i × (rowSize + spacing) from the content's origin along the axis: rightwards for a horizontal
// list, downwards for a vertical one (the way a scroll area moves towards its far end).
// ContentLength is the shown rows' total length, for a scroll area's content length.
//
// The template is `rowTemplate` (a template asset) or, when that is unset, `rowObject` (an object of the
// scene, usually a child of the content). The row object is a pattern only: the first refill hides it.
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/template_ref.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_scroll_area.h"

namespace engine {

class UiList : public Behaviour<UiList> {
  public:
    static constexpr std::string_view kTypeName = "UiList";
    template <class V>
    void Fields(V& v) {
        v("rowTemplate", rowTemplate);
        v("rowObject", rowObject);
        v("content", content);
        v("axis", axis);
        v("rowSize", rowSize);
        v("spacing", spacing);
    }

    TemplateRef rowTemplate;
    Ref<GameObject> rowObject;  // used when rowTemplate is unset
    Ref<Transform> content;     // where the rows live; unset: the list's own object
    UiAxis axis = UiAxis::Vertical;
    float rowSize = 100;  // length of one row along the axis
    float spacing = 0;    // gap between neighbouring rows

    using RowFiller = std::function<void(GameObject& row, int index)>;
    // Shows `count` rows (a negative count shows none) and fills each one.
    void Refill(int count, const RowFiller& fill);

    // Rows shown by the last refill.
    int RowCount() const { return shown_; }
    // Shown row `index`, or nullptr outside 0..RowCount()-1.
    GameObject* Row(int index) const;
    // Rows made so far, shown or kept for reuse.
    int PooledCount() const { return static_cast<int>(rows_.size()); }
    // Local position of row `index` in the content.
    Vec3 RowPosition(int index) const;
    // Length of the shown rows along the axis: the rows and the gaps between them.
    float ContentLength() const;

  private:
    const GameObject* Template();
    Transform& ContentParent();
    // Row `index` of the pool, made when the pool has none there (or it was destroyed).
    GameObject* PooledRow(int index);

    std::vector<Ref<GameObject>> rows_;
    int shown_ = 0;
};

}  // namespace engine
