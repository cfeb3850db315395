// The physics module's entry points: component types for scene files, and the world
// service with its place in the frame.
#pragma once

class ComponentRegistry;
class Engine;
class PhysicsWorld;

// Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterMover.
void registerPhysicsComponents(ComponentRegistry& registry);
// Adds the PhysicsWorld service (and its system); safe headless. Returns it.
PhysicsWorld& installPhysics(Engine& engine);
