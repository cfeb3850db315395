// Vectors, rotations and colours in the game's frame: left-handed, Y up, +Z forward,
// +X right, metres, angles in degrees at the interface. Euler angles apply Z, then X,
// then Y and are reported each in [0, 360).
#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    friend constexpr bool operator==(const Color&, const Color&) = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static Color lerp(const Color& a, const Color& b, float t);
};

namespace math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline Vec3 forward() { return {0, 0, 1}; }
inline Vec3 right() { return {1, 0, 0}; }
inline Vec3 up() { return {0, 1, 0}; }
inline Quat identity() { return Quat(1, 0, 0, 0); }

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// An angle in degrees wrapped into [0, 360).
float wrapAngle360(float degrees);
// The signed shortest difference target - current, in (-180, 180].
float deltaAngle(float current, float target);

// Rotation by Euler angles in degrees: Z first, then X, then Y.
Quat fromEuler(const Vec3& degrees);
// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 toEuler(const Quat& q);
Quat angleAxis(float degrees, const Vec3& axis);
// The rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
// A zero forward gives the identity.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
// Spherical interpolation along the shortest arc; t is clamped to [0, 1].
Quat slerp(const Quat& a, const Quat& b, float t);
Quat slerpUnclamped(const Quat& a, const Quat& b, float t);
// Rotates `from` towards `to` by at most maxDegrees.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float angleBetween(const Quat& a, const Quat& b);
float angleBetween(const Vec3& a, const Vec3& b);
Vec3 normalizeOrZero(const Vec3& v);
Vec3 projectOnPlane(const Vec3& v, const Vec3& planeNormal);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
// Spherical interpolation of vectors: the direction turns by angle, the length changes
// linearly; t is clamped to [0, 1]. A zero vector on either side interpolates linearly.
Vec3 slerpVector(const Vec3& a, const Vec3& b, float t);
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance);
bool approximately(float a, float b, float eps = 1e-5f);

}  // namespace math
