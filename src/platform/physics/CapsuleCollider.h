// A capsule of `radius` and total `height` (caps included) along the local axis
// `direction` (0 X, 1 Y, 2 Z), around the collider's centre.
#pragma once

#include "platform/physics/Collider.h"

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    ColliderShape shape() const override;
    static void Describe(TypeBuilder<CapsuleCollider>& t);
};
