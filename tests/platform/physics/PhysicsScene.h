// A headless engine with physics for the tests, builders for the usual small scenes and
// a probe component that counts the trigger and contact hooks it hears.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <map>
#include <string>
#include <vector>

// Gives physics tests a ready engine, short builders for objects with colliders and bodies, and a
// listener that records what it hears. PhysicsScene installs physics and builds into the scene
// that is active at that moment; steps then drives the engine. A HookProbe added to an object
// tallies events by name, and tests compare the tallies after stepping.
class HookProbe : public Component {
public:
    std::map<std::string, int> counts;
    std::vector<ContactPoint> lastContacts;
    std::string lastOther;

    int count(const std::string& what) const {
        // Looks the name up without inserting it, so an event that was never heard reads as 0 and
        // the method can stay const.
        auto it = counts.find(what);
        return it == counts.end() ? 0 : it->second;
    }
    void OnTriggerEnter(Collider& c) override { note("TriggerEnter", c); }
    void OnTriggerStay(Collider& c) override { note("TriggerStay", c); }
    void OnTriggerExit(Collider& c) override { note("TriggerExit", c); }
    void OnContactEnter(const Collision& c) override { contact("ContactEnter", c); }
    void OnContactStay(const Collision& c) override { contact("ContactStay", c); }
    void OnContactExit(const Collision& c) override { contact("ContactExit", c); }

private:
    void note(const std::string& what, Collider& c) {
        ++counts[what];
        lastOther = c.gameObject().name();
    }
    void contact(const std::string& what, const Collision& c) {
        note(what, *c.collider);
        // An event without contact points still counts and updates lastOther, but the points from
        // the last event that had some are kept.
        if (!c.contacts.empty()) lastContacts = c.contacts;
    }
};

struct PhysicsScene {
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    // Members are initialised in the order declared: the engine must exist before physics is
    // installed in it, and both must precede the scene reference. That reference stays with the
    // first scene even if the engine later switches to another.
    PhysicsWorld& world = installPhysics(engine);
    Scene& scene = engine.activeScene();

    GameObject& object(const std::string& name, const Vec3& pos, const Vec3& euler = Vec3(0), Transform* parent = nullptr) {
        GameObject& g = scene.createObject(name, parent);
        // With a parent, pos and euler are local to it; without one they are in world space.
        if (parent) {
            g.transform().setLocalPosition(pos);
            g.transform().setLocalEulerAngles(euler);
        } else {
            g.transform().setPosition(pos);
            g.transform().setEulerAngles(euler);
        }
        return g;
    }
    GameObject& box(const std::string& name, const Vec3& pos, const Vec3& size, const Vec3& euler = Vec3(0), bool trigger = false) {
        GameObject& g = object(name, pos, euler);
        auto& c = g.addComponent<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return g;
    }
    Rigidbody& sphereBody(const std::string& name, const Vec3& pos, float radius = 0.5f, float mass = 1) {
        GameObject& g = object(name, pos);
        g.addComponent<SphereCollider>().radius = radius;
        auto& rb = g.addComponent<Rigidbody>();
        rb.mass = mass;
        return rb;
    }
    void steps(int n) {
        // Each frame is given exactly one fixed step of time, so n counts physics steps.
        for (int i = 0; i < n; ++i) engine.runFrame(Time::kFixedStep);
    }
};
