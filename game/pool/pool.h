#pragma once
// The scene's object pool: battles take short-lived objects from here and hand them back, so steady
// play makes no copies and no destructions. Idle copies wait inactive under the pool object and the one
// that waited longest is reused first.
#include <memory_resource>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/game_object.h"
#include "engine/core/ring_queue.h"
#include "engine/core/template_ref.h"

namespace game {

class Pool : public engine::Behaviour<Pool> {
  public:
    static constexpr std::string_view kTypeName = "Pool";

    ENGINE_NESTED_ENUM(StartupPoolMode, WhenCreated = 0, BeforeFirstFrame = 1, CallManually = 2)

    struct StartupPool {
        int size = 0;
        engine::TemplateRef template_;
        template <class V>
        void Fields(V& v) {
            v("size", size);
            v("template", template_);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("startupPoolMode", startupPoolMode);
        v("startupPools", startupPools);
        v("enemyPools", enemyPools);
        v("effectPools", effectPools);
        v("firePools", firePools);
        v("buffPools", buffPools);
        v("itemPools", itemPools);
        v("soundPools", soundPools);
    }

    StartupPoolMode startupPoolMode = StartupPoolMode::WhenCreated;
    std::vector<StartupPool> startupPools;
    std::vector<StartupPool> enemyPools;
    std::vector<StartupPool> effectPools;
    std::vector<StartupPool> firePools;
    std::vector<StartupPool> buffPools;
    std::vector<StartupPool> itemPools;
    std::vector<StartupPool> soundPools;
    bool startupPoolsCreated = false;

    // The scene's pool: the stored one, else the first in the scene, else a new object "Pool".
    static Pool& Instance();
    static void CreateStartupPools();
    static void CreatePool(engine::GameObject* original, int initialSize);
    // Makes the template's pool hold at least `copies` copies, idle and out together, and makes the pool
    // when there is none: the missing copies are made now and wait idle, so a level that knows its crowd
    // spawns it without copying anything during play.
    static void Reserve(engine::GameObject* original, int copies);
    // An active copy of the template under the parent, at the world position and rotation (degrees).
    static engine::GameObject* Spawn(engine::GameObject* original, engine::Transform* parent,
                                     engine::Vec3 position, float rotation);
    static void Recycle(engine::GameObject* object);
    static void RecycleAll(engine::GameObject* original);
    static int CountPooled(engine::GameObject* original);
    static int CountSpawned(engine::GameObject* original);
    // Idle copies of every template the pool keeps.
    static int CountAllPooled();
    static void DestroyPooled(engine::GameObject* original);
    static void DestroyAll(engine::GameObject* original);

    // Typed forms: a component of the template in, the same component of the copy out.
    template <class T>
    static T* Spawn(T* templateComponent, engine::Transform* parent, engine::Vec3 position, float rotation) {
        if (!templateComponent) return nullptr;
        engine::GameObject* copy = Spawn(&templateComponent->gameObject(), parent, position, rotation);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    static void Recycle(engine::Component* component) {
        if (component) Recycle(&component->gameObject());
    }
    template <class T>
    static void CreatePool(T* templateComponent, int initialSize) {
        if (templateComponent) CreatePool(&templateComponent->gameObject(), initialSize);
    }
    template <class T>
    static void RecycleAll(T* templateComponent) {
        if (templateComponent) RecycleAll(&templateComponent->gameObject());
    }
    template <class T>
    static int CountPooled(T* templateComponent) {
        return templateComponent ? CountPooled(&templateComponent->gameObject()) : 0;
    }
    template <class T>
    static int CountSpawned(T* templateComponent) {
        return templateComponent ? CountSpawned(&templateComponent->gameObject()) : 0;
    }
    template <class T>
    static void DestroyPooled(T* templateComponent) {
        if (templateComponent) DestroyPooled(&templateComponent->gameObject());
    }
    template <class T>
    static void DestroyAll(T* templateComponent) {
        if (templateComponent) DestroyAll(&templateComponent->gameObject());
    }

    void Awake() override;
    void Start() override;

  private:
    struct HandleHash {
        size_t operator()(const engine::HandleId& h) const { return (size_t(h.generation) << 32) ^ h.index; }
    };
    // A ring, so copies cycling through a warm pool make no heap allocation.
    using IdleList = engine::RingQueue<engine::Ref<engine::GameObject>>;

    void CreatePoolHere(engine::GameObject* original, int initialSize);
    void AddIdleCopies(engine::GameObject* original, IdleList& idle, int count);
    engine::GameObject* SpawnHere(engine::GameObject* original, engine::Transform* parent,
                                  engine::Vec3 position, float rotation);
    void RecycleHere(engine::GameObject* object);
    // Copies destroyed while they were out are no longer out.
    void ForgetDestroyedSpawned();
    engine::GameObject& CopyOf(engine::GameObject& original);

    std::unordered_map<const engine::GameObject*, IdleList> pooledObjects;
    struct Spawned {
        engine::Ref<engine::GameObject> object;
        const engine::GameObject* original = nullptr;
    };
    // Map and set nodes come from a pool of their own, so steady spawning and recycling reuses them.
    std::pmr::unsynchronized_pool_resource nodes_;
    std::pmr::unordered_map<engine::HandleId, Spawned, HandleHash> spawnedObjects{&nodes_};
    std::pmr::unordered_set<engine::HandleId, HandleHash> idleObjects{&nodes_};
    static std::vector<engine::GameObject*> recycleScratch;
};

// The same operations called on the object or component itself.
namespace PoolExtensions {
inline engine::GameObject* Spawn(engine::GameObject& original, engine::Transform* parent,
                                 engine::Vec3 position, float rotation) {
    return Pool::Spawn(&original, parent, position, rotation);
}
template <class T>
T* Spawn(T& templateComponent, engine::Transform* parent, engine::Vec3 position, float rotation) {
    return Pool::Spawn(&templateComponent, parent, position, rotation);
}
inline void Recycle(engine::GameObject& object) {
    Pool::Recycle(&object);
}
inline void Recycle(engine::Component& component) {
    Pool::Recycle(&component);
}
}  // namespace PoolExtensions

}  // namespace game
