// A scene object: name, tag, layer, active flag, transform and components.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switching an object on or off fires OnEnable/OnDisable on it and on every
    // descendant whose effective state changes.
    void setActive(bool on);

    // The object's path from its root, "Game UI/Canvas/Panel Pause".
    std::string path() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    Component& addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive descendants only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        visit([&](GameObject& g) {
            if (found || (!includeInactive && !g.activeInHierarchy())) return !found;
            found = g.getComponent<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        visit([&](GameObject& g) {
            if (!includeInactive && !g.activeInHierarchy()) return true;
            for (T* t : g.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object, then its parents up to the root.
    template <class T>
    T* getComponentInParent() {
        for (GameObject* g = this; g; g = g->transform().parentObject())
            if (T* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    Component* getComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Visits this object and its descendants depth first; the visitor returns false to stop.
    template <class F>
    bool visit(F&& f) {
        if (!f(*this)) return false;
        for (size_t i = 0; i < transform_.childCount(); ++i)
            if (!transform_.child(i).gameObject().visit(f)) return false;
        return true;
    }

private:
    friend class Scene;
    friend class Transform;
    friend class Engine;
    friend class Component;
    Component& attach(std::unique_ptr<Component> c);
    // Recomputes activeInHierarchy for this subtree and fires enable/disable hooks.
    void refreshActivation();
    void moveToScene(Scene& scene);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    size_t sceneIndex_ = 0;  // where the scene keeps it, so freeing it costs no search
    bool retired_ = false;   // destroyed by a scene unload, freed when the unload ends
};
