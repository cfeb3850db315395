/*
 * Colour, angle, rotation and vector helpers over glm. Angles go in and come out in degrees and
 * are radians only inside. Several functions test for inputs of almost no length before they
 * divide or normalize, and cosines and sines are clamped before acos and asin, which give NaN
 * beyond 1.
 */
#include "platform/core/Math.h"

Color Color::lerp(const Color& a, const Color& b, float t) {
    t = math::clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

float wrapAngle360(float degrees) {
    // fmod keeps the sign: -90 stays -90 and becomes 270 on the next line.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;  // fmod of a tiny negative number rounds up to 360
    return r;
}

// The shortest signed turn, above -180 and up to 180: from 350 to 10 the difference -340 wraps to
// 20; from 10 to 350, 340 becomes -20.
float deltaAngle(float current, float target) {
    float d = wrapAngle360(target - current);
    return d > 180.0f ? d - 360.0f : d;
}

// `axis` need not be of unit length but must not be zero.
Quat angleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis)); }

Quat fromEuler(const Vec3& degrees) {
    // Applied Z, then X, then Y: q = qy * qx * qz.
    return angleAxis(degrees.y, {0, 1, 0}) * angleAxis(degrees.x, {1, 0, 0}) * angleAxis(degrees.z, {0, 0, 1});
}

Vec3 toEuler(const Quat& qIn) {
    Quat q = glm::normalize(qIn);
    // Rotation matrix of q (column vectors); R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(q);
    // For R = Ry(y) Rx(x) Rz(z): m[2][1] (column 2, row 1) = -sin(x).
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x, y, z;
    // Both atan2 calls below take values scaled by cos(x), which vanishes as the pitch nears 90
    // degrees.
    if (std::fabs(sx) < 0.9999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        x = sx > 0 ? kPi / 2 : -kPi / 2;
        // Only yaw and roll combined can be told here: pitch 90, yaw 50, roll 20 comes back as 90,
        // 30, 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrapAngle360(x * kRad2Deg), wrapAngle360(y * kRad2Deg), wrapAngle360(z * kRad2Deg)};
}

Quat lookRotation(const Vec3& forwardIn, const Vec3& upIn) {
    if (glm::dot(forwardIn, forwardIn) < 1e-12f) return identity();
    Vec3 f = glm::normalize(forwardIn);
    Vec3 r = glm::cross(upIn, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Up parallel to forward: pick any perpendicular right axis.
        r = glm::cross(std::fabs(f.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    // Recomputed, so `upIn` is only a hint and the three axes are perpendicular; local +Z ends up
    // along f.
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quat slerpUnclamped(const Quat& a, const Quat& b, float t) {
    // q and -q are the same rotation; the flip takes the shorter way round.
    Quat bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::slerp(a, bb, t));
}

Quat slerp(const Quat& a, const Quat& b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

float angleBetween(const Quat& a, const Quat& b) {
    float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * kRad2Deg;
}

float angleBetween(const Vec3& a, const Vec3& b) {
    float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < 1e-15f) return 0;
    return std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = angleBetween(from, to);
    if (angle < 1e-6f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3.
    return slerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 normalizeOrZero(const Vec3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3(0);
}

Vec3 projectOnPlane(const Vec3& v, const Vec3& n) {
    float sq = glm::dot(n, n);
    if (sq < 1e-12f) return v;
    // Dividing by sq lets `n` have other lengths than 1: (1,2,0) on the plane of (0,2,0) gives
    // (1,0,0).
    return v - n * (glm::dot(v, n) / sq);
}

Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }

// Turns the direction and blends the length separately: lengths 2 and 4 give 3 at t = 0.5.
Vec3 slerpVector(const Vec3& a, const Vec3& b, float t) {
    t = clamp01(t);
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
    Vec3 na = a / la, nb = b / lb;
    float angle = std::acos(std::clamp(glm::dot(na, nb), -1.0f, 1.0f));
    float length = la + (lb - la) * t;
    // The cross product of near-parallel vectors is too short to give an axis.
    if (angle < 1e-5f) return glm::normalize(na + (nb - na) * t) * length;
    Vec3 axis = glm::cross(na, nb);
    if (glm::dot(axis, axis) < 1e-12f) {
        // Opposite vectors: turn about an axis perpendicular to them, world up if it can be.
        axis = glm::cross(na, Vec3(0, 1, 0));
        if (glm::dot(axis, axis) < 1e-12f) axis = glm::cross(na, Vec3(1, 0, 0));
        axis = glm::cross(axis, na);
    }
    return (glm::angleAxis(angle * t, glm::normalize(axis)) * na) * length;
}

Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    Vec3 d = target - current;
    float len = glm::length(d);
    // Within reach, the target itself is returned, so repeated calls end exactly on it.
    if (len <= maxDistance || len < 1e-9f) return target;
    return current + d / len * maxDistance;
}

bool approximately(float a, float b, float eps) { return std::fabs(a - b) <= eps; }

}  // namespace math
