// A body moved by the physics world: mass, velocities, gravity, drag, a kinematic flag
// (moved only by code), frozen axes and forces. Colliders on this object and on children
// without a body of their own make up its shape.
#pragma once

#include "platform/assets/EnumNames.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class PhysicsWorld;

enum class ForceMode {
    Force,           // continuous: applied over the next physics step, scaled by 1/mass
    Acceleration,    // continuous, mass ignored
    Impulse,         // instantaneous change of momentum: velocity += J / mass
    VelocityChange,  // instantaneous, mass ignored
};

template <>
struct EnumNames<ForceMode> {
    static constexpr std::pair<ForceMode, const char*> values[] = {{ForceMode::Force, "Force"},
                                                                   {ForceMode::Acceleration, "Acceleration"},
                                                                   {ForceMode::Impulse, "Impulse"},
                                                                   {ForceMode::VelocityChange, "VelocityChange"}};
};

class Rigidbody : public Component {
public:
    float mass = 1;
    // Linear drag per second (0: none).
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
    bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;

    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    // Degrees per second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& degreesPerSecond);
    float speed() const;
    // All three rotation axes at once (the player keeps upright this way).
    void setFreezeRotation(bool on) { freezeRotationX = freezeRotationY = freezeRotationZ = on; }
    bool freezeRotation() const { return freezeRotationX && freezeRotationY && freezeRotationZ; }

    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<Rigidbody>& t);

    // Physics world side: velocities kept while the body is not in a world.
    void* physicsState = nullptr;
    Vec3 storedVelocity{0};
    Vec3 storedAngularVelocity{0};
    Vec3 pendingForce{0};
    Vec3 pendingTorque{0};

private:
    PhysicsWorld* world() const;
};
