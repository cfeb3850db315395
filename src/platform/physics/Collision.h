// What a contact hook receives: the other collider, its body and every contact point,
// each normal pointing from the other collider towards the receiving side.
#pragma once

#include "platform/core/Math.h"

#include <vector>

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vec3 point{0};
    // From the other collider towards this one: a floor under the receiver gives (0, 1, 0).
    Vec3 normal{0};
    // Negative while the two overlap.
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    // The other side.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::vector<ContactPoint> contacts;
    // Velocity of the other side relative to this one.
    Vec3 relativeVelocity{0};

    GameObject& gameObject() const;
    Transform& transform() const;
    size_t contactCount() const { return contacts.size(); }
    const ContactPoint& getContact(size_t i) const { return contacts.at(i); }
};
