// The six planes of a view volume, taken from a GL view-projection matrix, and the box
// test used for culling.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

struct Frustum {
    Vec4 planes[6];  // inside where dot(plane.xyz, p) + plane.w >= 0

    static Frustum fromMatrix(const Mat4& viewProj);
    bool intersects(const Bounds& box) const;
};

// GL view matrix of a camera-like pose in the game's left-handed frame: the pose looks
// along +Z; GL's view looks along -Z, so the view flips Z (and the winding with it).
Mat4 glViewFromPose(const Vec3& position, const Quat& rotation);
