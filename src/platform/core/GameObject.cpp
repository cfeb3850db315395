/*
 * Holds an object's components and works out whether it is active in the hierarchy. A change in
 * setActive() goes to refreshActivation(), which runs the engine's hooks and then passes down the
 * children. While a scene is under construction, activation is queued with the scene instead, and
 * attach() only registers.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Component& GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // Set before registering and before the hooks, which reach the engine through the owner.
    ref.owner_ = this;
    components_.push_back(std::move(c));
    scene_->registerComponent(ref);
    if (activeInHierarchy_ && !scene_->constructing()) {
        // Added at run time to a live object: it wakes and is enabled at once.
        Engine& e = scene_->engine();
        ref.awoken_ = true;
        e.invokeHook(ref, "OnWake", [&] { ref.OnWake(); });
        if (ref.enabled_ && activeInHierarchy_ && !ref.destroyRequested()) {
            ref.enabledCalled_ = true;
            e.invokeHook(ref, "OnEnable", [&] { ref.OnEnable(); });
            e.queueStart(ref);
        }
    }
    return ref;
}

Component* GameObject::getComponentByTypeName(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->typeName() == typeName && !c->destroyRequested()) return c.get();
    return nullptr;
}

std::string GameObject::path() const {
    std::string p = name_;
    // Built from the object upward: Hand, Arm/Hand, Body/Arm/Hand.
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
    return p;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    refreshActivation();
}

void GameObject::refreshActivation() {
    GameObject* parent = transform_.parentObject();
    // An object switched on under an inactive parent stays off: true && false is false.
    bool shouldBe = activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    // No change here means none below, so the walk stops.
    if (shouldBe == activeInHierarchy_) return;
    // Stored before the hooks and the children, which read it.
    activeInHierarchy_ = shouldBe;
    Engine& e = scene_->engine();
    if (scene_->constructing()) {
        if (shouldBe) scene_->queueActivation(*this);
    } else if (shouldBe) {
        e.wakeAndEnable(*this);
    } else {
        e.disableHooks(*this);
    }
    // Children follow; a copy guards against hooks that re-parent.
    std::vector<Transform*> kids = transform_.children();
    for (Transform* k : kids) k->gameObject().refreshActivation();
}

void GameObject::moveToScene(Scene& scene) {
    scene_ = &scene;
    // Registers the whole subtree with the new scene, activity flags and hook state untouched.
    for (auto& c : components_) scene.registerComponent(*c);
    for (Transform* k : transform_.children()) k->gameObject().moveToScene(scene);
}
