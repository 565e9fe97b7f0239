#include "engine/core/scene.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {
    // Room for the first activations of a busy frame (a wave of fresh pooled copies) before play.
    constexpr size_t kStartsReserved = 256;
    pendingStarts_.reserve(kStartsReserved);
}

Scene::~Scene() {
    if (!tearingDown_) EndEveryObject();  // freed here, with the list it returns
    objects_.clear();
}

std::vector<std::unique_ptr<GameObject>> Scene::EndEveryObject() {
    tearingDown_ = true;
    // Every object goes, so each is marked in one pass over the list rather than through its parent, and
    // the frame-call lists are emptied at once rather than one erase an object.
    for (auto& o : objects_) {
        o->destroying_ = true;
        o->listed_ = 0;
    }
    for (HookList& list : hookLists_) {
        list.objects.clear();
        ++list.version;
    }
    hasDestroyed_ = !objects_.empty();
    std::vector<std::unique_ptr<GameObject>> ended;
    ended.reserve(objects_.size());
    endedSink_ = &ended;
    FlushDestroyed();
    endedSink_ = nullptr;
    return ended;
}

void Scene::Append(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->order_ = nextOrder_++;
    objects_.push_back(std::move(object));
    // A list never holds more than the scene's objects: with room for all of them, putting a pooled copy
    // back into play allocates nothing.
    for (HookList& list : hookLists_)
        if (list.objects.capacity() < objects_.size())
            list.objects.reserve(std::max(objects_.size(), 2 * list.objects.capacity()));
}

std::vector<GameObject*>::iterator Scene::PlaceIn(HookList& list, const GameObject& object) {
    return std::lower_bound(list.objects.begin(), list.objects.end(), object.order_,
                            [](const GameObject* o, uint64_t order) { return o->order_ < order; });
}

void Scene::SetListed(GameObject& object, size_t hook, bool listed) {
    const auto bit = static_cast<uint8_t>(1u << hook);
    if (listed == ((object.listed_ & bit) != 0)) return;
    HookList& list = hookLists_[hook];
    auto at = PlaceIn(list, object);
    if (listed) {
        list.objects.insert(at, &object);
        object.listed_ |= bit;
    } else {
        if (at != list.objects.end() && *at == &object) list.objects.erase(at);
        object.listed_ &= static_cast<uint8_t>(~bit);
    }
    ++list.version;
}

void Scene::RefreshListing(GameObject& object) {
    const bool live = object.scene_ == this && object.activeInHierarchy_;
    for (size_t h = 0; h < kFrameHookCount; ++h) SetListed(object, h, live && (object.hooks_ & (1u << h)));
}

void Scene::Unlist(GameObject& object) {
    for (size_t h = 0; h < kFrameHookCount; ++h) SetListed(object, h, false);
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject& go = *object;
    Append(std::move(object));
    if (parent) go.transform().SetParent(parent, false);
    return go;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    GameObject& go = Adopt(std::make_unique<GameObject>(std::move(name)), parent);
    go.RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
    return go;
}

namespace {
struct CopyRecord {
    std::vector<std::unique_ptr<GameObject>> made;
    std::vector<std::pair<const GameObject*, GameObject*>> objects;
    std::vector<std::pair<const Component*, Component*>> components;
    CloneContext ctx;
};

// Builds the copy of one object and its subtree (no hooks yet) and records the mapping.
GameObject* CopyStructure(const GameObject& source, CopyRecord& rec) {
    auto copy = std::make_unique<GameObject>(source.name());
    GameObject* raw = copy.get();
    raw->SetTag(source.tag());
    raw->SetLayer(source.layer());
    rec.ctx.Map(&source, raw);
    rec.objects.emplace_back(&source, raw);
    const auto& comps = source.components();
    rec.ctx.Map(comps[0].get(), &raw->transform());
    rec.components.emplace_back(comps[0].get(), &raw->transform());
    for (size_t i = 1; i < comps.size(); ++i) {
        if (comps[i]->IsDestroying()) continue;
        std::unique_ptr<Component> c = comps[i]->Type().create();
        c->SetEnabled(comps[i]->enabled());
        Component& added = raw->AddComponent(std::move(c));
        rec.ctx.Map(comps[i].get(), &added);
        rec.components.emplace_back(comps[i].get(), &added);
    }
    rec.made.push_back(std::move(copy));
    for (Transform* child : source.transform().children()) {
        if (child->gameObject().IsDestroying()) continue;
        GameObject* childCopy = CopyStructure(child->gameObject(), rec);
        childCopy->transform().SetParent(&raw->transform(), false);
    }
    return raw;
}
}  // namespace

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
    return InstantiateAt(original, parent, nullptr, 0);
}

