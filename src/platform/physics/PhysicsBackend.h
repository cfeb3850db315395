// Bullet-side state of the physics world. Only the physics module's own .cpp files
// include this; game code sees PhysicsWorld, Rigidbody and the colliders.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Engine;
class Scene;

namespace physics_detail {

// Broadphase groups. Masks pair them so that only pairs that can matter are tested:
// static scenery never meets static scenery, triggers need a body on one side.
enum Group : int {
    kStaticSolid = 1,
    kStaticTrigger = 2,
    kDynamic = 4,
    kKinematic = 8,  // kinematic bodies and character movers
    kBodyTrigger = 16,
};
int maskOf(int group);

inline btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat quat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform bt(const Vec3& p, const Quat& q) { return btTransform(bt(q), bt(p)); }

struct BodyState;

// A shape and the mesh data it points into.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btVector3> meshVertices;
    std::vector<int> meshIndices;
};
// Builds the collider's shape at `scale`; null shape (and a reason) when it cannot be built.
BuiltShape buildShape(const ColliderShape& s, const Vec3& scale, bool forDynamicBody, std::string& problem);

struct ShapeKey {
    ColliderShape::Kind kind;
    Vec3 size;
    float radius, height;
    int direction;
    uint64_t meshVersion;
    Vec3 scale;
    Vec3 center;
    bool trigger;
    bool operator==(const ShapeKey&) const = default;
};

struct ColliderState {
    Collider* collider = nullptr;
    uint64_t serial = 0;
    size_t order = 0;  // its slot in Backend::colliderOrder
    BuiltShape built;
    // Standalone object: static scenery, trigger volumes and movers.
    std::unique_ptr<btCollisionObject> object;
    int group = 0;
    // Nearest body up the tree; solidOf is set when the shape is part of that body.
    BodyState* body = nullptr;
    BodyState* solidOf = nullptr;
    int childIndex = -1;
    bool isMover = false;
    bool needsResolve = true;
    bool needsBuild = true;
    bool removing = false;
    bool failedBuild = false;
    ShapeKey key{};
    std::vector<const Transform*> chain;
    Vec3 pos{0};
    Quat rot{1, 0, 0, 0};
    btTransform local;  // relative to the body, for compound children
    bool inWorld = false;
};

struct BodySettings {
    float mass;
    float drag, angularDrag;
    bool useGravity, isKinematic;
    bool fp[3], fr[3];
    bool operator==(const BodySettings&) const = default;
};

struct BodyState {
    Rigidbody* rb = nullptr;
    uint64_t serial = 0;
    size_t order = 0;  // its slot in Backend::bodyOrder
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderState*> solids;
    // Every collider whose nearest body this is (solids, triggers and movers below it),
    // so removing the body visits those and not every collider.
    std::unordered_set<ColliderState*> attached;
    // Set when the body's shape is that one collider's own shape (no compound).
    ColliderState* direct = nullptr;
    BodySettings settings{};
    // Before the last step: contacts report how fast things met, not how they parted.
    Vec3 velocityBefore{0};
    bool needsBuild = true;
    bool inWorld = false;
    int group = 0;
    Vec3 pos{0};
    Quat rot{1, 0, 0, 0};
};

// One touching or overlapping pair, seen from `a`.
struct PairState {
    Ref<Collider> a, b;
    uint64_t serialA = 0, serialB = 0;
    bool trigger = false;
    std::vector<ContactPoint> points;  // normals from b towards a
    Vec3 relativeVelocity{0};          // of b relative to a
};
using PairKey = std::pair<uint64_t, uint64_t>;

struct Backend {
    explicit Backend(Engine& engine);
    // Bullet's contact and algorithm pools hold 4096 each unless told (3.6 MB set aside);
    // a level touches a few hundred, and a full pool takes more from the heap.
    static btDefaultCollisionConstructionInfo poolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }
    ~Backend();

    Engine& engine;
    btDefaultCollisionConfiguration config{poolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    uint64_t nextSerial = 1;
    std::unordered_map<const Collider*, std::unique_ptr<ColliderState>> colliders;
    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyState>> bodies;
    // Colliders in registration order, for a repeatable sync and hook order. A removed
    // collider leaves an empty slot (removing thousands at a scene unload costs no
    // search each); tidyColliderOrder() closes the gaps in both orders.
    std::vector<ColliderState*> colliderOrder;
    size_t colliderGaps = 0;
    void addToColliderOrder(ColliderState& s);
    void tidyColliderOrder();
    // Bodies in registration order, with gaps like colliderOrder's.
    std::vector<BodyState*> bodyOrder;
    size_t bodyGaps = 0;
    std::map<PairKey, PairState> pairs;
    bool attachmentsDirty = true;
    const Scene* unloading = nullptr;

    ColliderState* stateOf(const Collider& c) const;
    BodyState* stateOf(const Rigidbody& rb) const;

    // Structure: attachments, shapes, bodies. Cheap when nothing changed.
    void rebuild();
    // Poses: transforms moved by code into the world.
    void pushPoses();
    // Dynamic bodies' poses back into their transforms.
    void pullPoses();
    void step(float dt);
    // Contact and trigger bookkeeping after a step, then the hooks.
    void reportPairs();
    // Ends every pair of a collider that is leaving (exit hooks).
    void endPairsOf(uint64_t serial);

    void removeColliderState(const Collider& c);
    void removeBodyState(const Rigidbody& rb);
    void detachFromWorld(ColliderState& s);
    void detachFromWorld(BodyState& b);
    void refreshCollider(ColliderState& s, bool resolve);
    bool chainChanged(const ColliderState& s) const;
    BodyState* findBody(ColliderState& s);
    void dropFromCompound(BodyState& b, ColliderState& s);
    int standaloneGroup(const ColliderState& s, bool trigger) const;
    void deliver(const PairState& p, int kind);
    void deliverSide(Collider& self, Collider& other, const PairState& p, bool selfIsA, int kind);
    void buildCollider(ColliderState& s);
    void buildBody(BodyState& b);
    void applySettings(BodyState& b);
    ShapeKey keyOf(const ColliderState& s) const;

    // The first collider a convex shape meets between two poses, skipping `ignore`'s object.
    Collider* sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, const Collider* ignore, int layerMask,
                    bool hitTriggers, float& fraction, Vec3& normal) const;
    // The collider behind a hit on object `o` (child `index` for bodies).
    Collider* colliderAt(const btCollisionObject* o, int index) const;
    // The one collider an object stands for (scenery, a trigger, a mover, a body of one
    // shape); null for a body of several, whose children are told apart per hit.
    Collider* soleColliderOf(const btCollisionObject* o) const;
    bool hasBody(const ColliderState& s) const { return s.body != nullptr || s.isMover; }
};

BodySettings settingsOf(const Rigidbody& rb);
// World pose of a collider's shape centre.
void worldPose(const Collider& c, Vec3& pos, Quat& rot);

}  // namespace physics_detail
