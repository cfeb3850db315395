// A small physics world for the player's tests: floors and slopes made in code, a
// character like the templates' (capsule, body with frozen rotation, controller), a
// main camera, and the sound helper.
#pragma once

#include "game/player/FreeLookCam.h"
#include "game/player/GameHelpers.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "support/ScenePlay.h"

// Construct one per test or per case. The objects it hands out by reference belong to its scene
// and must not be used after the world is gone.
class PlayerWorld {
public:
    PlayerWorld() : play("", std::string(BR_TEST_FIXTURES) + "/player") {
        GameObject& cam = scene().createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        cam.transform().setPosition({0, 3, -6});
        camera = &cam;
        GameObject& helpers = scene().createObject("GameHelpers");
        auto& h = helpers.addComponent<GameHelpers>();
        // This template's name is also what soundObjects() looks for, so the two have to change
        // together.
        h.audioSource = TemplateRef{"SoundObject"};
    }

    Scene& scene() { return play.engine().activeScene(); }
    Engine& engine() { return play.engine(); }

    // A box whose top face is at `top` (before tilting), tilted about X by `degrees`.
    GameObject& floor(const std::string& name, Vec3 centre, Vec3 size, float degrees = 0) {
        GameObject& g = scene().createObject(name);
        // The position is the middle of the box and the tilt turns about it. A centre at y -0.5
        // with a height of 1 puts the level top face at 0.
        g.transform().setPosition(centre);
        g.transform().setEulerAngles({degrees, 0, 0});
        g.addComponent<BoxCollider>().size = size;
        return g;
    }

    SimpleCharacterControl& character(Vec3 at, ControlMode mode = ControlMode::Direct) {
        // The body, the animator and the controller's settings are all in place before
        // construction ends. New setup belongs inside this bracket too, so the controller does not
        // start with half of it.
        scene().beginConstruction();
        GameObject& g = scene().createObject("Player");
        g.setTag("Player");
        g.transform().setPosition(at);
        auto& body = g.addComponent<Rigidbody>();
        body.setFreezeRotation(true);
        auto& capsule = g.addComponent<CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.6f;
        // Half of the height of 1.6, which puts the capsule's lower end at the object's origin, so
        // `at` is where the feet are.
        capsule.center = {0, 0.8f, 0};
        auto& anim = g.addComponent<Animator>();
        anim.controller.path = "animators/Character.json";
        anim.controller.asset = engine().services().get<AssetDatabase>().load<AnimatorController>(anim.controller.path);
        auto& c = g.addComponent<SimpleCharacterControl>();
        c.m_moveSpeed = 5;
        c.m_jumpForce = 5;
        c.m_body = &body;
        c.m_animation = &anim;
        c.m_controlMode = mode;
        AssetRef<AudioClip> clip{"audio/two_seconds.wav",
                                 engine().services().get<AssetDatabase>().load<AudioClip>("audio/two_seconds.wav")};
        c.jumpClips = {clip, clip};
        scene().endConstruction();
        return c;
    }

    size_t soundObjects() {
        size_t n = 0;
        // Adds 1 for each match. Only root objects are looked at, and one already marked for
        // destruction no longer counts.
        for (GameObject* r : scene().roots()) n += r->name() == "SoundObject" && !r->destroyRequested();
        return n;
    }

    ScenePlay play;
    GameObject* camera = nullptr;
};
