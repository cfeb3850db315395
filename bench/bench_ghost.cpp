// The ghost's figures on a real run of Level1 along its route: bytes per second of
// the recording, the recording's cost per physics step, and the replay's cost per
// frame (posing the ghost; and the whole headless frame with the ghost shown and
// hidden, and with a drawn 960x540 offscreen frame).
#include "game/ghost/GhostFile.h"
#include "game/ghost/GhostRecorder.h"
#include "game/ghost/GhostReplay.h"
#include "game/ghost/LevelGhosts.h"
#include "game/level/LevelController.h"
#include "game/level/MenuGameManager.h"
#include "playkit/RouteFollower.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Level1 {
    ScenePlay play;
    RouteFollower route;
    explicit Level1(bool drawn)
        : play("Level1", BR_ASSET_DIR, drawn ? DisplaySetup{DisplaySetup::Kind::Offscreen, 960, 540} : DisplaySetup{},
               [](CommandLine& o) {
                   o.ads = "nofill";
                   o.adsLatency = 0.0f;
               }),
          route(play, [this] { return play.engine().findWithTag("Player"); }) {
        play.seconds(0.5f);
        auto waypoints = loadRoute(std::string(BR_ASSET_DIR) + "/scenes/Level1.route.json");
        route.follow(waypoints, 60, [this] { return level().isFinish; });
        samples = LevelGhosts::find(play.engine())->recorder().samples();
        play.engine().find("Game UI/Canvas")->getComponent<MenuGameManager>()->RestartLevel();
        play.frames(2);
    }
    LevelController& level() { return *play.engine().find("Game/LevelController")->getComponent<LevelController>(); }
    LevelGhosts& ghosts() { return *LevelGhosts::find(play.engine()); }
    std::vector<GhostSample> samples;
};

Level1& world(bool drawn = false) {
    static std::unique_ptr<Level1> plain, pictures;
    auto& w = drawn ? pictures : plain;
    if (!w) w = std::make_unique<Level1>(drawn);
    return *w;
}

void RecordingSize(benchmark::State& state) {
    Level1& w = world();
    GhostRun run;
    run.level = 1;
    run.samples = w.samples;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = ghost::writeGhost(run).size();
        benchmark::DoNotOptimize(bytes);
    }
    double seconds = static_cast<double>(w.samples.size()) * 0.02;
    state.counters["steps"] = static_cast<double>(w.samples.size());
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.counters["bytes_per_s"] = static_cast<double>(bytes) / seconds;
    state.counters["kB_per_3min"] = static_cast<double>(bytes) / seconds * 180 / 1024;
}
BENCHMARK(RecordingSize)->Unit(benchmark::kMicrosecond);

// One step of recording: the character's pose and animation, quantized and kept.
void RecordOneStep(benchmark::State& state) {
    Level1& w = world();
    GameObject& player = *w.play.engine().findWithTag("Player");
    std::vector<GhostSample> kept;
    kept.reserve(1 << 16);
    for (auto _ : state) {
        if (kept.size() == kept.capacity()) kept.clear();
        kept.push_back(GhostRecorder::sampleOf(player));
    }
    benchmark::DoNotOptimize(kept.data());
}
BENCHMARK(RecordOneStep)->Unit(benchmark::kNanosecond);

// Posing the ghost for one step (about one per frame at 60 Hz).
void ReplayOneStep(benchmark::State& state) {
    GhostReplay& replay = *world().ghosts().replay();
    for (auto _ : state) replay.OnPhysicsStep();
}
BENCHMARK(ReplayOneStep)->Unit(benchmark::kNanosecond);

// A whole frame of the level (player standing, ghost running) with the ghost shown
// (arg 1) and hidden (arg 0); arg 1 of the drawn one includes drawing it.
void LevelFrame(benchmark::State& state, bool drawn) {
    Level1& w = world(drawn);
    w.ghosts().setShown(state.range(0) != 0);
    for (auto _ : state) w.play.frames(1);
}
BENCHMARK_CAPTURE(LevelFrame, headless, false)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LevelFrame, drawn, true)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
