#pragma once
// Components: behaviour attached to a GameObject, called by the engine through the lifecycle hooks.
//
// Lifecycle order (tested in tests/engine/core/lifecycle_test.cpp):
//  - When an object becomes active in its hierarchy (created active, cloned, or SetActive(true)), each of
//    its objects in tree pre-order, and each component in order, gets Awake (once in its life) and then
//    OnEnable (if enabled). Start runs once, before the component's first FixedUpdate or Update.
//  - A scene loaded from its file: once every object of the file is in place, each active, enabled
//    component of those objects gets OnSceneLoaded, in object order, on the frame that asked for the
//    scene (a loading screen's), so a scene's set-up is not left to its first frame.
//  - Per frame: poll events; each due fixed step (FixedUpdate, physics step, contact hooks, routines
//    waiting for the step); touch dispatch; Update; routines waiting game or unscaled time; due delayed
//    calls; animators; LateUpdate; drawing; end of frame (destroys, store commit, scene change).
//  - Deactivation calls OnDisable on each enabled component and ends its routines; delayed calls keep
//    their schedule. Destroy is deferred to the end of the frame: OnDisable (if it was enabled and
//    active), then OnDestroy (if it was awakened).
#include <coroutine>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ComponentType;
class Routine;
class RoutineHandle;
class FieldReader;
class FieldWriter;
class CloneContext;

// The engine's repeated calls, as bits: the scene and the physics world make only the ones a component's
// type gives a body of its own (a pass over every object each step is dominated by calls doing nothing).
enum Hook : uint16_t {
    kFixedUpdateHook = 1 << 0,
    kUpdateHook = 1 << 1,
    kLateUpdateHook = 1 << 2,
    kTriggerEnterHook = 1 << 3,
    kTriggerStayHook = 1 << 4,
    kTriggerExitHook = 1 << 5,
    kCollisionEnterHook = 1 << 6,
    kCollisionStayHook = 1 << 7,
    kCollisionExitHook = 1 << 8,
    // The end calls: a scene's end makes them on thousands of components, most of them doing nothing.
    kDisableHook = 1 << 9,
    kDestroyHook = 1 << 10,
    kAllHooks = (1 << 11) - 1,
};

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    // Enabled flag of this component (a disabled component gets no frame calls).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // The registered type of this component (name, factory, callable operations).
    virtual const ComponentType& Type() const = 0;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Readies what the component will need when it first plays (files it reads, room in its buffers),
    // so that the first spawn of a pooled copy in the middle of a battle allocates nothing. No game
    // logic runs; the object pool calls it on each copy it makes, and a scene on its objects once loaded.
    virtual void Preload() {}
    // The scene file this component came in has been taken in whole (see the lifecycle above): set-up
    // that needs the whole scene, run before the scene's first frame.
    virtual void OnSceneLoaded() {}

    // Contact hooks, delivered after the physics step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Serialised fields (one declaration list per type, see Behaviour<T>).
    virtual void ReadFields(FieldReader& reader) = 0;
    virtual void WriteFields(FieldWriter& writer) = 0;
    virtual void CopyFieldsFrom(const Component& source, CloneContext& context) = 0;

    // Delayed calls of this component's registered operations, by name.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;
    void CancelInvoke(std::string_view method);
    void CancelInvoke();

    // Routines owned by this component; they end when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Destroys this component at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }
    // Whether the engine makes this repeated call (Hook bits) on the component at all.
    bool HasHook(uint16_t hook) const { return (hooks_ & hook) != 0; }

    // Convenience lookups on the owner.
    template <class T>
    T* GetComponent() const;

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    uint16_t hooks_ = kAllHooks;  // set from the type when attached to an object
    // Its registered type, set when attached and only when the component is of exactly that C++ type (a
    // class derived from a registered one without a type of its own has none): look-ups by type read it.
    const ComponentType* type_ = nullptr;
};

}  // namespace engine
