#pragma once
// Scene: owns its objects and runs their frame calls. Objects are kept in creation order; objects made
// during a frame call get their first frame call on the next frame.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();  // ends every object (OnDisable, OnDestroy) not ended yet, and frees them
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // A new active object, as a root or under the parent.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Copies a tree (a template or a scene object) with every component and child. Handles that point
    // inside the copied tree are re-pointed at the copy; handles that point outside keep their target.
    // The copy's root is placed under the parent (world position kept from the original's local one).
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, Vec3 position, float rotation,
                            Transform* parent = nullptr);
    // The same copy with its root inactive whatever the original's flag, so none of the copy's hooks run
    // yet and the original is left as it is (a scene object copied this way sees no hooks either).
    GameObject& InstantiateInactive(const GameObject& original, Transform* parent = nullptr);

    // Lookups over live objects: active ones only unless includeInactive.
    GameObject* Find(std::string_view name, bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // Calls visit(GameObject&) for each active object with the tag, in creation order, building no
    // list (per-step queries make no heap allocation). Objects made during the visit are not visited.
    template <class F>
    void ForEachWithTag(std::string_view tag, F&& visit) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The same into a list the caller keeps (cleared first), for lookups made every frame.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    std::vector<GameObject*> Roots() const;
    size_t ObjectCount() const { return objects_.size(); }

    // Marks a root object to outlive scene changes: it moves into the next scene with its children, and
    // its components, routines and delayed calls run on with no disable or enable hooks. Destroy still
    // ends it, and it ends with the engine. Only roots are kept: a child is logged and left as it is, and a
    // kept object later put under another one shares that one's fate.
    void KeepAcrossScenes(GameObject& root);
    bool IsKeptAcrossScenes(const GameObject& object) const;
    // Internal (the engine's scene change): moves the kept roots and their trees here from the old scene.
    void TakeKeptObjects(Scene& from);

    // Internal (the engine's scene load): OnSceneLoaded on the active, enabled components of the objects
    // from the given place in the list on (those of the file; kept objects come before them). Objects
    // made during these calls are not called.
    void NotifyLoaded(size_t firstLoaded);

    // Frame phases (called by the engine's frame loop).
    void RunPendingStarts();
    void FixedUpdateAll();
    void UpdateAll();
    void LateUpdateAll();
    // Ends and frees what was destroyed during the frame.
    void FlushDestroyed();
    // Internal (the engine's scene change): ends every object (OnDisable, OnDestroy, routines and delayed
    // calls stopped) and hands them over unfreed, each already out of every handle's reach. Kept objects
    // must have moved out first. The scene is left empty.
    std::vector<std::unique_ptr<GameObject>> EndEveryObject();

    // Internal: a component that will need Start.
    void QueueStart(Component& c);
    void QueueDestroy();

  private:
    friend class GameObject;
    friend class ObjectTree;
    GameObject& Adopt(std::unique_ptr<GameObject> object, Transform* parent);
    // Takes an object into the scene's list, after every object it holds.
    void Append(std::unique_ptr<GameObject> object);
    // Puts the object into, or takes it out of, the frame-call lists after its active state or its
    // calls changed.
    void RefreshListing(GameObject& object);
    void Unlist(GameObject& object);
    // Puts the object into, or takes it out of, the list of one frame call (a Hook bit number).
    void SetListed(GameObject& object, size_t hook, bool listed);
    GameObject& InstantiateAt(const GameObject& original, Transform* parent, const Vec3* position,
                              float rotation, bool rootInactive = false);
    template <uint16_t Hook, class F>
    void ForEachLiveComponent(F&& f);

    // The active objects that take one frame call (FixedUpdate, Update, LateUpdate), in object order, so
    // a pass visits only them and skips the inactive ones (pooled copies put away). The version changes
    // with every insertion and removal, so a pass notices a list changed under it.
    struct HookList {
        std::vector<GameObject*> objects;
        uint32_t version = 0;
    };
    static constexpr size_t kFrameHookCount = 3;  // the Hook bits 0..2
    // Where the object is, or would go, in the list.
    static std::vector<GameObject*>::iterator PlaceIn(HookList& list, const GameObject& object);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::array<HookList, kFrameHookCount> hookLists_;
    uint64_t nextOrder_ = 1;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> kept_;
    bool hasDestroyed_ = false;
    bool tearingDown_ = false;
    std::vector<std::unique_ptr<GameObject>>* endedSink_ = nullptr;  // where ended objects go unfreed
};

template <class F>
void Scene::ForEachWithTag(std::string_view tag, F&& visit) const {
    // By index: a visitor may create objects, which grows the list under the loop.
    const size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject& o = *objects_[i];
        if (!o.IsDestroying() && o.activeInHierarchy() && o.tag() == tag) visit(o);
    }
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& o : objects_) {
        if (o->IsDestroying() || (!includeInactive && !o->activeInHierarchy())) continue;
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    FindObjectsOfType(out, includeInactive);
    return out;
}

template <class T>
void Scene::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (const auto& o : objects_) {
        if (o->IsDestroying() || (!includeInactive && !o->activeInHierarchy())) continue;
        for (const auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    }
}

}  // namespace engine