GameObject& Scene::Instantiate(const GameObject& original, Vec3 position, float rotation, Transform* parent) {
    return InstantiateAt(original, parent, &position, rotation);
}

GameObject& Scene::InstantiateInactive(const GameObject& original, Transform* parent) {
    return InstantiateAt(original, parent, nullptr, 0, true);
}

GameObject& Scene::InstantiateAt(const GameObject& original, Transform* parent, const Vec3* position,
                                 float rotation, bool rootInactive) {
    CopyRecord rec;
    GameObject* root = CopyStructure(original, rec);
    // Fields are copied once the whole tree exists, so inner handles can be re-pointed.
    for (auto& [from, to] : rec.components) to->CopyFieldsFrom(*from, rec.ctx);
    for (auto& [from, to] : rec.objects) to->activeSelf_ = from->activeSelf();
    for (auto& m : rec.made) Append(std::move(m));
    // Placed before its hooks run, so Awake and OnEnable see the final place.
    bool active = root->activeSelf_ && !rootInactive;
    root->activeSelf_ = false;
    if (parent) root->transform().SetParent(parent, false);
    if (position) {
        root->transform().SetPosition(*position);
        root->transform().SetRotation(rotation);
    }
    root->activeSelf_ = active;
    root->RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
    return *root;
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
    for (const auto& o : objects_)
        if (!o->IsDestroying() && (includeInactive || o->activeInHierarchy()) && o->name() == name)
            return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->IsDestroying() && o->activeInHierarchy() && o->tag() == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachWithTag(tag, [&out](GameObject& o) { out.push_back(&o); });
    return out;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->IsDestroying() && !o->transform().parent()) out.push_back(o.get());
    return out;
}

void Scene::KeepAcrossScenes(GameObject& root) {
    if (root.scene_ != this) {
        Log().error("KeepAcrossScenes: \"{}\" is not an object of scene \"{}\"", root.name(), name_);
        return;
    }
    if (root.transform().parent()) {
        Log().error("KeepAcrossScenes: \"{}\" is not a root object; only roots outlive a scene", root.name());
        return;
    }
    if (!IsKeptAcrossScenes(root)) kept_.emplace_back(&root);
}

bool Scene::IsKeptAcrossScenes(const GameObject& object) const {
    return std::any_of(kept_.begin(), kept_.end(),
                       [&](const Ref<GameObject>& r) { return r.Get() == &object; });
}

namespace {
void CollectTree(GameObject& root, std::unordered_set<const GameObject*>& out) {
    out.insert(&root);
    for (Transform* child : root.transform().children()) CollectTree(child->gameObject(), out);
}
}  // namespace

void Scene::TakeKeptObjects(Scene& from) {
    std::unordered_set<const GameObject*> moving;
    for (const Ref<GameObject>& ref : from.kept_) {
        GameObject* root = ref.Get();
        if (!root || root->IsDestroying() || root->transform().parent()) continue;
        CollectTree(*root, moving);
        kept_.push_back(ref);
    }
    from.kept_.clear();
    if (moving.empty()) return;
    // In the old scene's order, so kept objects keep their update order among themselves.
    for (auto& o : from.objects_) {
        if (!moving.count(o.get())) continue;
        from.Unlist(*o);
        GameObject& moved = *o;
        Append(std::move(o));
        RefreshListing(moved);
    }
    std::erase(from.objects_, nullptr);
    for (const Ref<Component>& c : from.pendingStarts_)
        if (c && c->gameObject().scene_ == this) pendingStarts_.push_back(c);
    // A destroy requested in a kept tree this frame is carried out at this scene's end of frame.
    hasDestroyed_ = hasDestroyed_ || from.hasDestroyed_;
}

