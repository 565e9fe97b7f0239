#include "game/pool/pool.h"

#include "engine/core/current.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace game {

using engine::GameObject;
using engine::Ref;

std::vector<GameObject*> Pool::recycleScratch;

namespace {
engine::CurrentInstance<Pool> g_current;
}

Pool& Pool::Instance() {
    if (Pool* stored = g_current.Get(); stored && !stored->IsDestroying()) return *stored;
    engine::Scene& scene = engine::Engine::Instance().scene();
    if (Pool* found = scene.FindObjectOfType<Pool>(true)) {
        g_current.Set(*found);
        return *found;
    }
    GameObject& holder = scene.CreateObject("Pool");
    holder.transform().SetLocalPosition({0, 0, 0});
    holder.transform().SetLocalRotation(0);
    holder.transform().SetLocalScale({1, 1, 1});
    Pool& pool = holder.AddComponent<Pool>();  // Awake stores it
    g_current.Set(pool);
    return pool;
}

void Pool::Awake() {
    g_current.Set(*this);
    // Which idle copy goes out next is the idle lists' business, not the children's order, so copies
    // coming and going never shift the thousands of others waiting here.
    transform().KeepChildrenUnordered();
    if (startupPoolMode == StartupPoolMode::WhenCreated) CreateStartupPools();
}

void Pool::Start() {
    if (startupPoolMode == StartupPoolMode::BeforeFirstFrame) CreateStartupPools();
}

void Pool::CreateStartupPools() {
    Pool& pool = Instance();
    if (pool.startupPoolsCreated) return;
    pool.startupPoolsCreated = true;
    for (const auto* list : {&pool.startupPools, &pool.enemyPools, &pool.effectPools, &pool.firePools,
                             &pool.buffPools, &pool.itemPools, &pool.soundPools})
        for (const StartupPool& entry : *list) pool.CreatePoolHere(entry.template_.Get(), entry.size);
}

GameObject& Pool::CopyOf(GameObject& original) {
    // Made inactive, so its hooks first run when it is spawned; the template itself is not touched.
    GameObject& copy = gameObject().scene()->InstantiateInactive(original, &transform());
    // Readied for its first spawn (clip files read, buffers sized) now, so spawning it later allocates
    // nothing.
    copy.Preload();
    return copy;
}

void Pool::CreatePool(GameObject* original, int initialSize) {
    Instance().CreatePoolHere(original, initialSize);
}

void Pool::CreatePoolHere(GameObject* original, int initialSize) {
    if (!original || pooledObjects.count(original)) return;  // a second call never resizes a pool
    AddIdleCopies(original, pooledObjects[original], initialSize);
}

void Pool::Reserve(GameObject* original, int copies) {
    if (!original) return;
    Pool& pool = Instance();
    auto it = pool.pooledObjects.find(original);
    if (it == pool.pooledObjects.end()) return pool.CreatePoolHere(original, copies);
    const int held = static_cast<int>(it->second.size()) + CountSpawned(original);
    pool.AddIdleCopies(original, it->second, copies - held);
}

void Pool::AddIdleCopies(GameObject* original, IdleList& idle, int count) {
    if (count <= 0) return;
    // Filling a pool switches its template off for the whole batch and back: a template in the scene
    // sees one pair of hooks, however many copies are made.
    const bool wasActive = original->activeSelf();
    original->SetActive(false);
    for (int i = 0; i < count; ++i) {
        GameObject& copy = CopyOf(*original);
        idle.emplace_back(&copy);
        idleObjects.insert(copy.Handle());
    }
    // The entries the idle copies of every template take while they are out are made now, all at once,
    // and handed back to the node pool: even all of them out together reuse those entries.
    std::vector<engine::HandleId> made;
    made.reserve(idleObjects.size());
    for (const engine::HandleId& handle : idleObjects)
        if (spawnedObjects.emplace(handle, Spawned{}).second) made.push_back(handle);
    for (const engine::HandleId& handle : made) spawnedObjects.erase(handle);
    original->SetActive(wasActive);
    spawnedObjects.reserve(spawnedObjects.size() + idleObjects.size());
}

