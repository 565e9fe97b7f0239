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

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetParent(Transform* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a loop
    Vec3 world = position();
    float worldRotation = rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPosition) {
        SetPosition(world);
        SetRotation(worldRotation);
    }
    GameObject& go = gameObject();
    go.RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    // The parent's position is worked out once: asking for it again for z doubled the work at each
    // level of the hierarchy. The sums are the same as the parent's TransformPoint makes.
    const Vec3 origin = parent_->position();
    const Vec3 s = parent_->lossyScale();
    const Vec2 scaled{localPosition_.x * s.x, localPosition_.y * s.y};
    const Vec2 xy = origin.xy() + Rotate(scaled, parent_->rotation());
    return {xy.x, xy.y, origin.z + localPosition_.z};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    Vec2 xy = parent_->InverseTransformPoint(world.xy());
    localPosition_ = {xy.x, xy.y, world.z - parent_->position().z};
}

float Transform::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec3 s = lossyScale();
    Vec2 scaled{local.x * s.x, local.y * s.y};
    return position().xy() + Rotate(scaled, rotation());
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 d = Rotate(world - position().xy(), -rotation());
    Vec3 s = lossyScale();
    return {SafeDivide(d.x, s.x), SafeDivide(d.y, s.y)};
}

}  // namespace engine
