#pragma once
// Transform: the object's place in the hierarchy and in the 2D world (rotation about z, in degrees).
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
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    // Room for this many children, so objects parented here later (popups over a fighter) need none.
    void ReserveChildren(size_t count) { children_.reserve(count); }

    // Re-parents this transform (nullptr makes it a root). World position is kept when asked.
    void SetParent(Transform* parent, bool keepWorldPosition = false);

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // Product of the scales up the hierarchy (no shear in 2D with uniform or axis scales).
    Vec3 lossyScale() const;

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    void Translate(Vec3 delta) { localPosition_ += delta; }

  private:
    friend class GameObject;
    friend class Scene;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
