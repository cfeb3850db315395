// The physics service: registration of bodies and colliders, and its place in the frame.
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsBackend.h"

using physics_detail::Backend;

// The backend is built in the initialiser list before addSystem runs, so the engine never holds a
// world without one.
PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), backend_(std::make_unique<Backend>(engine)) { engine_.addSystem(*this); }

// Components can outlive the world, and their physicsState points into state that backend_ owns
// and frees after this body ends. Clearing the pointers here keeps them from dangling. Both order
// lists can hold null entries, hence the checks.
PhysicsWorld::~PhysicsWorld() {
    engine_.removeSystem(*this);
    for (auto* s : backend_->colliderOrder)
        if (s) s->collider->physicsState = nullptr;
    for (auto* b : backend_->bodyOrder)
        if (b) b->rb->physicsState = nullptr;
}

Vec3 PhysicsWorld::gravity() const { return physics_detail::vec(backend_->world.getGravity()); }

void PhysicsWorld::setGravity(const Vec3& g) {
    backend_->world.setGravity(physics_detail::bt(g));
    // A Bullet body carries its own gravity, so the new value is handed to each built body too.
    // The choice follows the backend's settings copy, not the component's live fields.
    for (auto* b : backend_->bodyOrder)
        if (b && b->body && b->settings.useGravity && !b->settings.isKinematic) b->body->setGravity(physics_detail::bt(g));
}

void PhysicsWorld::addCollider(Collider& c) {
    Backend& be = *backend_;
    // An existing state makes a second call a no-op, so a collider is not listed twice.
    if (be.stateOf(c)) return;
    auto s = std::make_unique<physics_detail::ColliderState>();
    s->collider = &c;
    s->serial = be.nextSerial++;
    s->isMover = dynamic_cast<CharacterMover*>(&c) != nullptr;
    // The raw pointer stays valid after the move below, since moving a unique_ptr leaves the
    // object where it is.
    c.physicsState = s.get();
    be.addToColliderOrder(*s);
    be.colliders.emplace(&c, std::move(s));
}

void PhysicsWorld::removeCollider(Collider& c) { backend_->removeColliderState(c); }

void PhysicsWorld::addBody(Rigidbody& rb) {
    Backend& be = *backend_;
    if (be.stateOf(rb)) return;
    auto b = std::make_unique<physics_detail::BodyState>();
    b->rb = &rb;
    b->serial = be.nextSerial++;
    rb.physicsState = b.get();
    // The index is read before the push: with three entries already listed, this body gets order
    // 3.
    b->order = be.bodyOrder.size();
    be.bodyOrder.push_back(b.get());
    be.bodies.emplace(&rb, std::move(b));
    // A new body can take over colliders on its object and children, so attachments found earlier
    // may no longer hold.
    be.attachmentsDirty = true;
}

void PhysicsWorld::removeBody(Rigidbody& rb) { backend_->removeBodyState(rb); }

Rigidbody* PhysicsWorld::attachedBody(const Collider& c) const {
    auto* s = backend_->stateOf(c);
    if (!s) return nullptr;
    // Attachments are resolved lazily, so a query made between steps refreshes this one collider
    // before reading its body.
    if (s->needsResolve || backend_->attachmentsDirty) backend_->refreshCollider(*s, true);
    return s->body ? s->body->rb : nullptr;
}

// Gaps are counted apart from the list's length: 10 entries with 3 gaps give 7 colliders.
size_t PhysicsWorld::colliderCount() const { return backend_->colliderOrder.size() - backend_->colliderGaps; }

void PhysicsWorld::syncTransforms() {
    backend_->rebuild();
    backend_->pushPoses();
}

void PhysicsWorld::physicsStep(Engine&, float dt) {
    backend_->unloading = nullptr;
    backend_->step(dt);
}

void PhysicsWorld::frameEnd(Engine&) {
    backend_->unloading = nullptr;
    backend_->tidyColliderOrder();
}

// The casts need the derived part of the component to be alive still, so this must run before its
// destructor has finished with that part. Other component types fall through untouched.
void PhysicsWorld::componentDestroyed(Component& c) {
    if (auto* col = dynamic_cast<Collider*>(&c)) backend_->removeColliderState(*col);
    else if (auto* rb = dynamic_cast<Rigidbody*>(&c)) backend_->removeBodyState(*rb);
}

// The scene is remembered only until the next physicsStep or frameEnd, which both reset it to
// null.
void PhysicsWorld::sceneUnloading(Scene& s) { backend_->unloading = &s; }
