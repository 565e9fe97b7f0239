#include "engine/core/game_object.h"

#include <typeinfo>

#include "engine/core/component_type.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->owner_ = this;
    t->hooks_ = Transform::StaticType().hooks;
    t->type_ = &Transform::StaticType();  // looked at first by every look-up by type
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go first (newest first) so none outlives its object.
    while (!components_.empty()) components_.pop_back();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    // A class derived from a registered type without a type of its own may add calls: it gets them all.
    const ComponentType& type = c.Type();
    const bool ownType = type.cppType && *type.cppType == typeid(c);
    c.hooks_ = ownType ? type.hooks : uint16_t{kAllHooks};
    c.type_ = ownType ? &type : nullptr;
    const uint16_t before = hooks_;
    hooks_ |= c.hooks_;  // kept when a component goes: a call too many only costs a check
    if (hooks_ != before) {
        ++hookGains_;
        if (scene_ && activeInHierarchy_) scene_->RefreshListing(*this);
    }
    MarkFrameSlot(components_.size(), c);
    components_.push_back(std::move(component));
    if (scene_ && activeInHierarchy_) {
        if (!c.awakened_) {
            c.awakened_ = true;
            c.Awake();
        }
        if (activeInHierarchy_ && c.enabled_ && !c.destroying_) EnableComponent(c);
    }
    return c;
}

void GameObject::MarkFrameSlot(size_t slot, const Component& c) {
    if (slot >= kSlotBits) return;
    for (size_t h = 0; h < kFrameCalls; ++h)
        if (c.hooks_ & (1u << h)) frameSlots_[h] |= uint64_t{1} << slot;
}

void GameObject::RecountFrameSlots() {
    frameSlots_ = {};
    // The transform (slot 0) takes no frame call.
    for (size_t k = 1; k < components_.size(); ++k) MarkFrameSlot(k, *components_[k]);
}

void GameObject::EnableComponent(Component& c) {
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.OnEnable();
    if (!c.started_ && scene_) scene_->QueueStart(c);
}

void GameObject::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    if (c.hooks_ & kDisableHook) c.OnDisable();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    RefreshActive(parentActive);
}

void GameObject::RefreshActive(bool parentActive) {
    if (!scene_) return;  // templates never run hooks
    bool shouldBeActive = activeSelf_ && parentActive;
    if (shouldBeActive == activeInHierarchy_) return;
    activeInHierarchy_ = shouldBeActive;
    scene_->RefreshListing(*this);
    if (shouldBeActive) {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.destroying_) continue;
            if (!c.awakened_) {
                c.awakened_ = true;
                c.Awake();
            }
            if (!activeInHierarchy_) return;  // a hook deactivated us again
            if (c.enabled_) EnableComponent(c);
            if (!activeInHierarchy_) return;
        }
    } else {
        Engine* engine = Engine::Get();
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            DisableComponent(c);
            if (engine) engine->routines().StopAll(c);
            if (activeInHierarchy_) return;  // a hook activated us again
        }
    }
    // Indexed, as hooks may add or move children: each child present now or added meanwhile is visited.
    const auto& children = transform_->children();
    for (size_t i = 0; i < children.size(); ++i) children[i]->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::Preload() {
    for (const auto& component : components_)
        if (!component->IsDestroying()) component->Preload();
    for (Transform* child : transform_->children()) child->gameObject().Preload();
}

void GameObject::Destroy() {
    if (destroying_) return;
    destroying_ = true;
    for (Transform* child : transform_->children()) child->gameObject().Destroy();
    if (scene_) scene_->QueueDestroy();
}

}  // namespace engine
