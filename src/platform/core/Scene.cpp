/*
 * Owns a scene's objects and keeps three lists in step: the owning list, the ordered roots and a
 * flat component list. Objects and components remember their index in their own list, so code that
 * moves an entry must renumber it. Creation can be batched, which holds activation back until the
 * outermost batch ends. Destruction is queued with a due time; when due, the hooks run first, then
 * the object is unlinked and freed, children before parents. An unload instead retires whole roots
 * and frees them together.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

#include <algorithm>

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() {
    // Objects are freed without hooks here; unloadAll() is the path that fires them.
    for (auto& o : objects_) o->components_.clear();
    // By now every object's components are gone, so no component is destroyed after the first
    // object has been freed.
    objects_.clear();
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    // releaseObject() finds the object through this index, so it must match the position in
    // objects_.
    o.sceneIndex_ = objects_.size() - 1;
    // A parent from another scene is ignored and the object becomes a root here, which keeps each
    // tree inside one scene.
    if (parent && &parent->gameObject().scene() == this) {
        o.transform_.parent_ = parent;
        parent->children_.push_back(&o.transform_);
    } else {
        roots_.push_back(&o);
    }
    // Runs last, once the object is linked to its parent or listed as a root.
    o.refreshActivation();
    return o;
}

void Scene::endConstruction() {
    // Only the outermost end goes on. After two begins the depth is 2: the first end leaves 1 and
    // returns, the second reaches 0 and wakes the objects. An end without a begin does nothing.
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    // Objects that became active during the batch wake in creation order.
    auto pending = std::move(pendingActivation_);
    // The batch now lives in a local list, so activations queued by the hooks below collect here
    // without disturbing the loop.
    pendingActivation_.clear();
    for (auto& ref : pending) {
        GameObject* o = ref.get();
        // An earlier object's hook may have destroyed or deactivated this one, so its state is
        // checked again just before waking.
        if (o && o->activeInHierarchy() && !o->destroyRequested()) engine_->wakeAndEnable(*o);
    }
}

void Scene::addRoot(GameObject& o, size_t index) {
    touchStructure();
    // The default index SIZE_MAX is clamped to the end: with 3 roots, any index above 3 appends.
    index = std::min(index, roots_.size());
    roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), &o);
}

void Scene::removeRoot(GameObject& o) {
    touchStructure();
    std::erase(roots_, &o);
}

namespace {
// Splits the path at its first slash and leaves the rest to Transform::find below the matching
// object. "Game UI/Canvas/Panel" gives first "Game UI" and rest "Canvas/Panel". A leading slash
// limits the search to roots. Objects already marked for destruction are skipped even when
// inactive ones are wanted.
GameObject* findIn(const std::vector<GameObject*>& roots, std::string_view nameOrPath, bool includeInactive) {
    auto usable = [&](GameObject* g) { return g && !g->destroyRequested() && (includeInactive || g->activeInHierarchy()); };
    bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (rooted) nameOrPath.remove_prefix(1);
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    auto resolve = [&](GameObject* start) -> GameObject* {
        // Without a rest the starting object is itself the answer; otherwise only the object at
        // the end of the path has to be usable.
        if (rest.empty()) return usable(start) ? start : nullptr;
        Transform* t = start->transform().find(rest);
        return t && usable(&t->gameObject()) ? &t->gameObject() : nullptr;
    };
    // Roots first, then any object in the tree whose name matches the first part.
    for (GameObject* r : roots)
        if (r->name() == first)
            if (GameObject* g = resolve(r)) return g;
    if (rooted) return nullptr;
    GameObject* found = nullptr;
    for (GameObject* r : roots) {
        r->visit([&](GameObject& g) {
            // Roots were tried above, so they are passed over here. A name match whose rest does
            // not resolve leaves found null, and the search goes on.
            if (&g != r && g.name() == first) found = resolve(&g);
            return !found;
        });
        if (found) break;
    }
    return found;
}
}  // namespace

GameObject* Scene::find(std::string_view nameOrPath) const { return findIn(roots_, nameOrPath, false); }

GameObject* Scene::findIncludingInactive(std::string_view nameOrPath) const { return findIn(roots_, nameOrPath, true); }

GameObject* Scene::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    for (GameObject* r : roots_) {
        r->visit([&](GameObject& g) {
            if (g.activeInHierarchy() && !g.destroyRequested() && g.tag() == tag) found = &g;
            return !found;
        });
        if (found) break;
    }
    return found;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* r : roots_)
        r->visit([&](GameObject& g) {
            if (g.activeInHierarchy() && !g.destroyRequested() && g.tag() == tag) out.push_back(&g);
            return true;
        });
    return out;
}

void Scene::destroy(GameObject& object, float delay) {
    if (object.destroyRequested_) return;
    // An immediate request sets the flag at once, so searches stop returning the object although
    // it is freed later. A delayed one leaves it unset: the object stays findable, and a further
    // request can still be queued. At game time 10 a delay of 2.5 falls due at 12.5.
    if (delay <= 0) object.destroyRequested_ = true;
    destroyQueue_.push_back({Ref<Object>(&object), engine_->time().time() + std::max(delay, 0.0f)});
}

void Scene::destroy(Component& component, float delay) {
    if (component.destroyRequested_) return;
    if (delay <= 0) component.destroyRequested_ = true;
    destroyQueue_.push_back({Ref<Object>(&component), engine_->time().time() + std::max(delay, 0.0f)});
}

void Scene::processDestroyQueue(double gameTime) {
    // Hooks may queue more destruction; those run on a later pass or frame.
    std::vector<PendingDestroy> due;
    // Keeps entries that are not yet due and still have a target. Due entries and those whose
    // target is already gone move to the back and leave the queue before any hook runs, so hooks
    // can add to destroyQueue_ freely.
    auto it = std::partition(destroyQueue_.begin(), destroyQueue_.end(),
                             [&](const PendingDestroy& p) { return p.due > gameTime + 1e-9 && p.target; });
    due.assign(std::make_move_iterator(it), std::make_move_iterator(destroyQueue_.end()));
    destroyQueue_.erase(it, destroyQueue_.end());
    for (auto& p : due) {
        Object* target = p.target.get();
        // A target can vanish during this loop, for example when its parent was destroyed by an
        // earlier entry.
        if (!target) continue;
        if (auto* o = dynamic_cast<GameObject*>(target)) {
            // The object may have changed scenes since it was queued; the scene that owns it now
            // must do the work, as its lists hold the object.
            if (&o->scene() == this) destroyObjectNow(*o);
            else o->scene().destroyObjectNow(*o);
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            c->scene().destroyComponentNow(*c);
        }
    }
    if (componentsDirty_) sweepComponents();
}

void Scene::sweepComponents() {
    std::erase_if(components_, [](Component* c) { return c == nullptr; });
    // Slots shift when the gaps close, and forgetComponent() relies on each component knowing its
    // current one.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->sceneSlot_ = i;
    componentsDirty_ = false;
}

void Scene::forgetComponent(Component* c) {
    touchStructure();
    // The slot is emptied now and swept after the frame's passes, which index the list.
    if (c->sceneSlot_ < components_.size() && components_[c->sceneSlot_] == c) {
        components_[c->sceneSlot_] = nullptr;
        // An index past any list makes a second call for the same component fail the range check
        // above.
        c->sceneSlot_ = SIZE_MAX;
        componentsDirty_ = true;
    }
}

// Fills the gap with the last object, so removal takes constant time but objects_ keeps no order.
// Releasing index 1 of 5 moves the object at 4 to 1 and renumbers it. Returns null if this scene
// does not own the object; a caller that drops the result frees it.
std::unique_ptr<GameObject> Scene::releaseObject(GameObject& o) {
    size_t i = o.sceneIndex_;
    if (i >= objects_.size() || objects_[i].get() != &o) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(objects_[i]);
    if (i + 1 != objects_.size()) {
        objects_[i] = std::move(objects_.back());
        objects_[i]->sceneIndex_ = i;
    }
    objects_.pop_back();
    return owned;
}

void Scene::retire(GameObject& o) {
    o.retired_ = true;
    // Empties the shared tokens while the memory stays allocated, so unloadAll() can still read
    // retired_ through raw pointers.
    for (auto& c : o.components_) c->token_->target = nullptr;
    o.token_->target = nullptr;
}

// Takes one component down in a fixed order: OnDisable if it was enabled, OnDestroy if it ever
// woke, then its routines, then the engine systems. It leaves the scene list before its owner
// frees it, as c is dangling after the erase.
void Scene::destroyComponentNow(Component& c) {
    c.destroyRequested_ = true;
    if (c.enabledCalled_) {
        // Cleared before the call, so the hook already sees the component as not enabled.
        c.enabledCalled_ = false;
        engine_->invokeHook(c, "OnDisable", [&] { c.OnDisable(); });
    }
    if (c.awoken_) engine_->invokeHook(c, "OnDestroy", [&] { c.OnDestroy(); });
    engine_->routines().stopAllOf(c);
    for (EngineSystem* s : engine_->systems()) s->componentDestroyed(c);
    forgetComponent(&c);
    auto& list = c.owner_->components_;
    auto owned = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (owned != list.end()) list.erase(owned);
}

void Scene::destroyObjectNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    root.visit([&](GameObject& g) {
        subtree.push_back(&g);
        return true;
    });
    // The whole subtree is marked before the first hook runs, so no hook can find a part of it
    // through the scene searches.
    for (GameObject* g : subtree) g->destroyRequested_ = true;
    if (root.activeInHierarchy_) {
        root.activeInHierarchy_ = false;
        engine_->disableHooks(root);
        // Starts at 1 because the root was handled above; this relies on visit() giving the root
        // first.
        for (size_t i = 1; i < subtree.size(); ++i)
            if (subtree[i]->activeInHierarchy_) {
                subtree[i]->activeInHierarchy_ = false;
                engine_->disableHooks(*subtree[i]);
            }
    }
    // Children are told first, as they go first.
    for (auto g = subtree.rbegin(); g != subtree.rend(); ++g)
        for (auto& c : (*g)->components_) {
            c->destroyRequested_ = true;
            if (c->awoken_) engine_->invokeHook(*c, "OnDestroy", [&] { c->OnDestroy(); });
            engine_->routines().stopAllOf(*c);
            for (EngineSystem* s : engine_->systems()) s->componentDestroyed(*c);
        }
    // Only roots take this path. An object that still has a parent is detached and freed at once,
    // even during an unload.
    if (unloading_ && !root.transform_.parent_) {
        // An unload frees its roots together once all of them are told: taking each
        // out of the root list on its own would cost the length of the list each time.
        for (GameObject* g : subtree) {
            for (auto& c : g->components_) forgetComponent(c.get());
            retire(*g);
        }
        return;
    }
    root.transform_.detachFromParent();
    // The reverse of the visiting order frees descendants before the objects above them.
    for (auto g = subtree.rbegin(); g != subtree.rend(); ++g) freeObject(**g);
}

void Scene::freeObject(GameObject& o) {
    for (auto& c : o.components_) {
        forgetComponent(c.get());
    }
    o.components_.clear();
    releaseObject(o);
}

void Scene::unloadAll() {
    for (EngineSystem* s : engine_->systems()) s->sceneUnloading(*this);
    // A copy, because hooks may create roots while it is walked; those are not in it and so are
    // not destroyed.
    std::vector<GameObject*> roots = roots_;
    unloading_ = true;
    for (GameObject* r : roots)
        if (!r->retired_) destroyObjectNow(*r);
    unloading_ = false;
    // Everything retired leaves at once; objects made by the hooks stay.
    std::erase_if(roots_, [](GameObject* r) { return r->retired_; });
    std::vector<std::unique_ptr<GameObject>> kept;
    kept.reserve(objects_.size());
    for (auto& o : objects_) {
        // Retired objects lose their components here, while all objects are still allocated; the
        // objects themselves are freed when objects_ is replaced below.
        if (o->retired_) o->components_.clear();
        else kept.push_back(std::move(o));
    }
    objects_ = std::move(kept);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = i;
    destroyQueue_.clear();
    sweepComponents();
}

// Moves ownership, not memory: the objects keep their addresses, so the links inside the subtree
// and the pointers in subtree stay valid.
void Scene::transferTo(GameObject& root, Scene& target) {
    if (&target == this) return;
    root.transform_.detachFromParent();
    std::vector<GameObject*> subtree;
    root.visit([&](GameObject& g) {
        subtree.push_back(&g);
        return true;
    });
    for (GameObject* g : subtree) {
        std::unique_ptr<GameObject> owned = releaseObject(*g);
        if (!owned) continue;
        owned->sceneIndex_ = target.objects_.size();
        target.objects_.push_back(std::move(owned));
        for (auto& c : g->components_) {
            // Has to happen while the component's slot still refers to this scene's list.
            forgetComponent(c.get());
        }
    }
    target.roots_.push_back(&root);
    root.moveToScene(target);
    // Pending destruction follows the object.
    for (auto& p : destroyQueue_)
        if (Object* t = p.target.get())
            for (GameObject* g : subtree)
                if (t == g) target.destroyQueue_.push_back(p);
}
