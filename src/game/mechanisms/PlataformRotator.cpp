/*
 * Spins the platform each frame while canRotate is set, and reparents the player on entering and
 * leaving the trigger so that it is carried along. OnStart() can only switch the spin on;
 * DoAction() sets it either way.
 */
#include "game/mechanisms/PlataformRotator.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace Brambel::Core::Plataforms {

void PlataformRotator::OnStart() {
    if (isRotateOnStart) canRotate = true;
}

void PlataformRotator::OnUpdate() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees per
    // second over a 0.02 s frame turns 1.8 degrees.
    if (canRotate) transform().rotate(Vec3(0, rotationSpeed * engine().time().deltaTime(), 0));
}

void PlataformRotator::OnTriggerEnter(Collider& other) {
    GameObject& who = other.gameObject();
    // A second enter while the player is carried must be ignored, or the platform itself would be
    // saved as lastParent.
    if (!who.compareTag("Player") || playerOnPlataform) return;
    playerOnPlataform = true;
    lastParent.reset(who.transform().parentObject());
    who.transform().setParent(&transform(), true);
}

void PlataformRotator::OnTriggerExit(Collider& other) {
    GameObject& who = other.gameObject();
    if (!who.compareTag("Player") || !playerOnPlataform) return;
    playerOnPlataform = false;
    GameObject* back = lastParent.get();
    who.transform().setParent(back ? &back->transform() : nullptr, true);
    lastParent.reset(nullptr);
}

void PlataformRotator::Describe(TypeBuilder<PlataformRotator>& t) {
    t.field("rotationSpeed", &PlataformRotator::rotationSpeed)
        .field("isRotateOnStart", &PlataformRotator::isRotateOnStart)
        .field("playerOnPlataform", &PlataformRotator::playerOnPlataform)
        .field("lastParent", &PlataformRotator::lastParent)
        .operation("DoAction", &PlataformRotator::DoAction);
}

}  // namespace Brambel::Core::Plataforms
