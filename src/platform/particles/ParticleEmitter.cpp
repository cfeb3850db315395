/*
 * Turns a component's settings into live particles and hands them to the renderer as sprites. Play
 * starts a burst, and OnUpdate then ages the pool and adds particles at the set rate until Stop or
 * the end of the duration. The pool does the motion and builds the quads, while the emitter
 * decides how many start and in which space they live. World-space particles take the emitter's
 * pose once, when they start; the others stay in the emitter's space and get its pose at each
 * draw.
 */
#include "platform/particles/ParticleEmitter.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstring>

namespace {
// Mixes the emitter's place into its seed, so two alike emitters side by side differ.
uint32_t placeSeed(int seed, const Vec3& p) {
    // Works on the exact bits of each float, so even a tiny shift in place changes the result.
    // Unsigned overflow simply wraps.
    uint32_t h = 2166136261u ^ static_cast<uint32_t>(seed);
    for (float f : {p.x, p.y, p.z}) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 16777619u;
    }
    return h;
}
}  // namespace

// Runs once, at the first start, play or emit, so later changes to capacity, seed or place neither
// resize nor reseed the pool.
void ParticleEmitter::ensurePool() {
    if (pooled_) return;
    pool_.reset(std::clamp(capacity, 1, kMaxCapacity));
    random_.seed(placeSeed(seed, transform().position()));
    pooled_ = true;
}

const ParticleSettings& ParticleEmitter::current() {
    // Set again on each call so that tints points at this emitter's own palette, even if the
    // settings were copied from another.
    tints = &palette;
    return *this;
}

void ParticleEmitter::OnEnable() {
    if (auto* r = engine().services().find<RenderService>()) r->add(*this);
}

void ParticleEmitter::OnDisable() {
    if (auto* r = engine().services().find<RenderService>()) r->remove(*this);
    // A switched-off emitter shows nothing when it comes back.
    pool_.clear();
    playing_ = false;
}

void ParticleEmitter::OnStart() {
    ensurePool();
    if (playOnStart) Play();
}

void ParticleEmitter::Play() {
    ensurePool();
    playing_ = true;
    // Clears the clock and the owed fraction for a fresh run. Particles still alive from an
    // earlier run stay.
    playedFor_ = 0;
    owed_ = 0;
    EmitBurst();
}

void ParticleEmitter::Stop() { playing_ = false; }

void ParticleEmitter::Clear() { pool_.clear(); }

bool ParticleEmitter::cameraPose(bool drawn, Vec3& at, Quat& turn) const {
    Camera* cam = followCamera ? Camera::main(engine()) : nullptr;
    // On false, at and turn are left untouched; Emit relies on this to keep the rotation it put in
    // turn beforehand.
    if (!cam) return false;
    const Transform& eye = cam->transform();
    Quat eyeTurn = drawn ? eye.drawnRotation() : eye.rotation();
    // The local position is turned by the camera's rotation, so (0, 0, 2) stays at the same spot
    // in the view wherever the camera looks.
    at = (drawn ? eye.drawnPosition() : eye.position()) + eyeTurn * transform().localPosition();
    turn = eyeTurn * transform().localRotation();
    return true;
}

Mat4 ParticleEmitter::frame(bool drawn) const {
    Vec3 at;
    Quat turn;
    if (cameraPose(drawn, at, turn)) return glm::translate(Mat4(1), at) * glm::mat4_cast(turn);
    return drawn ? transform().drawnMatrix() : transform().localToWorldMatrix();
}

void ParticleEmitter::Emit(int count) {
    ensurePool();
    if (count <= 0) return;
    if (!worldSpace) {
        // Spawned with an identity pose because appendSprites applies the emitter's frame later;
        // using it here as well would apply it twice.
        pool_.spawn(count, Mat4(1), Quat(1, 0, 0, 0), current(), random_);
        return;
    }
    Vec3 at;
    Quat turn = transform().rotation();
    // Takes the game's pose, not the drawn one, as these particles keep their start place in the
    // world.
    if (cameraPose(false, at, turn)) pool_.spawn(count, glm::translate(Mat4(1), at) * glm::mat4_cast(turn), turn, current(), random_);
    else pool_.spawn(count, transform().localToWorldMatrix(), turn, current(), random_);
}

