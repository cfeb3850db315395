// Collide-and-slide over Bullet sweeps: up by the step height, along the ground, then
// down again, so low steps are climbed and walls are slid along.
#include "platform/physics/CharacterMover.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsBackend.h"
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

using namespace physics_detail;

namespace {

struct Sweeper {
    const Backend& be;
    const CharacterMover& self;
    btCapsuleShape shape;
    Quat rot;
    float skin;

    // Moves `pos` along `dir` by up to `dist`, keeping the skin gap; true when it touched.
    bool move(Vec3& pos, const Vec3& dir, float dist, Vec3* normal = nullptr) const {
        if (dist <= 0) return false;
        float reach = dist + 2 * skin;
        float fraction = 1;
        Vec3 n(0);
        Collider* hit = be.sweep(shape, bt(pos, rot), bt(pos + dir * reach, rot), &self, layers::kAll, false, fraction, n);
        float hitDist = fraction * reach;
        if (!hit || hitDist > dist + skin * 1.5f) {
            pos += dir * dist;
            return false;
        }
        pos += dir * std::clamp(hitDist - skin, 0.0f, dist);
        if (normal) *normal = n;
        return true;
    }
};

// Where the capsule overlaps solid scenery (spawned or pushed into it), the way out.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const Backend& be;
    const btCollisionObject* self;
    const Collider& mover;
    Vec3 push{0};
    OverlapCallback(const Backend& b, const btCollisionObject* o, const Collider& m) : be(b), self(o), mover(m) {}
    // Triggers and the mover's own object's colliders are skipped below; leaving them out
    // here spares Bullet the contact (they overlap the capsule, which is the costly case).
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c = be.soleColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return !c || (!c->isTrigger && &c->gameObject() != &mover.gameObject());
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0, const btCollisionObjectWrapper* w1,
                             int, int index1) override {
        if (cp.getDistance() >= 0) return 0;
        bool selfFirst = w0->getCollisionObject() == self;
        Collider* other = selfFirst ? be.colliderAt(w1->getCollisionObject(), index1) : be.colliderAt(w0->getCollisionObject(), index0);
        if (!other || other->isTrigger || &other->gameObject() == &mover.gameObject()) return 0;
        // Bullet's normal points from the second object towards the first.
        Vec3 n = vec(cp.m_normalWorldOnB) * (selfFirst ? 1.0f : -1.0f);
        Vec3 out = n * -cp.getDistance();
        for (int i = 0; i < 3; ++i)
            if (std::fabs(out[i]) > std::fabs(push[i])) push[i] = out[i];
        return 0;
    }
};

}  // namespace

ColliderShape CharacterMover::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = 1;
    return s;
}

int CharacterMover::Move(const Vec3& displacement) {
    Transform& t = transform();
    Vec3 start = t.position();
    auto* world = engine().services().find<PhysicsWorld>();
    auto* state = static_cast<ColliderState*>(physicsState);
    float dt = engine().time().deltaTime();
    if (!world || !state) {
        // Not in a world (physics not installed, or the mover is off): nothing to meet.
        t.setPosition(start + displacement);
        velocity_ = dt > 0 ? displacement / dt : Vec3(0);
        return flags_ = None;
    }
    if (glm::length(displacement) < minMoveDistance) {
        velocity_ = Vec3(0);
        return flags_;
    }
    Backend& be = world->backend();
    be.rebuild();

    // The same capsule as the mover's own collider: scaled with its object.
    Vec3 scale = glm::abs(t.lossyScale());
    float r = std::max(0.01f, radius * std::max(scale.x, scale.z));
    float h = std::max(0.0f, height * scale.y - 2 * r);
    Sweeper sw{be, *this, btCapsuleShape(r, h), t.rotation(), std::max(0.001f, skinWidth)};
    Vec3 centerOffset = sw.rot * (center * t.lossyScale());
    const Vec3 up(0, 1, 0);
    const float walkable = std::cos(slopeLimit * math::kDeg2Rad);

    Vec3 horizontal(displacement.x, 0, displacement.z);
    float rise = std::max(0.0f, displacement.y);
    float fall = std::max(0.0f, -displacement.y);
    bool walking = glm::length(horizontal) > 0;

    auto attempt = [&](float step, Vec3& pos, Vec3& ground) {
        int flags = None;
        // Up: the move's own rise plus room to clear a step.
        Vec3 before = pos;
        if (sw.move(pos, up, rise + step) && rise > 0) flags |= Above;
        float stepTaken = std::max(0.0f, (pos.y - before.y) - rise);

        // Along: what is met stops the move and it slides on; faces never lift it, the
        // step does, so only what the step clears is climbed.
        Vec3 remaining = horizontal;
        for (int i = 0; i < 4 && glm::length(remaining) > 1e-5f; ++i) {
            float dist = glm::length(remaining);
            Vec3 dir = remaining / dist;
            Vec3 from = pos;
            Vec3 n(0);
            if (!sw.move(pos, dir, dist, &n)) break;
            flags |= Sides;
            remaining = dir * std::max(0.0f, dist - glm::length(pos - from));
            n = math::normalizeOrZero(Vec3(n.x, 0, n.z));
            remaining -= n * glm::dot(remaining, n);
        }

        // Down: back over the step taken, plus the move's own fall.
        if (sw.move(pos, -up, stepTaken + fall, &ground)) flags |= Below;
        return flags;
    };

    Vec3 pos = start + centerOffset;
    if (state->object) {
        // Out of anything the mover was put into, before moving on.
        for (int i = 0; i < 3; ++i) {
            state->object->setWorldTransform(bt(pos, sw.rot));
            OverlapCallback overlap(be, state->object.get(), *this);
            be.world.contactTest(state->object.get(), overlap);
            if (glm::length(overlap.push) < 1e-4f) break;
            pos += overlap.push;
        }
        start = pos - centerOffset;
    }
    Vec3 ground(0);
    int flags = attempt(walking ? std::max(0.0f, stepOffset) : 0.0f, pos, ground);
    if (walking && (flags & Below) && ground.y < walkable && pos.y > start.y + centerOffset.y + 1e-4f) {
        // The step landed on ground too steep to stand on: walk without it.
        pos = start + centerOffset;
        flags = attempt(0, pos, ground);
    }

    t.setPosition(pos - centerOffset);
    // Queries later in this frame see the mover where it now is.
    if (state->object) {
        worldPose(*this, state->pos, state->rot);
        state->object->setWorldTransform(bt(state->pos, state->rot));
    }
    velocity_ = dt > 0 ? (t.position() - start) / dt : Vec3(0);
    return flags_ = flags;
}

void CharacterMover::Describe(TypeBuilder<CharacterMover>& t) {
    t.inherit<Collider>()
        .field("radius", &CharacterMover::radius)
        .field("height", &CharacterMover::height)
        .field("stepOffset", &CharacterMover::stepOffset)
        .field("slopeLimit", &CharacterMover::slopeLimit)
        .field("skinWidth", &CharacterMover::skinWidth)
        .field("minMoveDistance", &CharacterMover::minMoveDistance);
}
