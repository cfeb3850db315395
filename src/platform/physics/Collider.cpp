// Colliders join and leave the world with their enabled state; what hits and contacts name.
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

// Null when no physics world is installed, so each caller tests it first.
PhysicsWorld* Collider::world() const { return engine().services().find<PhysicsWorld>(); }

void Collider::OnEnable() {
    if (auto* w = world()) w->addCollider(*this);
}

void Collider::OnDisable() {
    if (auto* w = world()) w->removeCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The world answers when there is one; otherwise the scene tree is searched.
    if (auto* w = world()) return w->attachedBody(*this);
    return gameObject().getComponentInParent<Rigidbody>();
}

void Collider::Describe(TypeBuilder<Collider>& t) { t.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center); }

GameObject& Collision::gameObject() const { return collider->gameObject(); }
// Prefers the body's transform, so for a collider on a child of the body this is another object
// than gameObject() gives. With no body set, `collider` must not be null.
Transform& Collision::transform() const { return rigidbody ? rigidbody->transform() : collider->transform(); }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
// Null only for a hit without a collider; a collider with no body gives its own transform.
Transform* RaycastHit::transform() const {
    if (!collider) return nullptr;
    if (Rigidbody* rb = rigidbody()) return &rb->transform();
    return &collider->transform();
}
