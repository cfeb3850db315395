// The result of a ray cast, line cast or sweep: where the first collider was met.
#pragma once

#include "platform/core/Math.h"

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    // From the query's origin along its direction.
    float distance = 0;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};
