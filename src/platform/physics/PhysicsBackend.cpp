// The Bullet world behind PhysicsWorld: which collider belongs to which body, building
// shapes and bodies when something changed, and moving them with their transforms.
#include "platform/physics/PhysicsBackend.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterMover.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace physics_detail {

namespace {
// Kept in a Bullet object's user index to say what its user pointer is: a BodyState or a
// ColliderState. Check the tag before casting.
constexpr int kBodyTag = 1;
constexpr int kColliderTag = 2;

// Bullet's damping is the fraction of speed lost per second; drag is a rate.
float dampingOf(float drag) { return drag > 0 ? 1.0f - std::exp(-drag) : 0.0f; }
}  // namespace

Backend::Backend(Engine& e) : engine(e) {
    world.setGravity(btVector3(0, -9.81f, 0));
    // Static scenery is moved rarely; its boxes are refreshed when it moves.
    world.setForceUpdateAllAabbs(false);
}

// Bullet's world holds plain pointers, so everything still in it is taken out before the states
// that own the objects go. Null entries are slots left by removals.
Backend::~Backend() {
    for (auto* s : colliderOrder)
        if (s) detachFromWorld(*s);
    for (auto* b : bodyOrder)
        if (b) detachFromWorld(*b);
}

ColliderState* Backend::stateOf(const Collider& c) const { return static_cast<ColliderState*>(c.physicsState); }

BodyState* Backend::stateOf(const Rigidbody& rb) const { return static_cast<BodyState*>(rb.physicsState); }

// A snapshot of the body's fields; rebuild() compares it with the last one to notice changes made
// by code.
BodySettings settingsOf(const Rigidbody& rb) {
    return BodySettings{rb.mass,
                        rb.drag,
                        rb.angularDrag,
                        rb.useGravity,
                        rb.isKinematic,
                        {rb.freezePositionX, rb.freezePositionY, rb.freezePositionZ},
                        {rb.freezeRotationX, rb.freezeRotationY, rb.freezeRotationZ}};
}

void worldPose(const Collider& c, Vec3& pos, Quat& rot) {
    const Transform& t = c.transform();
    rot = t.rotation();
    // The centre is scaled, then turned, then added: centre (0, 1, 0) on an unrotated object at
    // (5, 0, 0) with scale 2 lands at (5, 2, 0).
    pos = t.position() + rot * (c.center * t.lossyScale());
}

// Gathers what a built shape depends on. refreshCollider() compares it with the key of the last
// build, so a new field that affects the shape has to be added here too.
ShapeKey Backend::keyOf(const ColliderState& s) const {
    ColliderShape sh = s.collider->shape();
    return ShapeKey{sh.kind,
                    sh.size,
                    sh.radius,
                    sh.height,
                    sh.direction,
                    sh.meshVersion,
                    s.collider->transform().lossyScale(),
                    s.collider->center,
                    s.collider->isTrigger};
}

// Can be called repeatedly: inWorld keeps an object from being removed twice.
void Backend::detachFromWorld(ColliderState& s) {
    if (s.object && s.inWorld) world.removeCollisionObject(s.object.get());
    s.inWorld = false;
}

void Backend::detachFromWorld(BodyState& b) {
    if (b.body && b.inWorld) world.removeRigidBody(b.body.get());
    b.inWorld = false;
}

// Compares the parents recorded by findBody() with those of now. With A, B recorded and only A
// left, the loop finds no difference, but the count of 1 against 2 does.
bool Backend::chainChanged(const ColliderState& s) const {
    const Transform* t = s.collider->transform().parent();
    size_t i = 0;
    for (; t; t = t->parent(), ++i)
        if (i >= s.chain.size() || s.chain[i] != t) return true;
    return i != s.chain.size();
}

BodyState* Backend::findBody(ColliderState& s) {
    // The chain is recorded before the mover's early return; otherwise chainChanged() would report
    // a change at every rebuild for a mover that has a parent.
    s.chain.clear();
    for (const Transform* t = s.collider->transform().parent(); t; t = t->parent()) s.chain.push_back(t);
    if (s.isMover) return nullptr;
    // Starts at the collider's own object and goes up, so the nearest body wins. A Rigidbody
    // without a state is passed over and the search goes on.
    for (GameObject* g = &s.collider->gameObject(); g; g = g->transform().parentObject())
        for (auto& c : g->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()))
                if (BodyState* b = stateOf(*rb)) return b;
    return nullptr;
}

