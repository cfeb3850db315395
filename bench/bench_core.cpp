// The runtime's costs: loading a scene of 1,000 objects, one component hook call with
// 1,000 components live, and drawing 1,000 objects between physics steps.
#include "platform/assets/AssetModule.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    float speed = 90;
    void OnUpdate() override { angle += speed * 0.016f; }
    static void Describe(TypeBuilder<Spinner>& t) { t.field("angle", &Spinner::angle).field("speed", &Spinner::speed); }
};

// A scene of `count` objects, ten children under each of count/10 parents.
std::filesystem::path writeScene(int count) {
    auto dir = std::filesystem::temp_directory_path() / "br-bench-assets";
    std::filesystem::create_directories(dir / "scenes");
    Json objects = Json::array();
    for (int p = 0; p < count / 10; ++p) {
        Json parent = {{"name", "Group " + std::to_string(p)}, {"position", {p, 0, 0}}};
        Json kids = Json::array();
        for (int c = 0; c < 9; ++c)
            kids.push_back({{"name", "Item " + std::to_string(c)},
                            {"position", {0, c, 0}},
                            {"components", Json::array({{{"type", "Spinner"}, {"speed", c * 10.0}}})}});
        parent["children"] = kids;
        objects.push_back(parent);
    }
    std::ofstream(dir / "scenes" / "Thousand.scene.json") << Json{{"objects", objects}}.dump();
    return dir;
}

void LoadSceneOf1000Objects(benchmark::State& state) {
    auto dir = writeScene(1000);
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    installAssets(engine, dir).add<Spinner>("Spinner");
    for (auto _ : state) {
        engine.scenes().loadSceneNow("Thousand");
        benchmark::DoNotOptimize(engine.activeScene().objectCount());
    }
    state.counters["objects"] = static_cast<double>(engine.activeScene().objectCount());
}
BENCHMARK(LoadSceneOf1000Objects)->Unit(benchmark::kMillisecond);

void HookCallWith1000Components(benchmark::State& state) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    for (int i = 0; i < 1000; ++i) engine.activeScene().createObject("S").addComponent<Spinner>();
    engine.time().setTimeScale(0);  // frames without physics steps: update and late update only
    engine.runFrame(1.0f / 60.0f);
    for (auto _ : state) engine.runFrame(1.0f / 60.0f);
    // Two hook passes (update, late update) over 1,000 components per frame.
    state.counters["ns_per_hook"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(HookCallWith1000Components)->Unit(benchmark::kMicrosecond);

// A physics step that moves 100 bodies, each with 9 children, and the drawn matrices of
// all 1,000 objects afterwards, as the renderer asks for them every frame.
class StepMover : public Component {
public:
    void OnPhysicsStep() override { transform().translate({0.01f, 0, 0}); }
};

void DrawnMatricesOf1000ObjectsAfterAStep(benchmark::State& state) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    std::vector<Transform*> all;
    for (int p = 0; p < 100; ++p) {
        GameObject& parent = engine.activeScene().createObject("Body");
        parent.addComponent<StepMover>();
        all.push_back(&parent.transform());
        for (int c = 0; c < 9; ++c) all.push_back(&engine.activeScene().createObject("Part", &parent.transform()).transform());
    }
    engine.runFrame(0.02f);
    for (auto _ : state) {
        engine.runFrame(1.0f / 144);
        for (Transform* t : all) benchmark::DoNotOptimize(t->drawnMatrix());
    }
}
BENCHMARK(DrawnMatricesOf1000ObjectsAfterAStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
