// A component: behaviour attached to a scene object, called by the engine at fixed
// moments of its life and of every frame.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <string>
#include <string_view>

class GameObject;
class Transform;
class Engine;
class Scene;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The registered (or demangled, namespace-free) type name: "ButtonController".
    std::string_view typeName() const;

    // Waiting routines run on this component; they end with its object.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

    // Hooks. Failures escaping a hook are logged and end that hook only.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnContactEnter(const Collision&) {}
    virtual void OnContactStay(const Collision&) {}
    virtual void OnContactExit(const Collision&) {}

    // Lifecycle state (read by the runtime and by tests).
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    size_t sceneSlot_ = SIZE_MAX;  // its place in the scene's component list
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    // The last OnEnable has been matched by no OnDisable yet.
    bool enabledCalled_ = false;
    mutable std::string typeName_;
};
