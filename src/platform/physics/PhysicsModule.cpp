// Registration of the physics components and installation of the world.
#include "platform/physics/PhysicsModule.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

// Makes the physics components known by name to a registry and sets up a single PhysicsWorld among
// the engine's services.
void registerPhysicsComponents(ComponentRegistry& r) {
    r.add<Rigidbody>("Rigidbody");
    r.add<BoxCollider>("BoxCollider");
    r.add<SphereCollider>("SphereCollider");
    r.add<CapsuleCollider>("CapsuleCollider");
    r.add<MeshCollider>("MeshCollider");
    r.add<CharacterMover>("CharacterMover");
}

PhysicsWorld& installPhysics(Engine& engine) {
    // A repeated call returns the existing world and skips registration too, so a
    // ComponentRegistry added after the first call must be passed to registerPhysicsComponents()
    // separately.
    if (auto* w = engine.services().find<PhysicsWorld>()) return *w;
    auto& world = engine.services().emplace<PhysicsWorld>(engine);
    if (auto* registry = engine.services().find<ComponentRegistry>()) registerPhysicsComponents(*registry);
    return world;
}
