// A box of `size` (edge lengths, scaled with the object) around the collider's centre.
#pragma once

#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    ColliderShape shape() const override;
    static void Describe(TypeBuilder<BoxCollider>& t);
};
