/*
 * Keeps a tree of transforms whose world values are cached and worked out on demand. A change to a
 * local value or a parent marks the transform and its subtree dirty; the next world read goes
 * through EnsureWorld, which refreshes dirty ancestors first and then this one. Setting a world
 * position or rotation only converts it to local values through the parent, so the local fields
 * remain the source and the cache follows.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kPi / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
float SafeDivide(float a, float b) {
    // An axis scaled to 0 has no inverse; giving 0 avoids a division by zero and the infinity or
    // NaN it would put into local positions.
    return b == 0 ? 0 : a / b;
}
}  // namespace

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts and "." stay where they are, so "a//b" finds the same as "a/b", and an empty
        // path gives this transform itself.
        if (name.empty() || name == ".") continue;
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        current = next;
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // IsChildOf counts the transform itself, so parenting it to itself is refused here too.
    if (parent && parent->IsChildOf(*this)) return;  // would make a loop
    // Read before the parent link changes: afterwards these would be worked out from the new
    // parent.
    Vec3 world = position();
    float worldRotation = rotation();
    if (parent_) {
        // A transform is among its parent's children once: the search stops where it is found, rather
        // than reading the whole list (a pool's holder has thousands of children).
        auto& siblings = parent_->children_;
        if (auto it = std::find(siblings.begin(), siblings.end(), this); it != siblings.end())
            siblings.erase(it);
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkWorldDirty();
    if (keepWorldPosition) {
        SetPosition(world);
        SetRotation(worldRotation);
    }
    GameObject& go = gameObject();
    go.RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

void Transform::ReadFields(FieldReader& reader) {
    Behaviour::ReadFields(reader);
    MarkWorldDirty();
}

void Transform::CopyFieldsFrom(const Component& source, CloneContext& context) {
    Behaviour::CopyFieldsFrom(source, context);
    MarkWorldDirty();
}

// The sums are the ones a walk up the hierarchy makes, in the same order, so the cached values are
// bit-for-bit those of working everything out afresh.
void Transform::RefreshWorld() const {
    if (!parent_) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        // The parent has to be clean before this one is: MarkWorldDirty stops at a dirty
        // transform, so a clean child below it would miss later changes.
        parent_->EnsureWorld();
        const Vec3 origin = parent_->worldPosition_;
        const Vec3 s = parent_->worldScale_;
        const Vec2 scaled{localPosition_.x * s.x, localPosition_.y * s.y};
        // Scale, then turn, then shift: with a parent at (10, 0), turned 90 degrees and scaled by
        // 2, local (3, 0) becomes (6, 0), then (0, 6), then world (10, 6).
        const Vec2 xy = origin.xy() + parent_->RotateByWorld(scaled);
        worldPosition_ = {xy.x, xy.y, origin.z + localPosition_.z};
        worldRotation_ = parent_->worldRotation_ + localRotation_;
        worldScale_ = {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
    }
    // At 0 the stored sine and cosine may be left from an earlier angle; RotateByWorld checks for
    // 0 before using them.
    if (worldRotation_ != 0) {
        float r = worldRotation_ * kPi / 180.0f;
        worldCos_ = std::cos(r);
        worldSin_ = std::sin(r);
    }
    worldDirty_ = false;
}

Vec2 Transform::RotateByWorld(Vec2 v) const {
    if (worldRotation_ == 0) return v;
    return {v.x * worldCos_ - v.y * worldSin_, v.x * worldSin_ + v.y * worldCos_};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
    } else {
        Vec2 xy = parent_->InverseTransformPoint(world.xy());
        localPosition_ = {xy.x, xy.y, world.z - parent_->position().z};
    }
    MarkWorldDirty();
}

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
    MarkWorldDirty();
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    EnsureWorld();
    Vec2 scaled{local.x * worldScale_.x, local.y * worldScale_.y};
    return worldPosition_.xy() + RotateByWorld(scaled);
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    EnsureWorld();
    // Undoes TransformPoint in reverse order: shift back, turn back, then divide by the scale.
    Vec2 d = Rotate(world - worldPosition_.xy(), -worldRotation_);
    return {SafeDivide(d.x, worldScale_.x), SafeDivide(d.y, worldScale_.y)};
}

}  // namespace engine
