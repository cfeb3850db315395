// The triangles a navigation mesh is baked from: every static, solid collider of a
// scene in world space (balls and capsules as their bounding boxes), leaving out bodies,
// agents and character movers with everything under them.
#pragma once

#include "platform/core/Math.h"

#include <vector>

class Scene;
class Collider;

struct NavGeometry {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three indices each, wound so their normal faces out
    size_t sourceCount = 0;

    void addCollider(const Collider& c);
    void addScene(Scene& scene);
    bool empty() const { return triangles.empty(); }
};
