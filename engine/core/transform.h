#pragma once
// Transform: the object's place in the hierarchy and in the 2D world (rotation about z, in degrees).
// The world position, rotation and scale are kept from the last read and worked out again only after a
// change to this transform or one above it: many systems read world positions every step, and walking up
// the whole chain on every read cost a noticeable part of a battle step.
#include <cstdint>
#include <vector>

#include "engine/core/behaviour_base.h"
#include "engine/core/math.h"

namespace engine {

class Transform final : public Behaviour<Transform> {
  public:
    static constexpr std::string_view kTypeName = "Transform";

    template <class V>
    void Fields(V& v) {
        v("localPosition", localPosition_);
        v("localRotation", localRotation_);
        v("localScale", localScale_);
    }

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform& root();
    // Inline: the probes ask it of every collider they meet.
    bool IsChildOf(const Transform& ancestor) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t == &ancestor) return true;
        return false;
    }
    int GetSiblingIndex() const;
    // Room for this many children, so objects parented here later (popups over a fighter) need none.
    void ReserveChildren(size_t count) { children_.reserve(count); }
    // For a holder whose children's order means nothing (a pool's idle copies, thousands of them): a
    // child that leaves takes the last child into its place, instead of every later child shifting up.
    void KeepChildrenUnordered();

    // Re-parents this transform (nullptr makes it a root). World position is kept when asked.
    void SetParent(Transform* parent, bool keepWorldPosition = false);

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        MarkWorldDirty();
    }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        MarkWorldDirty();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        MarkWorldDirty();
    }

    Vec3 position() const {
        EnsureWorld();
        return worldPosition_;
    }
    void SetPosition(Vec3 world);
    float rotation() const {
        EnsureWorld();
        return worldRotation_;
    }
    void SetRotation(float worldDegrees);
    // Product of the scales up the hierarchy (no shear in 2D with uniform or axis scales).
    Vec3 lossyScale() const {
        EnsureWorld();
        return worldScale_;
    }

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    void Translate(Vec3 delta) {
        localPosition_ += delta;
        MarkWorldDirty();
    }

    // Loading and cloning write the local fields directly, so the world values are worked out again.
    void ReadFields(FieldReader& reader) override;
    void CopyFieldsFrom(const Component& source, CloneContext& context) override;

  private:
    friend class GameObject;
    friend class Scene;

    // Marks this transform and everything below it as needing new world values. A dirty transform's
    // whole subtree is always dirty (a transform is only cleaned after its parent), so the walk stops at
    // the first child already dirty.
    void MarkWorldDirty() {
        if (worldDirty_) return;
        worldDirty_ = true;
        for (Transform* child : children_) child->MarkWorldDirty();
    }
    // Takes this transform out of its parent's list of children (the parent link is left to the caller).
    void LeaveSiblings();
    void RefreshWorld() const;
    void EnsureWorld() const {
        if (worldDirty_) RefreshWorld();
    }
    // Turns a vector by this transform's world rotation.
    Vec2 RotateByWorld(Vec2 v) const;

    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool childrenUnordered_ = false;
    uint32_t slot_ = 0;  // this transform's place among its parent's children while they are unordered

    mutable Vec3 worldPosition_{};
    mutable float worldRotation_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
    mutable float worldCos_ = 1, worldSin_ = 0;  // of worldRotation_, when it is not 0
    mutable bool worldDirty_ = true;
};

}  // namespace engine
