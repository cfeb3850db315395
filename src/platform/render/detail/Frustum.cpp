/*
 * Derives culling planes from a view-projection matrix, tests boxes against them, and builds a GL
 * view matrix from a pose.
 */
#include "platform/render/detail/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>

Frustum Frustum::fromMatrix(const Mat4& m) {
    Frustum f;
    auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // A clip-space point is inside when -w <= x <= w, so r3 + r0 gives the left plane and r3 - r0
    // the right; y and z follow suit.
    f.planes[0] = r3 + r0;
    f.planes[1] = r3 - r0;
    f.planes[2] = r3 + r1;
    f.planes[3] = r3 - r1;
    f.planes[4] = r3 + r2;
    f.planes[5] = r3 - r2;
    for (auto& p : f.planes) {
        float len = glm::length(Vec3(p));
        if (len > 0) p /= len;
    }
    return f;
}

bool Frustum::intersects(const Bounds& box) const {
    for (const auto& p : planes) {
        Vec3 n(p);
        // The box's half-size along the normal: for n = (1, 0, 0) it is extents.x. Only a box
        // wholly behind one plane is rejected, so one just outside a corner may pass.
        float reach = std::fabs(n.x) * box.extents.x + std::fabs(n.y) * box.extents.y + std::fabs(n.z) * box.extents.z;
        if (glm::dot(n, box.center) + p.w + reach < 0) return false;
    }
    return true;
}

Mat4 glViewFromPose(const Vec3& position, const Quat& rotation) {
    Mat4 world = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(world);
}