// The group for a collider with a collision object of its own. A trigger is told apart by whether
// it hangs on a body, since one that does is expected to move.
int Backend::standaloneGroup(const ColliderState& s, bool trigger) const {
    if (s.isMover) return kKinematic;
    if (trigger) return hasBody(s) ? kBodyTrigger : kStaticTrigger;
    return kStaticSolid;
}

void Backend::dropFromCompound(BodyState& b, ColliderState& s) {
    // The body leaves the world before its shape is altered; buildBody() puts it back.
    detachFromWorld(b);
    if (b.compound && s.built.shape) b.compound->removeChildShape(s.built.shape.get());
    if (b.direct == &s) {
        // The body uses this shape itself: give it the placeholder until it is rebuilt.
        if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.01f);
        if (b.body) b.body->setCollisionShape(b.placeholder.get());
        b.direct = nullptr;
    }
    b.needsBuild = true;
}

// Only decides what has to be built and moves the collider between the bodies' lists; rebuild()
// does the building afterwards. `resolve` asks for a new search up the tree.
void Backend::refreshCollider(ColliderState& s, bool resolve) {
    if (resolve) {
        BodyState* was = s.body;
        s.body = findBody(s);
        s.needsResolve = false;
        if (was != s.body) {
            s.needsBuild = true;
            if (was) was->attached.erase(&s);
            if (s.body) s.body->attached.insert(&s);
        }
    }
    ShapeKey k = keyOf(s);
    // Only solid colliders become part of a body's shape. Triggers and movers keep their own
    // object even when `body` is set.
    BodyState* want = (s.body && !k.trigger && !s.isMover) ? s.body : nullptr;
    if (want != s.solidOf) {
        if (s.solidOf) {
            dropFromCompound(*s.solidOf, s);
            std::erase(s.solidOf->solids, &s);
        }
        if (want) {
            // Keeps the solids sorted by serial, so the order of the compound's children does not
            // depend on when each was attached: 5 joining 2 and 7 goes in before 7.
            auto at = std::find_if(want->solids.begin(), want->solids.end(), [&](ColliderState* o) { return o->serial > s.serial; });
            want->solids.insert(at, &s);
            want->needsBuild = true;
        }
        s.solidOf = want;
        s.needsBuild = true;
    }
    // A trigger that gains or loses a body changes group while its key stays the same, so the key
    // comparison below would miss it.
    if (!want && standaloneGroup(s, k.trigger) != s.group) s.needsBuild = true;
    if (!(k == s.key)) {
        s.needsBuild = true;
        // The body has to be rebuilt along with the shape, as its compound and inertia come from
        // it.
        if (s.solidOf) s.solidOf->needsBuild = true;
    }
}