void Scene::QueueStart(Component& c) {
    pendingStarts_.emplace_back(&c);
}

void Scene::QueueDestroy() {
    hasDestroyed_ = true;
}

void Scene::NotifyLoaded(size_t firstLoaded) {
    // By index, up to the count at the start: a call may create objects, which grows the list.
    const size_t count = objects_.size();
    for (size_t i = firstLoaded; i < count; ++i) {
        GameObject& o = *objects_[i];
        // By index too: a call may add components.
        for (size_t k = 1; k < o.components_.size(); ++k) {
            if (o.IsDestroying() || !o.activeInHierarchy()) break;
            Component& c = *o.components_[k];
            if (c.enabled_ && !c.destroying_) c.OnSceneLoaded();
        }
    }
}

void Scene::RunPendingStarts() {
    // Starts queued by a Start run in the same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i].Get();
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStarts_.clear();
}

template <uint16_t Hook, class F>
void Scene::ForEachLiveComponent(F&& f) {
    static_assert(Hook < (1u << kFrameHookCount) && (Hook & (Hook - 1)) == 0, "one frame call");
    constexpr auto kHookIndex = static_cast<size_t>(std::countr_zero(Hook));
    static_assert(kFrameHookCount == GameObject::kFrameCalls);
    HookList& list = hookLists_[kHookIndex];
    // Objects and components added during the pass wait for the next frame.
    const uint64_t endOrder = nextOrder_;
    // Calls may activate or put away objects, which changes the list: the walk then finds its place
    // again after the last object it visited, so each object is visited as the walk reaches it in
    // object order, if it is active then.
    uint32_t version = list.version;
    uint64_t lastOrder = 0;
    for (size_t i = 0;; ++i) {
        if (list.version != version) {
            version = list.version;
            i = static_cast<size_t>(
                std::upper_bound(list.objects.begin(), list.objects.end(), lastOrder,
                                 [](uint64_t order, const GameObject* o) { return order < o->order_; }) -
                list.objects.begin());
        }
        if (i >= list.objects.size()) break;
        GameObject* o = list.objects[i];
        if (o->order_ >= endOrder) break;
        lastOrder = o->order_;
        if (o->IsDestroying()) continue;
        // Components added during the call wait for the next frame; a call that puts the object away
        // ends its turn. Returns whether the object's turn goes on.
        auto visit = [&](size_t k) {
            Component* c = o->components_[k].get();
            if (!(c->hooks_ & Hook) || !c->enabled_ || !c->started_ || c->destroying_) return true;
            f(*c);
            return o->activeInHierarchy();
        };
        const size_t compCount = o->components_.size();
        if (compCount > GameObject::kSlotBits) {
            for (size_t k = 1; k < compCount && k < o->components_.size(); ++k)
                if (!visit(k)) break;
            continue;
        }
        // Only the components that take the call, in their order.
        for (uint64_t slots = o->frameSlots_[kHookIndex]; slots; slots &= slots - 1) {
            const auto k = static_cast<size_t>(std::countr_zero(slots));
            if (k >= o->components_.size() || !visit(k)) break;
        }
    }
}

void Scene::FixedUpdateAll() {
    ForEachLiveComponent<kFixedUpdateHook>([](Component& c) { c.FixedUpdate(); });
}
void Scene::UpdateAll() {
    ForEachLiveComponent<kUpdateHook>([](Component& c) { c.Update(); });
}
void Scene::LateUpdateAll() {
    ForEachLiveComponent<kLateUpdateHook>([](Component& c) { c.LateUpdate(); });
}

