// The capsule collider's shape and fields.
#include "platform/physics/CapsuleCollider.h"

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius;
    // The height includes both caps, so the default radius 0.5 and height 2 leave a straight
    // middle part of length 1.
    s.height = height;
    s.direction = direction;
    return s;
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
    t.inherit<Collider>()
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
}
