// Cost of a physics step with many bodies on much scenery, and of baking a level's
// navigation mesh. Figures only; nothing is asserted.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavModule.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds seeded headless worlds and times one operation in each: a physics step over settled
// bodies, or a navigation bake over static boxes. Both benchmarks install their modules, lay a
// floor and scatter scenery through the shared helper before entering the timed loop, so set-up
// stays out of the figures. The fixed seed keeps the random layout repeatable between runs.
Engine::Options quiet() { return Engine::Options{.headless = true, .seed = 7, .echoLog = false}; }

// `n` boxes spread over a square of `side` metres, of random sizes and heights.
void scatterScenery(Engine& engine, int n, float side) {
    // Scenery and bodies draw from this one generator, so changing the number or order of draws
    // here also moves the bodies created afterwards.
    Random& r = engine.random();
    for (int i = 0; i < n; ++i) {
        GameObject& g = engine.activeScene().createObject("Scenery");
        g.transform().setPosition(Vec3(r.range(-side / 2, side / 2), r.range(-0.5f, 1.0f), r.range(-side / 2, side / 2)));
        g.transform().setEulerAngles(Vec3(0, r.range(0.0f, 90.0f), 0));
        g.addComponent<BoxCollider>().size = Vec3(r.range(1.0f, 4.0f), r.range(0.5f, 2.0f), r.range(1.0f, 4.0f));
    }
}

void BM_PhysicsStep_200Bodies_1000Statics(benchmark::State& state) {
    Engine engine(quiet());
    PhysicsWorld& world = installPhysics(engine);
    GameObject& floor = engine.activeScene().createObject("Floor");
    floor.transform().setPosition(Vec3(0, -1, 0));
    floor.addComponent<BoxCollider>().size = Vec3(60, 1, 60);
    // With the floor this makes the 1000 statics of the name; centres stay within 25 m of the
    // origin on each axis, inside the floor's 30 m half-width.
    scatterScenery(engine, 999, 50);
    Random& r = engine.random();
    for (int i = 0; i < 200; ++i) {
        GameObject& g = engine.activeScene().createObject("Body");
        g.transform().setPosition(Vec3(r.range(-20.0f, 20.0f), r.range(3.0f, 10.0f), r.range(-20.0f, 20.0f)));
        // Odd indices become spheres and even ones boxes, 100 of each.
        if (i % 2) g.addComponent<SphereCollider>().radius = 0.4f;
        else g.addComponent<BoxCollider>().size = Vec3(0.7f);
        g.addComponent<Rigidbody>();
    }
    // Let the bodies land first: resting contact is the usual case in a level.
    for (int i = 0; i < 150; ++i) world.physicsStep(engine, Time::kFixedStep);
    // The world is not reset between iterations: each step continues from the state the last one
    // left.
    for (auto _ : state) world.physicsStep(engine, Time::kFixedStep);
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
}
BENCHMARK(BM_PhysicsStep_200Bodies_1000Statics)->Unit(benchmark::kMicrosecond);

void BM_NavBake_100m_300Statics(benchmark::State& state) {
    Engine engine(quiet());
    installPhysics(engine);
    Navigation& nav = installNavigation(engine);
    GameObject& floor = engine.activeScene().createObject("Floor");
    floor.transform().setPosition(Vec3(0, -0.5f, 0));
    floor.addComponent<BoxCollider>().size = Vec3(100, 1, 100);
    // The floor is the 300th static.
    scatterScenery(engine, 299, 95);
    for (auto _ : state) benchmark::DoNotOptimize(nav.bake());
    state.counters["polygons"] = static_cast<double>(nav.polygonCount());
}
BENCHMARK(BM_NavBake_100m_300Statics)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
