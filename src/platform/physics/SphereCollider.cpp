// The sphere collider's shape and fields.
#include "platform/physics/SphereCollider.h"

// The radius goes out unscaled, and members not set here keep the defaults of ColliderShape.
ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius;
    return s;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) { t.inherit<Collider>().field("radius", &SphereCollider::radius); }
