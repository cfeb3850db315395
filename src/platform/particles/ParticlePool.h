// The particles of one emitter: a pool of fixed capacity (made once, never grown), the
// spawning rules (shape, direction, spread, random ranges), their motion and ageing, and
// the camera-facing quads they draw as. Pure arithmetic: no engine, no GPU.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldSprites.h"

#include <cstdint>
#include <vector>

enum class EmitterShape { Point, Sphere, Circle, Box };

// Where and how particles start, and how they change over their life.
struct ParticleSettings {
    float life = 1, lifeRandom = 0;    // seconds; a fraction either way
    float speed = 1, speedRandom = 0;  // metres a second
    Vec3 direction{0, 1, 0};           // in the emitter's frame
    float spread = 30;                 // degrees around the direction (180: every way)
    float radial = 0;                  // 0: along the direction, 1: out from the shape's centre
    EmitterShape shape = EmitterShape::Point;
    float radius = 0.5f;    // sphere and circle
    Vec3 boxSize{1, 0, 1};  // box
    float gravity = 0;      // metres a second², down (negative rises)
    float drag = 0;         // of the speed lost a second
    float sizeStart = 0.2f, sizeEnd = 0.2f, sizeRandom = 0;
    Color colorStart = Color::white();
    Color colorEnd{1, 1, 1, 0};
    float fadeIn = 0;                           // of the life over which alpha rises from 0
    float spin = 0;                             // degrees a second at most, either way
    const std::vector<Color>* tints = nullptr;  // each particle takes one (times the colour over life)
};

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0, life = 1;
    float size = 1;  // times the size over life
    float angle = 0, spinRate = 0;
    Color tint = Color::white();
};

// A small fast random stream of the emitter's own (the game's shared one is left alone,
// so particles never change what the game does).
class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed = 1) { this->seed(seed); }
    void seed(uint32_t s) { state_ = s ? s : 0x9E3779B9u; }
    float value() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
    }
    float range(float a, float b) { return a + (b - a) * value(); }

private:
    uint32_t state_;
};

class ParticlePool {
public:
    // Makes room for `capacity` particles and empties the pool (the only allocation).
    void reset(int capacity);
    int capacity() const { return static_cast<int>(particles_.size()); }
    int count() const { return count_; }
    const Particle& operator[](int i) const { return particles_[static_cast<size_t>(i)]; }
    void clear() { count_ = 0; }

    // Starts up to n particles from the emitter whose frame is `place` (its shape is laid
    // out in it, scale included) and whose directions turn by `rotation`, in the space the
    // particles live in; fewer when the pool is full. Returns how many started.
    int spawn(int n, const Mat4& place, const Quat& rotation, const ParticleSettings& s, ParticleRandom& rng);
    // Ages and moves every particle by dt seconds; the dead leave the pool.
    void update(float dt, const ParticleSettings& s);
    // The box around the live particles and their quads (after update or spawn); false
    // when there are none.
    bool bounds(Bounds& out) const;
    // Two triangles a particle, facing the view. `toWorld` places particles that live in
    // the emitter's frame (null: they are in the world already).
    void appendQuads(const SpriteView& view, const ParticleSettings& s, const Mat4* toWorld, std::vector<SpriteVertex>& out) const;

private:
    void grow(const Particle& p, float halfSize);
    std::vector<Particle> particles_;
    int count_ = 0;
    Vec3 min_{0}, max_{0};
    bool hasBounds_ = false;
};
