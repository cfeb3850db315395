// Rigid body velocities and forces, read from and written to the Bullet body when it exists.
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsBackend.h"
#include "platform/physics/PhysicsWorld.h"

using physics_detail::BodyState;
using physics_detail::bt;
using physics_detail::vec;

namespace {
// Null in two cases: the component is not registered, or it is registered but its Bullet body has
// not been built yet. The accessors below then work on the stored values.
btRigidBody* bodyOf(const Rigidbody& rb) {
    auto* b = static_cast<BodyState*>(rb.physicsState);
    return b ? b->body.get() : nullptr;
}
}  // namespace

// Uses find, which may give null, so enabling or disabling a body in an engine without physics
// does nothing.
PhysicsWorld* Rigidbody::world() const { return engine().services().find<PhysicsWorld>(); }

void Rigidbody::OnEnable() {
    if (auto* w = world()) w->addBody(*this);
}

void Rigidbody::OnDisable() {
    if (auto* w = world()) w->removeBody(*this);
}

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = bodyOf(*this)) return vec(b->getLinearVelocity());
    return storedVelocity;
}

// The stored copy is written in every case, so a velocity set before the Bullet body exists is not
// lost. For a kinematic body only that copy changes.
void Rigidbody::setVelocity(const Vec3& v) {
    storedVelocity = v;
    if (btRigidBody* b = bodyOf(*this); b && !isKinematic) b->setLinearVelocity(bt(v));
}

// Bullet works in radians per second while this class and its stored copy use degrees, so a Bullet
// rate of pi reads as 180.
Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = bodyOf(*this)) return vec(b->getAngularVelocity()) * math::kRad2Deg;
    return storedAngularVelocity;
}

void Rigidbody::setAngularVelocity(const Vec3& v) {
    storedAngularVelocity = v;
    if (btRigidBody* b = bodyOf(*this); b && !isKinematic) b->setAngularVelocity(bt(v * math::kDeg2Rad));
}

float Rigidbody::speed() const { return glm::length(velocity()); }

// Continuous modes add up in pendingForce, while instantaneous ones change the velocity at once.
// With mass 2 and f of 10, Force adds 10 to the pending sum and Acceleration adds 20, so that
// dividing by mass later gives back 10. Impulse adds 5 to the velocity and VelocityChange adds 10.
void Rigidbody::addForce(const Vec3& f, ForceMode mode) {
    if (isKinematic) return;
    // A zero or negative mass counts as 1, which keeps the Impulse division finite.
    float m = mass > 0 ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force: pendingForce += f; break;
        case ForceMode::Acceleration: pendingForce += f * m; break;
        case ForceMode::Impulse: setVelocity(velocity() + f / m); break;
        case ForceMode::VelocityChange: setVelocity(velocity() + f); break;
    }
}

void Rigidbody::addTorque(const Vec3& t, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration: pendingTorque += t; break;
        case ForceMode::Impulse:
        // Here t is taken as radians per second and converted, because both angular accessors
        // speak degrees: a t of 1 adds about 57.3 degrees per second.
        case ForceMode::VelocityChange: setAngularVelocity(angularVelocity() + t * math::kRad2Deg); break;
    }
}

// Only the settings are listed. Velocities, pending forces and the backend pointer are run-time
// state and stay out.
void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("freezePositionX", &Rigidbody::freezePositionX)
        .field("freezePositionY", &Rigidbody::freezePositionY)
        .field("freezePositionZ", &Rigidbody::freezePositionZ)
        .field("freezeRotationX", &Rigidbody::freezeRotationX)
        .field("freezeRotationY", &Rigidbody::freezeRotationY)
        .field("freezeRotationZ", &Rigidbody::freezeRotationZ);
}
