// The enemies' figures: one frame's AI for 50 enemies of mixed kinds (the per-frame work
// of their components and navigation agents, physics and rendering left out), whole
// frames with and without them, and the navigation-mesh bake of each level scene.
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyControllerV2.h"
#include "game/enemies/SimpleEnemyAIBehavior.h"
#include "platform/assets/TemplateRef.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"
#include "playkit/ScenePlay.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

// A 120 m field with the player in the middle and, when asked, 50 enemies from the real
// templates around it: 10 wanderers, 8 each of hunters, flyers, hoverers, guards, shovers.
struct Field {
    ScenePlay play{""};
    GameObject* player = nullptr;
    std::vector<SimpleEnemyAIBehavior*> ai;
    std::vector<EnemyController*> shovers;
    std::vector<EnemyControllerV2*> guards;
    std::vector<NavMeshAgent*> agents;

    explicit Field(bool enemies) {
        Scene& scene = play.engine().activeScene();
        GameObject& floor = scene.createObject("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<BoxCollider>().size = {120, 1, 120};
        player = instantiate(TemplateRef{"Character0"}, Vec3(0, 0.02f, 0), math::identity());
        if (!enemies) return;
        struct Kind {
            const char* name;
            int count;
            float lift;
        };
        const Kind kinds[] = {{"EnemyWanderer", 10, 0.88f}, {"EnemyHunter", 8, 0.98f}, {"EnemyFlyer", 8, 2.5f},
                              {"EnemyHoverer", 8, 1.2f},    {"EnemyGuard", 8, 0},      {"EnemyShover", 8, 0}};
        int n = 0;
        for (const Kind& k : kinds)
            for (int i = 0; i < k.count; ++i, ++n) {
                float a = n * 2.399963f;  // golden angle: an even spread
                float r = 3 + 0.5f * n;
                Vec3 at(std::sin(a) * r, k.lift, std::cos(a) * r);
                GameObject* e = instantiate(TemplateRef{k.name}, at, math::identity());
                if (auto* c = e->getComponent<SimpleEnemyAIBehavior>()) {
                    c->target = player;
                    if (c->useWaypoints) {
                        GameObject& w = scene.createObject("Waypoint");
                        w.transform().setPosition(at * 0.5f + Vec3(0, k.lift, 0));
                        c->waypoints = {e, &w};
                    }
                    ai.push_back(c);
                }
                if (auto* c = e->getComponent<EnemyController>()) {
                    c->Player = player;
                    shovers.push_back(c);
                }
                if (auto* c = e->getComponent<EnemyControllerV2>()) {
                    c->target = player;
                    guards.push_back(c);
                }
                if (auto* c = e->getComponent<NavMeshAgent>()) agents.push_back(c);
            }
    }
};

void BM_EnemyAIFrame(benchmark::State& state) {
    Field f(true);
    f.play.seconds(1);  // woken, baked, moving
    // From here on the engine leaves these to the benchmark, which runs them once a frame.
    for (auto* c : f.ai) c->on = false;
    for (auto* c : f.shovers) c->setEnabled(false);
    for (auto* c : f.guards) c->setEnabled(false);
    for (auto* c : f.agents) c->setEnabled(false);
    using Clock = std::chrono::steady_clock;
    double aiSeconds = 0, controllerSeconds = 0, agentSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (auto* c : f.ai) {
            c->on = true;
            c->OnUpdate();
            c->on = false;
        }
        auto t1 = Clock::now();
        for (auto* c : f.shovers) c->OnUpdate();
        for (auto* c : f.guards) c->OnUpdate();
        auto t2 = Clock::now();
        for (auto* c : f.agents) c->OnUpdate();
        auto t3 = Clock::now();
        aiSeconds += std::chrono::duration<double>(t1 - t0).count();
        controllerSeconds += std::chrono::duration<double>(t2 - t1).count();
        agentSeconds += std::chrono::duration<double>(t3 - t2).count();
        state.PauseTiming();
        f.play.frames(1);
        state.ResumeTiming();
    }
    state.counters["enemies"] = static_cast<double>(f.ai.size() + f.shovers.size() + f.guards.size());
    // Microseconds a frame for each part: the 34 self-driven enemies, the 16 controllers, their agents.
    double frames = static_cast<double>(state.iterations());
    state.counters["ai_us"] = aiSeconds / frames * 1e6;
    state.counters["controllers_us"] = controllerSeconds / frames * 1e6;
    state.counters["agents_us"] = agentSeconds / frames * 1e6;
}
BENCHMARK(BM_EnemyAIFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_WholeFrame(benchmark::State& state) {
    Field f(state.range(0) != 0);
    f.play.seconds(1);
    for (auto _ : state) f.play.frames(1);
}
BENCHMARK(BM_WholeFrame)->ArgName("enemies")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(600);

// One step of a walking enemy's mover on open ground (forward and pulled down, as the
// steering does), and the two queries of its frame: what most of an AI enemy's frame is.
void BM_WalkerQueries(benchmark::State& state) {
    Field f(false);
    GameObject* e = instantiate(TemplateRef{"EnemyWanderer"}, Vec3(0, 0.9f, 20), math::identity());
    e->getComponent<SimpleEnemyAIBehavior>()->on = false;
    f.play.seconds(0.5f);
    auto* mover = e->getComponent<CharacterMover>();
    auto& physics = f.play.engine().services().get<PhysicsWorld>();
    int which = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Vec3 at = e->transform().position();
        if (which == 0) mover->Move(Vec3(0.02f, -20.0f / 60, 0));
        if (which == 1) benchmark::DoNotOptimize(physics.raycast(at, Vec3(0, -1, 0)));
        if (which == 2) benchmark::DoNotOptimize(physics.linecast(at, Vec3(0, 0, 0)));
        if (which == 0 && at.x > 10) e->transform().setPosition(Vec3(0, at.y, 20));
    }
    state.SetLabel(which == 0 ? "mover step" : which == 1 ? "ground probe" : "sight line");
}
BENCHMARK(BM_WalkerQueries)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The bake of a shipped scene, as it runs on the scene's first frame.
void BM_NavBake(benchmark::State& state, std::string scene) {
    ScenePlay play(scene);
    auto& nav = play.engine().services().get<Navigation>();
    for (auto _ : state) {
        nav.bake();
        benchmark::DoNotOptimize(nav.polygonCount());
    }
    state.counters["polygons"] = static_cast<double>(nav.polygonCount());
}

}  // namespace

int main(int argc, char** argv) {
    for (auto& entry : std::filesystem::directory_iterator(std::string(BR_ASSET_DIR) + "/scenes")) {
        std::string file = entry.path().filename().string();
        const std::string suffix = ".scene.json";
        if (!file.ends_with(suffix)) continue;
        std::string name = file.substr(0, file.size() - suffix.size());
        if (name.starts_with("Level") || name == "Enemies")
            benchmark::RegisterBenchmark(("BM_NavBake/" + name).c_str(), BM_NavBake, name)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
