// Contact and trigger bookkeeping: the touching pairs after each step, compared with
// the step before, give enter, stay and exit hooks on both sides, once per change.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsBackend.h"

namespace physics_detail {

namespace {
// Turns the contact points Bullet holds after a step into enter, stay and exit hooks.
// reportPairs() gathers the touching pairs, compares them with the set in `pairs` and replaces it;
// endPairsOf() ends a leaving collider's pairs outside that comparison. Both go through deliver(),
// which calls deliverSide() for each collider's view in turn. Hooks may change `pairs` or destroy
// colliders midway, so events are held as copies or keys and references are checked again before
// use.
enum Kind { kEnter, kStay, kExit };
// Bullet keeps points a little apart from the surface; closer than this counts as touching.
constexpr float kContactSlop = 0.01f;

bool isDynamic(const ColliderState& s) { return s.body && !s.body->settings.isKinematic && s.body->body; }

// A collider without a built body counts as standing still, so the pair's relative velocity is
// then the other side's alone.
Vec3 velocityOf(const ColliderState& s) {
    if (s.body && s.body->body) return s.body->velocityBefore;
    return Vec3(0);
}
}  // namespace

void Backend::reportPairs() {
    std::map<PairKey, PairState> now;
    int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = colliderAt(m->getBody0(), pt.m_index0);
            Collider* c1 = colliderAt(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            ColliderState* s0 = stateOf(*c0);
            ColliderState* s1 = stateOf(*c1);
            // Shapes of one body never report each other; two null bodies are not a match, so
            // plain scenery passes on to the tests below.
            if (!s0 || !s1 || (s0->body && s0->body == s1->body)) continue;
            bool trigger = c0->isTrigger || c1->isTrigger;
            if (trigger) {
                // A trigger needs a body or mover on either side and real overlap, while a solid
                // contact needs a dynamic body and allows the slop: at a distance of 0.005 a solid
                // pair touches but a trigger pair does not.
                if ((!hasBody(*s0) && !hasBody(*s1)) || pt.getDistance() > 0) continue;
            } else {
                if ((!isDynamic(*s0) && !isDynamic(*s1)) || pt.getDistance() > kContactSlop) continue;
            }
            // The lower serial is always `a`, whichever way round Bullet lists the bodies, so a
            // pair keeps the same key from step to step.
            bool firstIsA = s0->serial < s1->serial;
            ColliderState* a = firstIsA ? s0 : s1;
            ColliderState* b = firstIsA ? s1 : s0;
            PairState& p = now[{a->serial, b->serial}];
            // Serials start at 1, so 0 marks an entry the map has just created; later points of
            // the pair only add to `points`.
            if (!p.serialA) {
                p.a = a->collider;
                p.b = b->collider;
                p.serialA = a->serial;
                p.serialB = b->serial;
                p.trigger = trigger;
                p.relativeVelocity = velocityOf(*b) - velocityOf(*a);
            }
            if (trigger) continue;
            // Bullet's normal points from body 1 towards body 0.
            Vec3 n = vec(pt.m_normalWorldOnB);
            ContactPoint cp;
            cp.point = (vec(pt.getPositionWorldOnA()) + vec(pt.getPositionWorldOnB())) * 0.5f;
            cp.normal = firstIsA ? n : -n;
            cp.separation = pt.getDistance();
            cp.thisCollider = a->collider;
            cp.otherCollider = b->collider;
            p.points.push_back(cp);
        }
    }

    std::vector<std::pair<PairState, Kind>> events;
    for (auto& [key, old] : pairs)
        if (!now.count(key)) events.emplace_back(std::move(old), kExit);
    std::vector<std::pair<PairKey, Kind>> live;
    for (auto& [key, p] : now) live.emplace_back(key, pairs.count(key) ? kStay : kEnter);
    // The new set must be in place before the first hook runs, so that endPairsOf() called from a
    // hook works on current pairs. The exits were moved out above and `live` holds only keys, so
    // neither dangles.
    pairs = std::move(now);

