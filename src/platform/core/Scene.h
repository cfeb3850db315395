// A scene: the tree of scene objects it owns, their components, finding, and deferred
// destruction at the end of the frame.
#pragma once

#include "platform/core/GameObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }

    // A new active object (a root, or a child of `parent`). Inside a construction
    // batch its hooks wait until the batch ends.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }

    // Hooks of objects made inside a batch (a scene load, a template instance) run when
    // the outermost batch ends: every woken object first wakes, then is enabled.
    void beginConstruction() { ++constructionDepth_; }
    void endConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

    // An active object by name, or by path from a root ("Game UI/Canvas/Panel Pause").
    GameObject* find(std::string_view nameOrPath) const;
    // The same, inactive objects included.
    GameObject* findIncludingInactive(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (GameObject* r : roots_)
            if (T* t = r->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* r : roots_)
            for (T* t : r->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    // Destruction happens at the end of the frame, or once `delay` seconds of game time
    // have passed. Destroying something already destroyed or queued is harmless.
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component, float delay = 0);
    // Runs due destructions now (the engine calls it at the end of each frame).
    void processDestroyQueue(double gameTime);
    // Disables and destroys everything (scene unload), firing the hooks.
    void unloadAll();

    // Components of this scene, in creation order, for the frame hooks.
    const std::vector<Component*>& components() const { return components_; }
    // Changes whenever a component is added or forgotten or objects change place in the
    // hierarchy: what a search over the scene found stays true while it stays the same.
    uint64_t structureVersion() const { return structureVersion_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    void addRoot(GameObject& o, size_t index = SIZE_MAX);
    void removeRoot(GameObject& o);
    void registerComponent(Component& c) {
        touchStructure();
        c.sceneSlot_ = components_.size();
        components_.push_back(&c);
    }
    void forgetComponent(Component* c);
    // Drops the emptied slots of the component list and renumbers the others.
    void sweepComponents();
    // Takes `o` out of objects_ (its memory too unless `keep` receives it).
    std::unique_ptr<GameObject> releaseObject(GameObject& o);
    // Makes handles to the object and its components read empty (it is being destroyed).
    static void retire(GameObject& o);
    void destroyObjectNow(GameObject& o);
    void destroyComponentNow(Component& c);
    void freeObject(GameObject& o);
    // Moves a root object (with its subtree) into another scene.
    void transferTo(GameObject& root, Scene& target);
    void queueActivation(GameObject& o) { pendingActivation_.push_back(Ref<GameObject>(&o)); }

    Engine* engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<Ref<GameObject>> pendingActivation_;
    int constructionDepth_ = 0;
    bool unloading_ = false;
    bool componentsDirty_ = false;
    // Numbers are unique over all scenes, so a scene made where a freed one was never
    // looks unchanged to a cache of the old one.
    static inline uint64_t lastStructureVersion_ = 0;
    uint64_t structureVersion_ = ++lastStructureVersion_;
    void touchStructure() { structureVersion_ = ++lastStructureVersion_; }
};
