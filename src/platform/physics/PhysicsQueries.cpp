// Ray casts, line casts, sweeps and overlaps. Each skips the layers outside its mask
// ("Ignore Raycast" by default) and triggers unless queriesHitTriggers is set.
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsBackend.h"
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace physics_detail;

namespace {
// Longest ray Bullet is asked for when a query has no length limit.
constexpr float kFar = 10000.0f;

// An infinite or NaN limit becomes kFar, and a negative one becomes 0, which rayQuery and
// sweepQuery answer with no hit. A finite limit above kFar is kept, so 20000 stays 20000.
float lengthOf(float maxDistance) { return std::isfinite(maxDistance) ? std::max(0.0f, maxDistance) : kFar; }

// Takes null so that the callbacks can pass on whatever colliderAt returns. A layer number outside
// 0 to 31 has an empty mask, so such a collider is not found even with kAll.
bool accepted(const Collider* c, int mask, bool hitTriggers) {
    if (!c) return false;
    if (!(layers::mask(c->gameObject().layer()) & mask)) return false;
    return hitTriggers || !c->isTrigger;
}

// For a hit on a convex child of a compound, Bullet puts the child's index in m_triangleIndex. A
// plain convex object comes without shape info, hence -1.
int childIndexOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Is the collider on `object` or on an object under it?
bool under(const Collider& c, const GameObject& object) {
    // The walk starts at the collider's own object, so ignoring a root object covers its own
    // colliders and those of all its descendants.
    for (const Transform* t = &c.gameObject().transform(); t; t = t->parent())
        if (t == &object.transform()) return true;
    return false;
}

// Keeps the nearest collider that passes the filters. Bullet offers candidates in no order of
// distance, so m_closestHitFraction starts at 1 and shrinks with each hit taken. The filter is
// only borrowed and must outlive the cast.
struct RayCallback : btCollisionWorld::RayResultCallback {
    const Backend& be;
    int mask;
    bool triggers;
    const RayFilter* filter = nullptr;
    Collider* hit = nullptr;
    btVector3 normal;
    RayCallback(const Backend& b, int m, bool t, const RayFilter* f = nullptr) : be(b), mask(m), triggers(t), filter(f) {}
    // True when the filter takes this collider out of the query. Without a filter nothing is taken
    // out.
    bool left(const Collider& c, const btCollisionObject* o) const {
        if (!filter) return false;
        if (filter->ignore && under(c, *filter->ignore)) return true;
        // Only dynamic bodies are dropped here. Kinematic bodies can still be hit, and so can
        // standalone objects, for which upcast gives null.
        if (filter->skipMovingBodies)
            if (const btRigidBody* rb = btRigidBody::upcast(o); rb && !rb->isStaticOrKinematicObject()) return true;
        return false;
    }
    // The groups pair bodies with scenery; a query looks at everything and filters here.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    // A rejected candidate returns the unchanged fraction. Returning its own fraction would let
    // something filtered out shorten the ray and hide what lies behind it.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = be.colliderAt(r.m_collisionObject, childIndexOf(r.m_localShapeInfo));
        // The order matters: accepted() turns away null, so left() can dereference c.
        if (!accepted(c, mask, triggers) || left(*c, r.m_collisionObject)) return m_closestHitFraction;
        // With candidates at 0.6, 0.25 and 0.4, the first is taken, the second replaces it and the
        // third is dropped. On a tie the earlier one stays.
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        hit = c;
        // A local normal needs only the object's rotation, since a direction has no position.
        normal = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};

// Sweep counterpart of RayCallback. Filtering happens twice: needsCollision drops whole objects
// that stand for one collider, and addSingleResult judges each hit, which is the only chance to
// tell the children of a several-shape body apart.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    const Backend& be;
    int mask;
    bool triggers;
    const Collider* ignore;
    const std::function<bool(const Collider&)>* accept = nullptr;
    Collider* hit = nullptr;
    btVector3 normal, point;
    SweepCallback(const Backend& b, int m, bool t, const Collider* skip) : be(b), mask(m), triggers(t), ignore(skip) {}
    // What would be skipped anyway is left out before Bullet casts against it: a mover's
    // sweep starts inside its own capsule (and triggers around it), and a cast that starts
    // overlapping goes through Bullet's penetration solver (EPA) for nothing.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c = be.soleColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // Null means a body of several shapes. It has to go through, because some of its children
        // may pass the filter and others not.
        if (!c) return true;
        return accepted(c, mask, triggers) && !(ignore && &c->gameObject() == &ignore->gameObject());
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = be.colliderAt(r.m_hitCollisionObject, childIndexOf(r.m_localShapeInfo));
        if (!accepted(c, mask, triggers)) return m_closestHitFraction;
        // The comparison is by game object, so every collider on the ignored collider's object is
        // skipped, but not those on its children.
        if (ignore && &c->gameObject() == &ignore->gameObject()) return m_closestHitFraction;
        // Asked before the distance test, so the predicate may see colliders that do not end up as
        // the nearest hit, and the same one more than once.
        if (accept && !(*accept)(*c)) return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit = c;
        normal = normalInWorldSpace ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Despite its name, Bullet gives this point in world space for convex sweeps, so it needs
        // no transform.
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }
};

}  // namespace