void ParticleEmitter::OnUpdate() {
    float dt = engine().time().deltaTime();
    // Comes before the playing check so live particles finish after Stop, and before Emit so new
    // ones are not aged in their first frame.
    pool_.update(dt, current());
    if (!playing_) return;
    // Carries fractions over between frames. At rate 10 and 0.016 s a frame, 0.16 is owed each
    // time; the seventh frame reaches 1.12, starts one particle and keeps 0.12.
    owed_ += rate * dt;
    if (owed_ >= 1) {
        int n = static_cast<int>(owed_);
        owed_ -= static_cast<float>(n);
        Emit(n);
    }
    playedFor_ += dt;
    if (!looping && playedFor_ >= duration) playing_ = false;
}

bool ParticleEmitter::spriteBounds(Bounds& out) const {
    if (!pool_.bounds(out)) return false;
    // The pool's box is in the emitter's space here, so it moves with the same drawn frame that
    // appendSprites uses.
    if (!worldSpace) out = out.transformed(frame(true));
    return true;
}

void ParticleEmitter::appendSprites(const SpriteView& view, std::vector<SpriteVertex>& out) const {
    if (worldSpace) {
        pool_.appendQuads(view, *this, nullptr, out);
    } else {
        Mat4 m = frame(true);
        pool_.appendQuads(view, *this, &m, out);
    }
}

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& t) {
    using E = ParticleEmitter;
    using S = ParticleSettings;
    // The capacity range matches the clamp in ensurePool, which still guards values set from code.
    t.field("capacity", &E::capacity, 1, kMaxCapacity)
        .field("rate", &E::rate, 0.f, 2000.f)
        .field("burst", &E::burst, 0, kMaxCapacity)
        .field("looping", &E::looping)
        .field("duration", &E::duration, 0.01f, 3600.f)
        .field("playOnStart", &E::playOnStart)
        .field("worldSpace", &E::worldSpace)
        .field("followCamera", &E::followCamera)
        .field("seed", &E::seed)
        .field("texture", &E::texture)
        .field("blend", &E::blend)
        .field("palette", &E::palette);
    t.field("life", &S::life, 0.01f, 60.f)
        .field("lifeRandom", &S::lifeRandom, 0.f, 1.f)
        .field("speed", &S::speed, 0.f, 100.f)
        .field("speedRandom", &S::speedRandom, 0.f, 1.f)
        .field("direction", &S::direction)
        .field("spread", &S::spread, 0.f, 180.f)
        .field("radial", &S::radial, 0.f, 1.f)
        .field("shape", &S::shape)
        .field("radius", &S::radius, 0.f, 100.f)
        .field("boxSize", &S::boxSize)
        .field("gravity", &S::gravity, -100.f, 100.f)
        .field("drag", &S::drag, 0.f, 50.f)
        .field("sizeStart", &S::sizeStart, 0.f, 20.f)
        .field("sizeEnd", &S::sizeEnd, 0.f, 20.f)
        .field("sizeRandom", &S::sizeRandom, 0.f, 1.f)
        .field("colorStart", &S::colorStart)
        .field("colorEnd", &S::colorEnd)
        .field("fadeIn", &S::fadeIn, 0.f, 1.f)
        .field("spin", &S::spin, 0.f, 3600.f)
        .operation("Play", &E::Play)
        .operation("Stop", &E::Stop)
        .operation("Clear", &E::Clear)
        .operation("EmitBurst", &E::EmitBurst)
        .operation("Emit", &E::Emit);
}