void Backend::buildCollider(ColliderState& s) {
    s.needsBuild = false;
    // The old shape must be out of the world and out of the body's compound before `built` is
    // replaced, or Bullet would be left pointing at a freed shape.
    detachFromWorld(s);
    if (s.solidOf) dropFromCompound(*s.solidOf, s);
    s.key = keyOf(s);
    std::string problem;
    // buildShape() needs to know this because some shapes, such as meshes, may be refused on a
    // dynamic body.
    bool dynamicBody = s.solidOf && !s.solidOf->rb->isKinematic;
    s.built = buildShape(s.collider->shape(), s.key.scale, dynamicBody, problem);
    if (!s.built.shape) {
        s.object.reset();
        s.group = 0;
        // Reports the first failure only; the flag is cleared by a build that succeeds, so a later
        // failure is reported again.
        if (!s.failedBuild)
            engine.log().write(LogLevel::Error, fmt::format("{} on '{}' has no usable shape: {}", s.collider->typeName(),
                                                            s.collider->gameObject().path(), problem));
        s.failedBuild = true;
        return;
    }
    s.failedBuild = false;
    s.built.shape->setUserPointer(&s);
    // A solid of a body needs the shape alone. Its own object goes, and buildBody() takes the
    // shape into the body.
    if (s.solidOf) {
        s.object.reset();
        s.group = 0;
        return;
    }
    s.group = standaloneGroup(s, s.key.trigger);
    if (!s.object) s.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.built.shape.get());
    o.setUserPointer(&s);
    o.setUserIndex(kColliderTag);
    int flags = 0;
    // Overlaps are still detected, but nothing is pushed apart.
    if (s.key.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (s.group == kStaticSolid || s.group == kStaticTrigger) flags |= btCollisionObject::CF_STATIC_OBJECT;
    else flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    o.setCollisionFlags(flags);
    // Static scenery sleeps (its bounds are refreshed only when it moves); the rest
    // never sleeps, so triggers and movers always see what touches them.
    o.forceActivationState(s.group == kStaticSolid || s.group == kStaticTrigger ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    worldPose(*s.collider, s.pos, s.rot);
    o.setWorldTransform(bt(s.pos, s.rot));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    // Bullet takes the group and mask when an object is added, which is why a change of group goes
    // through a full removal and build.
    world.addCollisionObject(&o, s.group, maskOf(s.group));
    s.inWorld = true;
}

void Backend::applySettings(BodyState& b) {
    btRigidBody& body = *b.body;
    const BodySettings& st = b.settings;
    // A drag of 1 becomes a damping of about 0.63: after a second about 0.37 of the speed is left,
    // whatever the step length. Negative drag counts as none.
    body.setDamping(dampingOf(std::max(0.0f, st.drag)), dampingOf(std::max(0.0f, st.angularDrag)));
    body.setLinearFactor(btVector3(st.fp[0] ? 0 : 1, st.fp[1] ? 0 : 1, st.fp[2] ? 0 : 1));
    body.setAngularFactor(btVector3(st.fr[0] ? 0 : 1, st.fr[1] ? 0 : 1, st.fr[2] ? 0 : 1));
    // The flag keeps the world from handing its own gravity to the body when it is added or when
    // the world's gravity is set.
    if (st.useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        if (!st.isKinematic) body.setGravity(world.getGravity());
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    if (!st.isKinematic) {
        // Bullet takes a mass of zero as immovable, so a dynamic body with no positive mass gets
        // 1.
        float mass = st.mass > 0 ? st.mass : 1.0f;
        btVector3 inertia(0, 0, 0);
        // The inertia comes from the current collision shape, so the shape has to be set before
        // this is called.
        body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
    }
}

// Makes the body or refits the existing one, from colliders that are already built. The Bullet
// body is kept where there is one, so a dynamic body goes on with its velocity.
void Backend::buildBody(BodyState& b) {
    b.needsBuild = false;
    detachFromWorld(b);
    Rigidbody& rb = *b.rb;
    b.settings = settingsOf(rb);
    b.pos = rb.transform().position();
    b.rot = rb.transform().rotation();
    btTransform pose = bt(b.pos, b.rot);
    btTransform inv = pose.inverse();

    // The new compound is filled while the old one stays alive in `b`, because the body may still
    // use the old one until setCollisionShape() below. The children's shapes stay owned by their
    // ColliderState.
    auto compound = std::make_unique<btCompoundShape>();
    for (ColliderState* s : b.solids) {
        // Stays -1 for a collider whose shape could not be built, which tells pushPoses() that it
        // has no child to move.
        s->childIndex = -1;
        if (!s->built.shape) continue;
        Vec3 p;
        Quat q;
        worldPose(*s->collider, p, q);
        // The collider's pose in the body's frame: with an unrotated body at (1, 0, 0), a collider
        // at (3, 0, 0) gets (2, 0, 0).
        s->local = inv * bt(p, q);
        s->childIndex = compound->getNumChildShapes();
        compound->addChildShape(s->local, s->built.shape.get());
    }
    bool empty = compound->getNumChildShapes() == 0;
    // Bullet needs some shape even for a body without usable colliders. The small sphere serves,
    // and the flags and zero mask below keep it from touching anything.
    if (empty && !b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.01f);
    btCollisionShape* shape = empty ? static_cast<btCollisionShape*>(b.placeholder.get()) : compound.get();
    // The usual body, one centred collider on its own object, skips the compound's cost.
    b.direct = nullptr;
    // Using the shape directly is right only when its pose equals the body's, hence the zero
    // centre and the same object. With an offset it would sit in the wrong place.
    if (b.solids.size() == 1 && b.solids[0]->built.shape && b.solids[0]->collider->center == Vec3(0) &&
        &b.solids[0]->collider->gameObject() == &rb.gameObject()) {
        b.direct = b.solids[0];
        shape = b.direct->built.shape.get();
    }

    bool kinematic = b.settings.isKinematic;
    if (!b.body) {
        // The mass here is provisional; applySettings() sets the real one once the shape is known.
        btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0 : 1, nullptr, shape);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setWorldTransform(pose);
        // Takes up the velocities that removeBodyState() saved. The angular one is stored in
        // degrees a second, while Bullet works in radians.
        b.body->setLinearVelocity(bt(rb.storedVelocity));
        b.body->setAngularVelocity(bt(rb.storedAngularVelocity * math::kDeg2Rad));
    } else {
        b.body->setCollisionShape(shape);
    }
    // The old compound is freed here, now that the body no longer refers to it.
    b.compound = std::move(compound);
    btRigidBody& body = *b.body;
    body.setUserPointer(&b);
    body.setUserIndex(kBodyTag);
    body.setWorldTransform(pose);
    // Set along with the world transform, so the jump to the new pose is not taken for motion.
    body.setInterpolationWorldTransform(pose);
    if (kinematic) {
        // Bullet reads a kinematic body's pose from its motion state at each step; pushPoses()
        // writes the later poses there.
        if (!b.motion) b.motion = std::make_unique<btDefaultMotionState>(pose);
        b.motion->setWorldTransform(pose);
        body.setMotionState(b.motion.get());
        body.setMassProps(0, btVector3(0, 0, 0));
        // Setting a mass of zero marks the body as static in Bullet, so that flag is cleared after
        // setMassProps(), not before.
        body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body.setMotionState(nullptr);
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    if (empty) body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    else body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    body.forceActivationState(DISABLE_DEACTIVATION);
    applySettings(b);
    b.group = kinematic ? kKinematic : kDynamic;
    // A mask of 0 lets an empty body move under forces and gravity without meeting anything.
    world.addRigidBody(&body, b.group, empty ? 0 : maskOf(b.group));
    if (!b.settings.useGravity) body.setGravity(btVector3(0, 0, 0));
    b.inWorld = true;
}

void Backend::addToColliderOrder(ColliderState& s) {
    // Remembering the index lets a removal blank its slot without a search.
    s.order = colliderOrder.size();
    colliderOrder.push_back(&s);
}

// Closes the slots left by removals and renumbers the rest: A, null, C becomes A, C, and C's order
// goes from 2 to 1. Removal itself never shifts entries.
void Backend::tidyColliderOrder() {
    if (colliderGaps > 0) {
        std::erase(colliderOrder, nullptr);
        for (size_t i = 0; i < colliderOrder.size(); ++i) colliderOrder[i]->order = i;
        colliderGaps = 0;
    }
    if (bodyGaps > 0) {
        std::erase(bodyOrder, nullptr);
        for (size_t i = 0; i < bodyOrder.size(); ++i) bodyOrder[i]->order = i;
        bodyGaps = 0;
    }
}

// Brings the Bullet world up to date with the scene: first who belongs to whom, then settings,
// then shapes, then bodies. Bodies come last because their compounds are made of the colliders'
// finished shapes.
void Backend::rebuild() {
    tidyColliderOrder();
    bool all = attachmentsDirty;
    attachmentsDirty = false;
    for (ColliderState* s : colliderOrder)
        if (s) refreshCollider(*s, all || s->needsResolve || chainChanged(*s));
    for (BodyState* b : bodyOrder) {
        if (!b) continue;
        BodySettings now = settingsOf(*b->rb);
        if (now == b->settings) continue;
        // Switching between kinematic and dynamic changes the group, flags and allowed shapes, so
        // it takes a full build, which also stores the new settings. Other changes are applied in
        // place.
        if (now.isKinematic != b->settings.isKinematic) {
            b->needsBuild = true;
            // A shape may be refused on a dynamic body (meshes) and allowed on a kinematic one.
            for (ColliderState* s : b->solids) s->needsBuild = true;
        } else if (b->body && !b->needsBuild) {
            b->settings = now;
            applySettings(*b);
        }
    }
    for (ColliderState* s : colliderOrder)
        if (s && s->needsBuild) buildCollider(*s);
    for (BodyState* b : bodyOrder)
        if (b && b->needsBuild) buildBody(*b);
}

// Carries moves made by code into Bullet. A pose equal to the last one seen is skipped, so the
// simulation's own result is not written back to it.
void Backend::pushPoses() {
    tidyColliderOrder();
    for (BodyState* b : bodyOrder) {
        if (!b || !b->body) continue;
        const Transform& t = b->rb->transform();
        Vec3 p = t.position();
        Quat q = t.rotation();
        if (p == b->pos && q == b->rot) continue;
        b->pos = p;
        b->rot = q;
        btTransform pose = bt(p, q);
        if (b->settings.isKinematic) {
            // Through the motion state, so Bullet derives the velocity that carries and pushes.
            b->motion->setWorldTransform(pose);
        } else {
            // A dynamic body moved by code is simply placed there; its velocity stays as it was.
            b->body->setWorldTransform(pose);
            b->body->setInterpolationWorldTransform(pose);
        }
    }
    for (ColliderState* s : colliderOrder) {
        if (s && s->solidOf) {
            BodyState& b = *s->solidOf;
            // A collider on the body's own object moves with it, and a change of centre or scale
            // shows in its key. Only colliders on child objects can shift within the body and need
            // the update below.
            if (s->childIndex < 0 || b.direct || !b.compound || &s->collider->gameObject() == &b.rb->gameObject()) continue;
            Vec3 p;
            Quat q;
            worldPose(*s->collider, p, q);
            btTransform local = bt(b.pos, b.rot).inverse() * bt(p, q);
            if (local == s->local) continue;
            s->local = local;
            b.compound->updateChildTransform(s->childIndex, local);
            continue;
        }
        if (!s->object) continue;
        Vec3 p;
        Quat q;
        worldPose(*s->collider, p, q);
        if (p == s->pos && q == s->rot) continue;
        s->pos = p;
        s->rot = q;
        s->object->setWorldTransform(bt(p, q));
        // The constructor turned off the refresh of all bounds, so a static object that moved
        // would still be looked for at its old place without this.
        if (s->group == kStaticSolid || s->group == kStaticTrigger) world.updateSingleAabb(s->object.get());
    }
}

// Writes the simulated poses to the transforms. Kinematic bodies are left out, as their transforms
// lead and Bullet follows.
void Backend::pullPoses() {
    for (BodyState* b : bodyOrder) {
        if (!b || !b->body || !b->inWorld || b->settings.isKinematic) continue;
        const btTransform& w = b->body->getWorldTransform();
        Transform& t = b->rb->transform();
        t.setPosition(vec(w.getOrigin()));
        t.setRotation(quat(w.getRotation()));
        // Read back what the transform holds, so only later moves by code count as moves.
        b->pos = t.position();
        b->rot = t.rotation();
    }
}

// One simulation step. Scene changes and poses go in before it; the results come out before pairs
// are reported, so the reports find the transforms already moved.
void Backend::step(float dt) {
    rebuild();
    pushPoses();
    for (BodyState* b : bodyOrder) {
        if (!b) continue;
        Rigidbody& rb = *b->rb;
        if (!b->body || b->settings.isKinematic) continue;
        if (rb.pendingForce != Vec3(0)) b->body->applyCentralForce(bt(rb.pendingForce));
        if (rb.pendingTorque != Vec3(0)) b->body->applyTorque(bt(rb.pendingTorque));
        // Cleared once handed over, so a force counts for one step only.
        rb.pendingForce = rb.pendingTorque = Vec3(0);
    }
    // Contacts change the velocities during the step, so the values from before the impact are
    // kept here.
    for (BodyState* b : bodyOrder)
        if (b && b->body) b->velocityBefore = vec(b->body->getLinearVelocity());
    // With no substeps allowed, Bullet advances once by exactly dt: 0.02 moves the world 0.02
    // seconds, with no remainder carried over. The caller chooses the step length.
    world.stepSimulation(dt, 0, dt);
    pullPoses();
    reportPairs();
}

// Finds the collider behind a Bullet object. `index` is the child within a body's compound; it is
// ignored for a single shape, and one out of range, such as -1, gives the first child.
Collider* Backend::colliderAt(const btCollisionObject* o, int index) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == kColliderTag) return static_cast<ColliderState*>(o->getUserPointer())->collider;
    if (o->getUserIndex() != kBodyTag) return nullptr;
    auto* b = static_cast<BodyState*>(o->getUserPointer());
    if (b->direct) return b->direct->collider;
    if (!b->compound || b->compound->getNumChildShapes() == 0) return nullptr;
    if (index < 0 || index >= b->compound->getNumChildShapes()) index = 0;
    auto* s = static_cast<ColliderState*>(b->compound->getChildShape(index)->getUserPointer());
    return s ? s->collider : nullptr;
}

