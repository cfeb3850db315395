/*
 * Keeps a fixed set of particles, moves them and writes them out as camera-facing quads. reset
 * allocates the slots, spawn fills free ones, update ages and removes, and appendQuads reads the
 * result. Live particles sit packed in the first count_ slots, in no lasting order. spawn and
 * update also widen a shared bounding box, which update rebuilds from nothing each time, so it
 * shrinks again as particles die.
 */
#include "platform/particles/ParticlePool.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.f;

// A unit vector within `spread` degrees of the unit vector `axis`, evenly over the cap.
Vec3 inCone(const Vec3& axis, float spread, ParticleRandom& rng) {
    // The area of a spherical cap grows evenly with its height, so an evenly drawn cosine spreads
    // directions evenly. A spread of 60 gives cosines from 0.5 to 1, and 180 covers the whole
    // sphere.
    float cosMax = std::cos(std::min(spread, 180.f) * kDegrees);
    float c = 1 - rng.value() * (1 - cosMax);
    float s = std::sqrt(std::max(0.f, 1 - c * c));
    float phi = rng.value() * 6.2831853f;
    // The helper must not be parallel to the axis, or the cross product would be zero and could
    // not be normalized.
    Vec3 helper = std::fabs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    Vec3 u = glm::normalize(glm::cross(helper, axis));
    Vec3 v = glm::cross(axis, u);
    return axis * c + (u * std::cos(phi) + v * std::sin(phi)) * s;
}

Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Half the diagonal of the largest possible quad, as a spinning quad's corners reach that far.
// Sizes 0.2 and 0.05 with sizeRandom 0.5 give 0.5 * 0.2 * 1.5 * 1.4143, about 0.21.
float halfSizeBound(const ParticleSettings& s) { return 0.5f * std::max(s.sizeStart, s.sizeEnd) * (1 + s.sizeRandom) * 1.4143f; }

}  // namespace

void ParticlePool::reset(int capacity) {
    particles_.assign(static_cast<size_t>(std::max(capacity, 0)), Particle{});
    count_ = 0;
    hasBounds_ = false;
}

void ParticlePool::grow(const Particle& p, float halfSize) {
    Vec3 lo = p.position - Vec3(halfSize), hi = p.position + Vec3(halfSize);
    if (!hasBounds_) {
        min_ = lo;
        max_ = hi;
        hasBounds_ = true;
    } else {
        min_ = glm::min(min_, lo);
        max_ = glm::max(max_, hi);
    }
}

// Starts up to n particles and returns how many it did. Those that find no free slot are dropped,
// not queued: with 60 of 64 slots in use, a request for 10 starts 4.
int ParticlePool::spawn(int n, const Mat4& place, const Quat& rotation, const ParticleSettings& s, ParticleRandom& rng) {
    int room = capacity() - count_;
    n = std::clamp(n, 0, room);
    Vec3 axis = glm::length(s.direction) > 1e-6f ? glm::normalize(s.direction) : Vec3(0, 1, 0);
    float half = halfSizeBound(s);
    for (int k = 0; k < n; ++k) {
        // Point and Box keep the axis as their outward direction, so radial pulls their particles
        // towards the axis.
        Vec3 offset{0}, outward = axis;
        switch (s.shape) {
            case EmitterShape::Point: break;
            case EmitterShape::Sphere: {
                Vec3 d = inCone(Vec3(0, 1, 0), 180, rng);
                // The cube root fills the ball evenly, since volume grows with the cube of the
                // radius: a draw of 0.125 lands at half the radius. Without it particles would
                // crowd the centre.
                offset = d * (s.radius * std::cbrt(rng.value()));
                outward = d;
                break;
            }
            case EmitterShape::Circle: {
                float a = rng.value() * 6.2831853f;
                outward = Vec3(std::cos(a), 0, std::sin(a));
                // Places particles on the rim, in the emitter's horizontal plane, not across the
                // disc.
                offset = outward * s.radius;
                break;
            }
            case EmitterShape::Box:
                offset =
                    Vec3(rng.range(-0.5f, 0.5f) * s.boxSize.x, rng.range(-0.5f, 0.5f) * s.boxSize.y, rng.range(-0.5f, 0.5f) * s.boxSize.z);
                break;
        }
        Vec3 dir = inCone(axis, s.spread, rng);
        if (s.radial > 0) {
            Vec3 mixed = dir * (1 - s.radial) + outward * s.radial;
            // Opposite directions can cancel out at a radial of 0.5; the cone direction is then
            // kept rather than normalizing a zero vector.
            if (glm::length(mixed) > 1e-6f) dir = glm::normalize(mixed);
        }
        Particle& p = particles_[static_cast<size_t>(count_++)];
        p.position = Vec3(place * Vec4(offset, 1));
        // Uses the rotation alone, so a scale in place stretches the start positions but not the
        // speed.
        p.velocity = rotation * dir * (s.speed * (1 + s.speedRandom * rng.range(-1, 1)));
        p.age = 0;
        // A life of 0.5 with lifeRandom 0.4 gives 0.3 to 0.7. The floor keeps appendQuads from
        // dividing by zero.
        p.life = std::max(0.01f, s.life * (1 + s.lifeRandom * rng.range(-1, 1)));
        p.size = std::max(0.f, 1 + s.sizeRandom * rng.range(-1, 1));
        p.angle = rng.value() * 360.f;
        p.spinRate = s.spin * rng.range(-1, 1);
        // The index is capped at the last entry in case the draw reaches exactly 1. Without a
        // palette the tint is white, which leaves the colours unchanged.
        p.tint = s.tints && !s.tints->empty()
                     ? (*s.tints)[std::min(s.tints->size() - 1, static_cast<size_t>(rng.value() * static_cast<float>(s.tints->size())))]
                     : Color::white();
        grow(p, half);
    }
    return n;
}

