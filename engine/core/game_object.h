#pragma once
// GameObject: a named node of a scene with a tag, a layer, an active flag, a Transform and components.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Layer by name; layers map to physics categories elsewhere. "Default" unless set.
    const std::string& layer() const { return layer_; }
    void SetLayer(std::string layer) {
        layer_ = std::move(layer);
        ++layerSets_;
    }
    // Changes with every SetLayer, so a per-step check for a new layer compares a number, not a name.
    uint32_t layerSets() const { return layerSets_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activates or deactivates this object; its children follow in the hierarchy.
    void SetActive(bool active);

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    // The scene this object lives in; nullptr for templates.
    Scene* scene() const { return scene_; }

    // Adds a component (Awake and OnEnable run at once when the object is active in a scene).
    template <class T>
    T& AddComponent() {
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = As<T>(*c); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = As<T>(*c); t && !c->IsDestroying()) out.push_back(t);
        return out;
    }
    // This object first, then its descendants in pre-order; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Calls f for each T on this object and its descendants in pre-order, without building a list.
    template <class T, class F>
    void ForEachComponentInChildren(F&& f, bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls Preload on every component of this object and its descendants (see Component::Preload).
    void Preload();
    // Destroys this object and its children at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }
    // Whether any of its components may take this repeated call (Hook bits).
    bool HasHook(uint16_t hook) const { return (hooks_ & hook) != 0; }
    // How many times any object has gained a Hook bit: a pass that passed over objects without a hook
    // tells by it whether one of them may have gained it since.
    static uint32_t HookGains() { return hookGains_; }

  private:
    friend class Scene;
    friend class Component;
    friend class Transform;
    friend class ObjectTree;
    Component& Attach(std::unique_ptr<Component> component);
    // The component as a T, or nullptr: what dynamic_cast answers, without its search of the class tree
    // (a failed cast compares type names) on every look-up. Whether a registered type is a T is found out
    // once per pair of types and kept; a component of its exact type answers at once.
    template <class T>
    static T* As(Component& c);
    // Works the frame-call slots out again after components went.
    void RecountFrameSlots();
    // Marks the frame calls the component at that place takes (places past the bits are not kept).
    void MarkFrameSlot(size_t slot, const Component& c);
    // Recomputes activeInHierarchy for this subtree and runs the hooks of what changed.
    void RefreshActive(bool parentActive);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);

    std::string name_;
    std::string tag_ = "Untagged";
    std::string layer_ = "Default";
    uint32_t layerSets_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool ended_ = false;  // its destroy hooks ran; freed at the end of the pass
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    uint16_t hooks_ = 0;  // Hook bits of any component it has had
    static inline uint32_t hookGains_ = 0;
    uint8_t listed_ = 0;  // the scene's frame-call lists holding it (bit n: list of hook bit n)
    // Which components may take each frame call (entry n: hook bit n), as bits by their place in
    // components_ (bit k: components_[k]), so a frame pass looks only at those. An object with more
    // components than bits is looked at whole.
    static constexpr size_t kFrameCalls = 3;
    static constexpr size_t kSlotBits = 64;
    std::array<uint64_t, kFrameCalls> frameSlots_{};
    uint64_t order_ = 0;  // place in the scene's object order: later objects have higher numbers
    std::vector<std::unique_ptr<Component>> components_;
};

inline Transform& Component::transform() const {
    return owner_->transform();
}

template <class T>
T* GameObject::As(Component& c) {
    if constexpr (std::is_same_v<T, Component>) {
        return &c;
    } else {
        const ComponentType* type = c.type_;
        if (!type) return dynamic_cast<T*>(&c);
        if constexpr (std::is_base_of_v<Component, T>)
            if (type->cppType == &typeid(T)) return static_cast<T*>(&c);
        // Per registered type: 0 not yet known, 1 not a T, 2 a T.
        static std::array<std::atomic<uint8_t>, 1024> isA{};
        if (type->index >= isA.size()) return dynamic_cast<T*>(&c);
        std::atomic<uint8_t>& known = isA[type->index];
        uint8_t answer = known.load(std::memory_order_relaxed);
        if (answer == 0) {
            answer = dynamic_cast<T*>(&c) ? 2 : 1;
            known.store(answer, std::memory_order_relaxed);
        }
        if (answer == 1) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(&c);
        else
            return dynamic_cast<T*>(&c);
    }
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
        if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_ && scene_) return out;
    auto mine = GetComponents<T>();
    out.insert(out.end(), mine.begin(), mine.end());
    for (Transform* child : transform_->children()) {
        auto theirs = child->gameObject().GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), theirs.begin(), theirs.end());
    }
    return out;
}

template <class T, class F>
void GameObject::ForEachComponentInChildren(F&& f, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && scene_) return;
    for (const auto& c : components_)
        if (auto* t = As<T>(*c); t && !c->IsDestroying()) f(*t);
    for (Transform* child : transform_->children())
        child->gameObject().ForEachComponentInChildren<T>(f, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine
