// The mechanism tests' level: the level-test fixture with one of each mechanism
// beside it (tests/fixtures/level/scenes/Mechanisms.scene.json), loaded
// headless.
#pragma once

#include "game/level/LevelWorld.h"
#include "game/mechanisms/Plataforma.h"
#include "platform/anim/Animator.h"
#include "platform/physics/SphereCollider.h"

using namespace Brambel::Core::Plataforms;

class MechanismWorld : public LevelWorld {
public:
    MechanismWorld() : LevelWorld("Mechanisms") {}

    Plataforma& plataforma(std::string_view name) { return *object("Mechanisms/" + std::string(name)).getComponent<Plataforma>(); }
    bool action(std::string_view name) { return object("Mechanisms/" + std::string(name)).getComponent<Animator>()->GetBool("Action"); }
    size_t soundObjects() {
        size_t n = 0;
        for (GameObject* r : play.engine().activeScene().roots()) n += r->name() == "SoundObject" && !r->destroyRequested();
        return n;
    }
    // A free ball of the given mass at `at`.
    GameObject& ball(Vec3 at, float mass = 1, bool gravity = true, const std::string& tag = "Untagged") {
        GameObject& b = play.engine().activeScene().createObject("Ball");
        // Built switched off, so the physics world meets it whole.
        b.setActive(false);
        b.setTag(tag);
        b.transform().setPosition(at);
        auto& body = b.addComponent<Rigidbody>();
        body.mass = mass;
        body.useGravity = gravity;
        b.addComponent<SphereCollider>().radius = 0.3f;
        b.setActive(true);
        return b;
    }
    GameObject& empty(const std::string& name, Vec3 at = Vec3(0)) {
        GameObject& o = play.engine().activeScene().createObject(name);
        o.transform().setPosition(at);
        return o;
    }
};