void Scene::FlushDestroyed() {
    Engine* engine = Engine::Get();
    // A scene's end walks thousands of objects whose components lie all over the heap, long since pushed
    // out of the caches by drawing: each step of the chain (object, its list of components, the
    // components) is fetched a few objects before the walk needs it, so the fetches overlap instead of
    // each waiting for the one before.
    auto fetchAhead = [](const std::vector<GameObject*>& objects, size_t i) {
        constexpr size_t kComponentsAhead = 4, kListsAhead = 8, kObjectsAhead = 16;
        const size_t n = objects.size();
        if (i + kObjectsAhead < n) {
            const char* o = reinterpret_cast<const char*>(objects[i + kObjectsAhead]);
            for (size_t line = 0; line < sizeof(GameObject); line += 64) __builtin_prefetch(o + line);
        }
        if (i + kListsAhead < n) __builtin_prefetch(objects[i + kListsAhead]->components_.data());
        if (i + kComponentsAhead < n)
            for (const auto& c : objects[i + kComponentsAhead]->components_) __builtin_prefetch(c.get());
    };
    // OnDestroy handlers may destroy more; repeat until nothing is left.
    while (hasDestroyed_) {
        hasDestroyed_ = false;
        // Components destroyed on their own.
        // Indexed: hooks may create objects, which appends to the list.
        for (size_t i = 0; i < objects_.size(); ++i) {
            GameObject* o = objects_[i].get();
            if (o->destroying_) continue;
            auto& comps = o->components_;
            for (size_t k = 1; k < comps.size(); ++k) {
                Component& c = *comps[k];
                if (!c.destroying_) continue;
                o->DisableComponent(c);
                if (c.awakened_ && (c.hooks_ & kDestroyHook)) c.OnDestroy();
                if (engine) {
                    engine->routines().StopAll(c);
                    engine->scheduler().Cancel(c);
                }
            }
            const auto gone =
                std::remove_if(comps.begin() + 1, comps.end(),
                               [](const std::unique_ptr<Component>& c) { return c->destroying_; });
            if (gone == comps.end()) continue;
            comps.erase(gone, comps.end());
            o->RecountFrameSlots();  // the later components moved up
        }
        // Whole objects: hooks first (children are flagged too), then detach and free.
        std::vector<GameObject*> dying;
        for (auto& o : objects_)
            if (o->destroying_) dying.push_back(o.get());
        if (dying.empty()) continue;
        // At the scene's end the handles of what ends are gathered while the walk is at each component,
        // and given back after every hook ran, without visiting the components again.
        std::vector<HandleId> endedHandles;
        if (endedSink_) endedHandles.reserve(3 * dying.size());
        for (size_t i = 0; i < dying.size(); ++i) {
            fetchAhead(dying, i);
            GameObject* o = dying[i];
            for (size_t k = 0; k < o->components_.size(); ++k) {
                Component& c = *o->components_[k];
                if (o->activeInHierarchy_) o->DisableComponent(c);
                c.destroying_ = true;
                if (c.awakened_ && k > 0 && (c.hooks_ & kDestroyHook)) c.OnDestroy();
                if (engine) {
                    engine->routines().StopAll(c);
                    engine->scheduler().Cancel(c);
                }
                if (endedSink_) endedHandles.push_back(c.Handle());
            }
            if (endedSink_) endedHandles.push_back(o->Handle());
            o->activeInHierarchy_ = false;
            o->ended_ = true;
            if (o->listed_) RefreshListing(*o);
        }
        for (GameObject* o : dying) {
            Transform& t = o->transform();
            if (t.parent_ && !t.parent_->gameObject().destroying_) t.LeaveSiblings();
            t.parent_ = nullptr;
            t.MarkWorldDirty();
            t.children_.clear();
            if (endedSink_) o->scene_ = nullptr;
        }
        if (!endedSink_) {
            objects_.erase(
                std::remove_if(objects_.begin(), objects_.end(),
                               [](const std::unique_ptr<GameObject>& o) { return !o || o->ended_; }),
                objects_.end());
            continue;
        }
        // Objects destroyed by those hooks have not ended yet: they go in the next pass. At the scene's
        // end the ended ones leave unfreed, out of reach at once, as they would be freed. `dying` is in
        // the list's order, so they are picked out without reading them again.
        size_t next = 0;
        for (auto& o : objects_)
            if (next < dying.size() && o.get() == dying[next]) {
                endedSink_->push_back(std::move(o));
                ++next;
            }
        std::erase(objects_, nullptr);
        handles::RetireAll(endedHandles);
    }
}

}  // namespace engine
