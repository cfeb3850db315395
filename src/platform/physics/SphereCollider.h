// A ball of `radius` around the collider's centre (scaled by the object's largest axis).
#pragma once

#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ColliderShape shape() const override;
    static void Describe(TypeBuilder<SphereCollider>& t);
};