// Answers without a child index, so a body made from a compound gives null. Callers must take null
// as undecided, not as nothing there.
Collider* Backend::soleColliderOf(const btCollisionObject* o) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == kColliderTag) return static_cast<ColliderState*>(o->getUserPointer())->collider;
    if (o->getUserIndex() != kBodyTag) return nullptr;
    auto* b = static_cast<BodyState*>(o->getUserPointer());
    return b->direct ? b->direct->collider : nullptr;
}

void Backend::removeColliderState(const Collider& c) {
    ColliderState* s = stateOf(c);
    if (!s || s->removing) return;
    // Set before the pairs are ended, so a second removal of the same collider during that call
    // returns at the check above.
    s->removing = true;
    endPairsOf(s->serial);
    detachFromWorld(*s);
    if (s->solidOf) {
        dropFromCompound(*s->solidOf, *s);
        std::erase(s->solidOf->solids, s);
    }
    if (s->body) s->body->attached.erase(s);
    if (s->order < colliderOrder.size() && colliderOrder[s->order] == s) {
        // Blanked, not erased, so the stored order of the other colliders stays valid until the
        // next tidy.
        colliderOrder[s->order] = nullptr;
        ++colliderGaps;
    }
    const_cast<Collider&>(c).physicsState = nullptr;
    colliders.erase(&c);
}

