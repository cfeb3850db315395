// A navigation agent: walks its object along the navigation mesh towards a destination,
// with a top speed, acceleration, turning speed and stopping distance, every frame.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <vector>

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    // Degrees per second.
    float angularSpeed = 120;
    float acceleration = 8;
    float stoppingDistance = 0;
    // Slow down before the goal instead of arriving at full speed.
    bool autoBraking = true;
    bool updateRotation = true;
    // Height of the object's origin above the mesh.
    float baseOffset = 0;
    bool isStopped = false;

    // Plans a path to `target`; false when the agent or the target is off the mesh.
    bool SetDestination(const Vec3& target);
    void ResetPath();
    // Places the agent at once (on the mesh when it is near).
    void Warp(const Vec3& position);

    const Vec3& destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Paths are planned within the SetDestination call, so this never stays true.
    bool pathPending() const { return false; }
    // Along the path's corners; 0 without a path.
    float remainingDistance() const;
    Vec3 velocity() const { return velocity_; }
    Vec3 desiredVelocity() const { return desired_; }
    const std::vector<Vec3>& pathCorners() const { return corners_; }

    void OnUpdate() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<NavMeshAgent>& t);

private:
    bool replan();
    Vec3 feet() const;

    Vec3 destination_{0};
    Vec3 velocity_{0};
    Vec3 desired_{0};
    std::vector<Vec3> corners_;
    bool hasPath_ = false;
    bool warnedOffMesh_ = false;
};
