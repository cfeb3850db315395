// A small world for the enemies' tests: floors, walls and gaps made in code,
// enemies built like the templates (a mover or an agent on an object that
// queries ignore), a target to see, and frames of the real engine.
#pragma once

#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyControllerV2.h"
#include "game/enemies/FindPlayerTarget.h"
#include "game/enemies/SimpleEnemyAIBehavior.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/ScenePlay.h"

#include <functional>

class EnemyWorld {
public:
    EnemyWorld() : play("") {}

    Scene& scene() { return play.engine().activeScene(); }
    Engine& engine() { return play.engine(); }
    void frames(int n) { play.frames(n); }
    void seconds(float s) { play.seconds(s); }

    // A box with its top face at centre.y + size.y / 2.
    GameObject& box(const std::string& name, Vec3 centre, Vec3 size) {
        GameObject& g = scene().createObject(name);
        g.transform().setPosition(centre);
        g.addComponent<BoxCollider>().size = size;
        return g;
    }
    // Ground with its top at y = 0.
    GameObject& floor(Vec3 centre = {0, 0, 0}, Vec3 size = {200, 1, 200}) { return box("Floor", centre - Vec3(0, size.y / 2, 0), size); }

    // Something to look at: a cube whose origin is its middle, 1 above the given point.
    GameObject& target(Vec3 at) {
        GameObject& g = box("Target", at + Vec3(0, 1, 0), Vec3(1, 2, 1));
        g.setTag("Player");
        return g;
    }

    GameObject& point(const std::string& name, Vec3 at) {
        GameObject& g = scene().createObject(name);
        g.transform().setPosition(at);
        return g;
    }

    // A walker standing at `feet`: the mover's capsule is centred on the object's
    // origin, 1 above the feet, as in the enemy templates.
    SimpleEnemyAIBehavior& aiEnemy(Vec3 feet, const std::function<void(SimpleEnemyAIBehavior&)>& setUp = {}) {
        scene().beginConstruction();
        GameObject& g = scene().createObject("Enemy");
        g.setTag("Enemy");
        g.setLayer(layers::kIgnoreRaycast);
        g.transform().setPosition(feet + Vec3(0, 1.08f, 0));
        auto& mover = g.addComponent<CharacterMover>();
        mover.radius = 0.5f;
        mover.height = 2;
        auto& ai = g.addComponent<SimpleEnemyAIBehavior>();
        if (setUp) setUp(ai);
        scene().endConstruction();
        return ai;
    }

    Vec3 position(const Component& c) const { return c.transform().position(); }

    ScenePlay play;
};