GameObject* Pool::Spawn(GameObject* original, engine::Transform* parent, engine::Vec3 position,
                        float rotation) {
    if (!original) return nullptr;
    return Instance().SpawnHere(original, parent, position, rotation);
}

GameObject* Pool::SpawnHere(GameObject* original, engine::Transform* parent, engine::Vec3 position,
                            float rotation) {
    auto place = [&](GameObject& o) {
        o.transform().SetParent(parent, false);
        o.transform().SetPosition(position);
        o.transform().SetRotation(rotation);
    };
    auto registered = pooledObjects.find(original);
    if (registered == pooledObjects.end()) {
        // Not pooled: a plain copy that nothing tracks, with the template's own active flag.
        GameObject& copy = CopyOf(*original);
        place(copy);
        copy.SetActive(original->activeSelf());
        return &copy;
    }
    IdleList& idle = registered->second;
    GameObject* found = nullptr;
    while (!idle.empty() && !found) {
        Ref<GameObject> front = idle.front();
        idle.pop_front();
        idleObjects.erase(front.Id());
        if (front && !front->IsDestroying()) found = front.Get();  // copies destroyed elsewhere are dropped
    }
    if (!found) found = &CopyOf(*original);  // the pool grows without bound
    place(*found);
    // A grown copy is activated too, even when its template is inactive.
    found->SetActive(true);
    spawnedObjects[found->Handle()] = {Ref<GameObject>(found), original};
    return found;
}

void Pool::Recycle(GameObject* object) {
    if (!object) return;
    Instance().RecycleHere(object);
}

void Pool::RecycleHere(GameObject* object) {
    auto it = spawnedObjects.find(object->Handle());
    if (it == spawnedObjects.end()) {
        // Already idle (recycled twice): it stays where it is. Anything else is not ours: destroyed.
        if (!idleObjects.count(object->Handle())) object->Destroy();
        return;
    }
    const GameObject* original = it->second.original;
    spawnedObjects.erase(it);
    pooledObjects[original].emplace_back(object);
    idleObjects.insert(object->Handle());
    object->transform().SetParent(&transform(), false);
    object->SetActive(false);
}

void Pool::ForgetDestroyedSpawned() {
    std::erase_if(spawnedObjects, [](const auto& entry) {
        const Ref<GameObject>& object = entry.second.object;
        return !object || object->IsDestroying();
    });
}

void Pool::RecycleAll(GameObject* original) {
    Pool& pool = Instance();
    pool.ForgetDestroyedSpawned();
    recycleScratch.clear();
    for (const auto& [handle, spawned] : pool.spawnedObjects)
        if (spawned.original == original && spawned.object) recycleScratch.push_back(spawned.object.Get());
    for (GameObject* o : recycleScratch) pool.RecycleHere(o);
    recycleScratch.clear();
}

int Pool::CountPooled(GameObject* original) {
    Pool& pool = Instance();
    auto it = pool.pooledObjects.find(original);
    return it == pool.pooledObjects.end() ? 0 : static_cast<int>(it->second.size());
}

int Pool::CountAllPooled() {
    int n = 0;
    for (const auto& [original, idle] : Instance().pooledObjects) n += static_cast<int>(idle.size());
    return n;
}

int Pool::CountSpawned(GameObject* original) {
    Pool& pool = Instance();
    pool.ForgetDestroyedSpawned();
    int n = 0;
    for (const auto& [handle, spawned] : pool.spawnedObjects)
        if (spawned.original == original) ++n;
    return n;
}

void Pool::DestroyPooled(GameObject* original) {
    Pool& pool = Instance();
    auto it = pool.pooledObjects.find(original);
    if (it == pool.pooledObjects.end()) return;
    it->second.ForEach([&pool](const Ref<GameObject>& ref) {
        pool.idleObjects.erase(ref.Id());
        if (ref) ref->Destroy();
    });
    it->second.clear();
}

void Pool::DestroyAll(GameObject* original) {
    RecycleAll(original);
    DestroyPooled(original);
}

}  // namespace game