// Sweeps through the world as it stands. Unlike the public queries it does not call rebuild(), so
// pending collider changes are not picked up here.
Collider* Backend::sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, const Collider* ignore, int layerMask,
                         bool hitTriggers, float& fraction, Vec3& normal) const {
    SweepCallback cb(*this, layerMask, hitTriggers, ignore);
    const_cast<btDiscreteDynamicsWorld&>(world).convexSweepTest(&shape, from, to, cb);
    // A share of the way between the two poses, which stays 1 when nothing is hit and null is
    // returned.
    fraction = cb.m_closestHitFraction;
    normal = math::normalizeOrZero(vec(cb.normal));
    return cb.hit;
}

namespace {
// Shared by the ray and line casts. The direction need not be of unit length, and `out` is written
// only on a hit, so a miss leaves the caller's old values in it.
bool rayQuery(Backend& be, const Vec3& from, const Vec3& dir, float length, RaycastHit* out, int mask, bool triggers,
              const RayFilter* filter = nullptr) {
    Vec3 d = math::normalizeOrZero(dir);
    if (d == Vec3(0) || length <= 0) return false;
    // Brings shapes and bodies up to date first, so that colliders changed since the last step are
    // seen in their new form.
    be.rebuild();
    Vec3 to = from + d * length;
    RayCallback cb(be, mask, triggers, filter);
    be.world.rayTest(bt(from), bt(to), cb);
    if (!cb.hit) return false;
    if (out) {
        out->collider = cb.hit;
        // The fraction covers the whole ray: 0.25 of a length of 20 is a distance of 5.
        out->distance = cb.m_closestHitFraction * length;
        out->point = from + d * out->distance;
        out->normal = math::normalizeOrZero(vec(cb.normal));
    }
    return true;
}

// Shared by the sphere and capsule casts. The distance is how far the shape's centre travels,
// while the point is where the surfaces meet: a ball of radius 0.5 sent at a wall 4 away reports
// about 3.5, with the point on the wall.
bool sweepQuery(Backend& be, const btConvexShape& shape, const Vec3& from, const Quat& rot, const Vec3& dir, float length, RaycastHit* out,
                int mask, bool triggers, const std::function<bool(const Collider&)>* accept = nullptr) {
    Vec3 d = math::normalizeOrZero(dir);
    if (d == Vec3(0) || length <= 0) return false;
    be.rebuild();
    SweepCallback cb(be, mask, triggers, nullptr);
    cb.accept = accept;
    // The same rotation at both ends makes the shape slide without turning.
    be.world.convexSweepTest(&shape, bt(from, rot), bt(from + d * length, rot), cb);
    if (!cb.hit) return false;
    if (out) {
        out->collider = cb.hit;
        out->distance = cb.m_closestHitFraction * length;
        out->point = vec(cb.point);
        out->normal = math::normalizeOrZero(vec(cb.normal));
    }
    return true;
}
}  // namespace

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance, int layerMask) {
    return rayQuery(*backend_, origin, direction, lengthOf(maxDistance), hit, layerMask, queriesHitTriggers);
}

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, const RayFilter& filter, RaycastHit* hit, float maxDistance,
                           int layerMask) {
    // The filter's own hitTriggers is used here in place of the world's queriesHitTriggers.
    return rayQuery(*backend_, origin, direction, lengthOf(maxDistance), hit, layerMask, filter.hitTriggers, &filter);
}