    for (auto& [p, kind] : events) deliver(p, kind);
    // Exits have gone out already; enters follow, then stays, each in key order.
    for (Kind pass : {kEnter, kStay})
        for (auto& [key, kind] : live) {
            if (kind != pass) continue;
            // A hook may have ended this pair (a collider switched off) meanwhile.
            auto it = pairs.find(key);
            if (it == pairs.end()) continue;
            // Copied because a hook may erase this entry while it is being delivered.
            PairState copy = it->second;
            deliver(copy, kind);
        }
}

// All matching pairs leave the map before any hook runs, so a nested call cannot end them twice.
// Their exits carry no contact points, unlike those from reportPairs(), which keep the points of
// the last touching step.
void Backend::endPairsOf(uint64_t serial) {
    std::vector<PairState> ended;
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->first.first == serial || it->first.second == serial) {
            ended.push_back(std::move(it->second));
            it->second.points.clear();
            it = pairs.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : ended) {
        p.points.clear();
        deliver(p, kExit);
    }
}

// If either collider is already gone, neither side is told.
void Backend::deliver(const PairState& p, int kind) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (!a || !b) return;
    deliverSide(*a, *b, p, true, kind);
    // The first side's hooks may have switched the second one off or destroyed it.
    if (p.b.get() && p.a.get()) deliverSide(*b, *a, p, false, kind);
}

void Backend::deliverSide(Collider& self, Collider& other, const PairState& p, bool selfIsA, int kind) {
    // The collider's own object hears it, and so does its body's object when that is a parent.
    std::vector<GameObject*> receivers{&self.gameObject()};
    if (ColliderState* s = stateOf(self); s && s->body && &s->body->rb->gameObject() != &self.gameObject())
        receivers.push_back(&s->body->rb->gameObject());

    Collision collision;
    if (!p.trigger) {
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        // Stored as b relative to a, and each side wants the other relative to itself: with a at
        // rest and b falling at (0,-5,0), a gets that value and b gets (0,5,0).
        collision.relativeVelocity = selfIsA ? p.relativeVelocity : -p.relativeVelocity;
        collision.contacts = p.points;
        if (!selfIsA)
            for (ContactPoint& c : collision.contacts) {
                c.normal = -c.normal;
                std::swap(c.thisCollider, c.otherCollider);
            }
    }
    Ref<Collider> otherRef(&other);
    for (GameObject* g : receivers) {
        if (g->destroyRequested() || !g->activeInHierarchy()) continue;
        if (unloading && &g->scene() == unloading) continue;
        // A snapshot of references, since a hook may add or remove components during the loop.
        std::vector<Ref<Component>> comps;
        for (auto& c : g->components()) comps.emplace_back(c.get());
        for (auto& ref : comps) {
            Component* c = ref.get();
            // Disabled components still hear contacts and triggers, so that they can
            // switch themselves back on in response; destroyed ones do not.
            if (!c || c->destroyRequested() || !c->awoken()) continue;
            Collider* o = otherRef.get();
            // An earlier hook may have destroyed the other collider; the remaining components and
            // receivers then hear nothing.
            if (!o) return;
            if (p.trigger) {
                switch (kind) {
                    case kEnter: engine.invokeHook(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(*o); }); break;
                    case kStay: engine.invokeHook(*c, "OnTriggerStay", [&] { c->OnTriggerStay(*o); }); break;
                    default: engine.invokeHook(*c, "OnTriggerExit", [&] { c->OnTriggerExit(*o); }); break;
                }
            } else {
                switch (kind) {
                    case kEnter: engine.invokeHook(*c, "OnContactEnter", [&] { c->OnContactEnter(collision); }); break;
                    case kStay: engine.invokeHook(*c, "OnContactStay", [&] { c->OnContactStay(collision); }); break;
                    default: engine.invokeHook(*c, "OnContactExit", [&] { c->OnContactExit(collision); }); break;
                }
            }
        }
    }
}

}  // namespace physics_detail
