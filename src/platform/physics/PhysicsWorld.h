// The physics world of an engine: steps Bullet at the fixed physics step, keeps bodies
// and transforms in step, calls trigger and contact hooks, and answers ray, line and
// sweep queries. Reached as engine.services().get<PhysicsWorld>().
#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaycastHit.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class Collider;
class Rigidbody;
class Engine;
class GameObject;

// What a ray leaves out besides the layers outside its mask: triggers unless asked for
// (whatever queriesHitTriggers says), every collider of one object and the objects under
// it (a body's own), and when asked the colliders of bodies physics moves (characters).
struct RayFilter {
    bool hitTriggers = false;
    const GameObject* ignore = nullptr;
    bool skipMovingBodies = false;
};

namespace physics_detail {
struct Backend;
}

class PhysicsWorld : public EngineSystem {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;

    Vec3 gravity() const;
    void setGravity(const Vec3& g);
    // Whether queries see trigger colliders (one setting for every query).
    bool queriesHitTriggers = true;
    // Turns a MeshCollider's `mesh` name into triangles; set by the module that owns meshes.
    std::function<bool(const std::string& name, std::vector<Vec3>& vertices, std::vector<int>& triangles)> meshSource;

    // Queries see the world as of the last physics step (plus colliders made since).
    bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit = nullptr, float maxDistance = kUnlimited,
                 int layerMask = layers::kDefaultRaycast);
    bool raycast(const Vec3& origin, const Vec3& direction, const RayFilter& filter, RaycastHit* hit = nullptr,
                 float maxDistance = kUnlimited, int layerMask = layers::kDefaultRaycast);
    // The first collider between start and end.
    bool linecast(const Vec3& start, const Vec3& end, RaycastHit* hit = nullptr, int layerMask = layers::kDefaultRaycast);
    bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit = nullptr, float maxDistance = kUnlimited,
                    int layerMask = layers::kDefaultRaycast);
    // The same, meeting only the colliders `accept` takes (triggers included only if it
    // takes them, whatever queriesHitTriggers says): a camera looking past its own
    // character, say.
    bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit, float maxDistance, int layerMask,
                    const std::function<bool(const Collider&)>& accept);
    // A capsule between the centres of its two caps, swept along direction.
    bool capsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction, RaycastHit* hit = nullptr,
                     float maxDistance = kUnlimited, int layerMask = layers::kDefaultRaycast);
    // Colliders overlapping a ball.
    std::vector<Collider*> overlapSphere(const Vec3& center, float radius, int layerMask = layers::kAll);
    // Moves every body and collider to its transform now instead of at the next step.
    void syncTransforms();

    // Component side.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    Rigidbody* attachedBody(const Collider& c) const;
    size_t colliderCount() const;
    physics_detail::Backend& backend() { return *backend_; }

    void physicsStep(Engine& engine, float dt) override;
    void componentDestroyed(Component& c) override;
    void sceneUnloading(Scene& s) override;
    void frameEnd(Engine& engine) override;

private:
    Engine& engine_;
    std::unique_ptr<physics_detail::Backend> backend_;
};
