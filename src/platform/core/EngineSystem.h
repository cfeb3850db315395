// A module's place in the frame: physics, tweens, animation, audio and rendering each
// add one system to the engine, which calls it at its phase of every frame.
#pragma once

class Engine;
class Scene;
class GameObject;
class Component;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // First thing in a frame: poll devices, feed input state.
    virtual void input(Engine&) {}
    // One fixed physics step of Time::kFixedStep, after the components' OnPhysicsStep.
    // Trigger and contact hooks are called from here, after the step.
    virtual void physicsStep(Engine&, float) {}
    // After the components' late hooks, in this order.
    virtual void tweens(Engine&) {}
    virtual void animation(Engine&) {}
    virtual void audio(Engine&) {}
    virtual void render(Engine&) {}
    // After the end-of-frame routines and destruction.
    virtual void frameEnd(Engine&) {}
    // A component or object is about to be destroyed (release what refers to it).
    virtual void componentDestroyed(Component&) {}
    // A scene is about to be unloaded.
    virtual void sceneUnloading(Scene&) {}
};