void ParticlePool::update(float dt, const ParticleSettings& s) {
    hasBounds_ = false;
    float half = halfSizeBound(s);
    Vec3 fall(0, -s.gravity * dt, 0);
    // Floored at zero so strong drag in a long frame stops a particle instead of reversing it:
    // drag 5 over 0.5 s would give -1.5.
    float keep = std::max(0.f, 1 - s.drag * dt);
    for (int i = 0; i < count_;) {
        Particle& p = particles_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.life) {
            // The last live particle takes the dead one's place: the live stay packed.
            p = particles_[static_cast<size_t>(--count_)];
            // i stays put, so the particle just moved into this slot is aged in this same pass.
            continue;
        }
        p.velocity = (p.velocity + fall) * keep;
        p.position += p.velocity * dt;
        p.angle += p.spinRate * dt;
        grow(p, half);
        ++i;
    }
}

bool ParticlePool::bounds(Bounds& out) const {
    if (count_ == 0 || !hasBounds_) return false;
    out.center = (min_ + max_) * 0.5f;
    out.extents = (max_ - min_) * 0.5f;
    return true;
}

void ParticlePool::appendQuads(const SpriteView& view, const ParticleSettings& s, const Mat4* toWorld,
                               std::vector<SpriteVertex>& out) const {
    // Appends after what out already holds, with six vertices per particle. Resizing once lets the
    // loop write through a plain pointer.
    size_t at = out.size();
    out.resize(at + static_cast<size_t>(count_) * 6);
    SpriteVertex* v = out.data() + at;
    bool turned = s.spin != 0;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[static_cast<size_t>(i)];
        float t = std::min(p.age / p.life, 1.f);
        float half = 0.5f * p.size * (s.sizeStart + (s.sizeEnd - s.sizeStart) * t);
        Color c = lerp(s.colorStart, s.colorEnd, t);
        c = {c.r * p.tint.r, c.g * p.tint.g, c.b * p.tint.b, c.a * p.tint.a};
        // With fadeIn 0.2, a particle at 0.05 of its life has a quarter of its alpha.
        if (s.fadeIn > 0 && t < s.fadeIn) c.a *= t / s.fadeIn;
        Vec3 r = view.right, u = view.up;
        // Each particle has a random angle from spawn, but it counts only when spin is set;
        // otherwise quads stay upright to the view.
        if (turned) {
            float a = p.angle * kDegrees, ca = std::cos(a), sa = std::sin(a);
            r = view.right * ca + view.up * sa;
            u = view.up * ca - view.right * sa;
        }
        r *= half;
        u *= half;
        // Only the centre goes through the matrix, so the emitter's scale and rotation do not
        // change a quad's size or its facing.
        Vec3 centre = toWorld ? Vec3(*toWorld * Vec4(p.position, 1)) : p.position;
        Vec3 a = centre - r - u, b = centre + r - u, cc = centre + r + u, d = centre - r + u;
        // Two triangles, a-b-cc and a-cc-d, share the diagonal from a to cc. The texture's v runs
        // from 1 at the bottom edge to 0 at the top.
        v[0] = {a, {0, 1}, c};
        v[1] = {b, {1, 1}, c};
        v[2] = {cc, {1, 0}, c};
        v[3] = {a, {0, 1}, c};
        v[4] = {cc, {1, 0}, c};
        v[5] = {d, {0, 0}, c};
        v += 6;
    }
}