void Backend::removeBodyState(const Rigidbody& rb) {
    BodyState* b = stateOf(rb);
    if (!b) return;
    if (b->body) {
        // Saved so that a body built later for the same Rigidbody starts with the motion it had.
        const_cast<Rigidbody&>(rb).storedVelocity = vec(b->body->getLinearVelocity());
        const_cast<Rigidbody&>(rb).storedAngularVelocity = vec(b->body->getAngularVelocity()) * math::kRad2Deg;
    }
    detachFromWorld(*b);
    // Covers triggers as well as solids. Each looks for another body at the next rebuild and
    // stands alone if it finds none.
    for (ColliderState* s : b->attached) {
        s->body = nullptr;
        s->solidOf = nullptr;
        s->childIndex = -1;
        s->needsBuild = true;
        s->needsResolve = true;
    }
    // The compound still points at the colliders' shapes; let it go before they change.
    b->body.reset();
    b->compound.reset();
    if (b->order < bodyOrder.size() && bodyOrder[b->order] == b) {
        bodyOrder[b->order] = nullptr;
        ++bodyGaps;
    }
    const_cast<Rigidbody&>(rb).physicsState = nullptr;
    bodies.erase(&rb);
    // Makes the next rebuild search for a body for every collider, not just those that were
    // attached here.
    attachmentsDirty = true;
}

}  // namespace physics_detail
