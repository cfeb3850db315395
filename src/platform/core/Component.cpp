/*
 * Reaches the transform, scene, engine and routines through owner_, so those calls need an
 * attached component. setEnabled() records the flag, then runs hooks only for an awoken component
 * of an active object outside scene construction. In the other cases the engine's wake pass reads
 * the flag later.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeName.h"

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->scene().engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

std::string_view Component::typeName() const {
    if (typeName_.empty()) typeName_ = shortTypeName(typeid(*this));
    return typeName_;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_ || !owner_->activeInHierarchy() || owner_->scene().constructing() || !awoken_) return;
    Engine& e = engine();
    // enabledCalled_ pairs the hooks: no OnEnable twice without an OnDisable between. A component
    // that has started is not queued again.
    if (on && !enabledCalled_) {
        enabledCalled_ = true;
        e.invokeHook(*this, "OnEnable", [&] { OnEnable(); });
        if (!started_) e.queueStart(*this);
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        e.invokeHook(*this, "OnDisable", [&] { OnDisable(); });
    }
}

RoutineHandle Component::startRoutine(Routine routine) { return engine().routines().start(*this, std::move(routine)); }
void Component::stopRoutine(const RoutineHandle& handle) { engine().routines().stop(handle); }
void Component::stopAllRoutines() { engine().routines().stopAllOf(*this); }
