// The character mover: an upright capsule moved by code. Move(displacement) stops at
// colliders and slides along them, climbs steps up to stepOffset and no slope steeper
// than slopeLimit. Physics does not push it; bodies it meets are pushed aside.
#pragma once

#include "platform/physics/Collider.h"

class CharacterMover : public Collider {
public:
    enum Flags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

    float radius = 0.5f;
    float height = 2;
    float stepOffset = 0.3f;
    // Steepest walkable ground, degrees from level.
    float slopeLimit = 45;
    // The gap kept between the capsule and what it touches.
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    // Moves by `displacement` (world units); returns the Flags of what it touched.
    int Move(const Vec3& displacement);
    bool isGrounded() const { return (flags_ & Below) != 0; }
    int collisionFlags() const { return flags_; }
    // Of the last move.
    Vec3 velocity() const { return velocity_; }

    ColliderShape shape() const override;
    static void Describe(TypeBuilder<CharacterMover>& t);

private:
    int flags_ = None;
    Vec3 velocity_{0};
};
