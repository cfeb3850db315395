// The base of every collider: a shape on a scene object, solid or a trigger volume,
// offset by `center`; it belongs to the nearest rigid body up the tree, if any.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

class Rigidbody;
class PhysicsWorld;

// A collider's shape as the physics world builds it, in the object's local space.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 size{1};                                 // box
    float radius = 0.5f;                          // sphere, capsule
    float height = 2;                             // capsule, caps included
    int direction = 1;                            // capsule axis: 0 X, 1 Y, 2 Z
    const std::vector<Vec3>* vertices = nullptr;  // mesh
    const std::vector<int>* triangles = nullptr;  // mesh, three indices a triangle
    uint64_t meshVersion = 0;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0};

    // The body this collider moves with (on this object or the nearest parent), or null.
    Rigidbody* attachedRigidbody() const;
    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Collider>& t);

    // Physics world side.
    void* physicsState = nullptr;

protected:
    PhysicsWorld* world() const;
};
