/*
 * Rebuilds a scroll area's content in stages: the constructor finds and empties it, each Spawn
 * places one pooled copy, and Finish sizes the area. count_ links them, as it picks the next
 * entry's place and gives the final length, so Finish belongs after the last Spawn.
 */
#include "game/ui/widgets/list_filler.h"

#include <vector>

#include "engine/core/log.h"
#include "game/pool/pool.h"

namespace game {

ListFiller::ListFiller(engine::UiScrollArea* area, const ListLayout& layout, std::string_view owner,
                       bool clear)
    : area_(area), layout_(layout), owner_(owner) {
    content_ = area ? area->content.Get() : nullptr;
    if (!content_) {
        engine::LogOnce(spdlog::level::warn, owner_ + ": the list area has no content to fill");
        return;
    }
    origin_ = content_->position();
    if (clear) ClearEntries(*content_);
}

engine::GameObject* ListFiller::Spawn(const engine::TemplateRef& prefab) {
    if (!content_) return nullptr;
    engine::GameObject* original = prefab.Get();
    if (!original) {
        engine::LogOnce(spdlog::level::warn, owner_ + ": entry template '" + prefab.name + "' not found");
        return nullptr;
    }
    // The place is a world position. Only a copy that was made raises the count, so a failed spawn
    // leaves no gap.
    engine::GameObject* copy = Pool::Spawn(original, content_, origin_ + Cursor(), 0);
    if (copy) ++count_;
    return copy;
}

void ListFiller::Finish(float visibleLength) {
    if (!area_) return;
    area_->axis = layout_.Axis();
    area_->SetContentLength(layout_.ContentLength(count_));
    area_->SetVisibleLength(visibleLength);
}

void ListFiller::ClearEntries(engine::Transform& content) {
    // Works on a copy of the list, because detaching a child changes the one being walked.
    const std::vector<engine::Transform*> children(content.children().begin(), content.children().end());
    for (engine::Transform* child : children) {
        engine::GameObject& entry = child->gameObject();
        if (entry.CompareTag(kFixedTag)) continue;
        entry.SetActive(false);
        child->SetParent(nullptr);
        entry.Destroy();
    }
}

}  // namespace game
