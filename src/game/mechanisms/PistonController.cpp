/*
 * Pushes bodies in the trigger along the zone's right axis, on entry and for as long as they stay.
 */
#include "game/mechanisms/PistonController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Brambel::Core::Plataforms {

void PistonController::push(Collider& other) {
    if (!isActive) return;
    Rigidbody* body = other.gameObject().getComponent<Rigidbody>();
    if (!body) return;
    // Clears motion in every direction, not just along the push, so speed gained in earlier steps
    // does not add up.
    if (body->speed() > 0) body->setVelocity(Vec3(0));
    body->addForce(transform().right() * force, ForceMode::Force);
}

void PistonController::Describe(TypeBuilder<PistonController>& t) {
    t.field("isActive", &PistonController::isActive)
        .field("force", &PistonController::force)
        .operation("SetActive", &PistonController::SetActive);
}

}  // namespace Brambel::Core::Plataforms
