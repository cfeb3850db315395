/*
 * Fits the light's box in a light space that only rotates, and hands back the kept matrix until
 * the wanted centre drifts past the margin on some axis or the direction, distance or map size
 * changes.
 */
#include "platform/render/detail/ShadowBox.h"

#include "platform/render/detail/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

const Mat4& ShadowBox::fit(const Vec3& direction, const Vec3& camPos, const Vec3& camForward, float distance, int mapSize, bool& moved) {
    // For a distance of 100 the radius is 60, the margin 9 and the half size 69, so a 2048 map has
    // texels about 0.067 wide.
    float radius = distance * 0.6f;
    float margin = radius * kMargin;
    float half = radius + margin;
    Quat rot = math::lookRotation(direction, std::fabs(direction.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
    // Without a translation, centres from different frames compare directly and the texel grid
    // stays fixed in the world while the direction holds.
    Mat4 view = glViewFromPose(Vec3(0), rot);
    Vec3 c = Vec3(view * Vec4(camPos + camForward * (distance * 0.5f), 1));
    Vec3 off = glm::abs(c - centre_);
    moved = !placed_ || direction != direction_ || distance != distance_ || mapSize != mapSize_ || off.x > margin || off.y > margin ||
            off.z > margin;
    if (!moved) return matrix_;
    placed_ = true;
    direction_ = direction;
    distance_ = distance;
    mapSize_ = mapSize;
    float texel = 2 * half / static_cast<float>(mapSize);
    centre_ = {std::floor(c.x / texel) * texel, std::floor(c.y / texel) * texel, c.z};
    float depthReach = half + 100.f;  // casters above the box still throw shadows into it
    Mat4 proj =
        glm::ortho(centre_.x - half, centre_.x + half, centre_.y - half, centre_.y + half, -centre_.z - depthReach, -centre_.z + half);
    matrix_ = proj * view;
    return matrix_;
}