bool PhysicsWorld::linecast(const Vec3& start, const Vec3& end, RaycastHit* hit, int layerMask) {
    // The length comes from the two points, so nothing past `end` is reported. If both points
    // coincide, rayQuery returns false.
    return rayQuery(*backend_, start, end - start, glm::length(end - start), hit, layerMask, queriesHitTriggers);
}

bool PhysicsWorld::sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit, float maxDistance, int layerMask) {
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0)) return false;
    btSphereShape ball(radius);
    return sweepQuery(*backend_, ball, origin, math::identity(), direction, lengthOf(maxDistance), hit, layerMask, queriesHitTriggers);
}

bool PhysicsWorld::sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit, float maxDistance, int layerMask,
                              const std::function<bool(const Collider&)>& accept) {
    if (!(radius > 0)) return false;
    btSphereShape ball(radius);
    // Triggers are let through whatever queriesHitTriggers says, which leaves the choice to
    // `accept`.
    return sweepQuery(*backend_, ball, origin, math::identity(), direction, lengthOf(maxDistance), hit, layerMask, true, &accept);
}

// p1 and p2 are the centres of the end spheres, and Bullet's height also leaves out the caps.
// Points at y 0.5 and 1.5 with radius 0.5 give a height of 1, a full length of 2 and a centre at y
// 1.
bool PhysicsWorld::capsuleCast(const Vec3& p1, const Vec3& p2, float radius, const Vec3& direction, RaycastHit* hit, float maxDistance,
                               int layerMask) {
    if (!(radius > 0)) return false;
    Vec3 axis = p2 - p1;
    float len = glm::length(axis);
    btCapsuleShape capsule(radius, len);
    // Bullet's capsule runs along Y; turn it onto the segment.
    Quat rot = len > 1e-6f ? Quat(Vec3(0, 1, 0), axis / len) : math::identity();
    return sweepQuery(*backend_, capsule, (p1 + p2) * 0.5f, rot, direction, lengthOf(maxDistance), hit, layerMask, queriesHitTriggers);
}

namespace {
// Collects each touching collider once. Bullet reports contact points, and one collider can yield
// several, hence the search before adding.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const Backend& be;
    int mask;
    bool triggers;
    std::vector<Collider*> found;
    OverlapCallback(const Backend& b, int m, bool t) : be(b), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c = be.soleColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return !c || accepted(c, mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        // Bullet also reports points that are close but still apart, with a positive distance.
        // Only touching or overlapping ones count.
        if (cp.getDistance() > 0) return 0;
        Collider* c = be.colliderAt(w1->getCollisionObject(), index1);
        if (accepted(c, mask, triggers) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};
}  // namespace

// The probe is never added to the world; contactTest only borrows it and its shape for the call.
// Results come in the order Bullet reports them, not by distance.
std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& center, float radius, int layerMask) {
    if (!(radius > 0)) return {};
    backend_->rebuild();
    btSphereShape ball(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(bt(center, math::identity()));
    OverlapCallback cb(*backend_, layerMask, queriesHitTriggers);
    backend_->world.contactTest(&probe, cb);
    return cb.found;
}
