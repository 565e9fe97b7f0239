/*
 * Shows a requested number of rows by reusing pooled ones, making those it lacks, then hiding the
 * surplus. A row's index is also its pool slot, so filling, lookup and position all go by one
 * number.
 */
#include "engine/ui/ui_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
// NaN or infinity counts as zero, so one bad value cannot spread into every row's position.
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}
}  // namespace

void UiList::Refill(int count, const RowFiller& fill) {
    shown_ = 0;
    for (int i = 0; i < count; ++i) {
        GameObject* row = PooledRow(i);
        if (!row) break;  // no template or no scene: logged once
        row->transform().SetLocalPosition(RowPosition(i));
        row->SetActive(true);
        // Counted before the filler runs, so Row(i) already finds this row from inside it.
        ++shown_;
        if (fill) fill(*row, i);
    }
    // Starts at shown_, not count, so rows left from earlier are hidden too when the loop above
    // stopped early.
    for (size_t i = static_cast<size_t>(shown_); i < rows_.size(); ++i)
        if (GameObject* row = rows_[i].Get()) row->SetActive(false);
}

GameObject* UiList::Row(int index) const {
    if (index < 0 || index >= shown_) return nullptr;
    return rows_[static_cast<size_t>(index)].Get();
}

Vec3 UiList::RowPosition(int index) const {
    float offset = static_cast<float>(index) * (Finite(rowSize) + Finite(spacing));
    return axis == UiAxis::Horizontal ? Vec3{offset, 0, 0} : Vec3{0, -offset, 0};
}

float UiList::ContentLength() const {
    if (shown_ == 0) return 0;
    float n = static_cast<float>(shown_);
    // Gaps lie only between rows: three rows of 100 with spacing 10 give 300 + 20 = 320.
    return n * Finite(rowSize) + (n - 1) * Finite(spacing);
}

const GameObject* UiList::Template() {
    if (rowTemplate.IsSet()) return rowTemplate.Get();
    GameObject* object = rowObject.Get();
    if (object && object->activeSelf()) object->SetActive(false);  // a pattern, never a row itself
    return object;
}

Transform& UiList::ContentParent() {
    Transform* c = content.Get();
    return c ? *c : transform();
}

GameObject* UiList::PooledRow(int index) {
    auto slot = static_cast<size_t>(index);
    if (slot < rows_.size())
        if (GameObject* row = rows_[slot].Get(); row && !row->IsDestroying()) return row;
    const GameObject* pattern = Template();
    Scene* scene = gameObject().scene();
    if (!pattern || !scene) {
        LogOnce(spdlog::level::err, "UiList rows/" + gameObject().name(),
                fmt::format("{}: the list has {}; it shows no rows", gameObject().name(),
                            !pattern ? "no row template" : "no scene to make rows in"));
        return nullptr;
    }
    GameObject& row = scene->Instantiate(*pattern, &ContentParent());
    // Never shrinks: remaking a destroyed row in the middle must keep the rows after it.
    rows_.resize(std::max(rows_.size(), slot + 1));
    rows_[slot] = Ref<GameObject>(row);
    return &row;
}

}  // namespace engine
