// The renderer's cost: one frame of the reference scene (RenderTest) offscreen at 1280 x 720,
// quality 2 with soft shadows, and its draw calls; also at a tiny size, to show how much is
// per-draw overhead rather than pixels, and with MSAA or the shadow map varied.
#include "platform/assets/AssetModule.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderService.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Args: width, height, quality level, shadow resolution (0..3), shadow mode (0..2).
void BM_RenderTestFrame(benchmark::State& state) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    registerRenderComponents(installAssets(engine, BR_ASSET_DIR));
    RenderService& render =
        installRender(engine, RenderTarget::offscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    if (!render.hasGpu()) {
        state.SkipWithError("no offscreen OpenGL ES 3");
        return;
    }
    render.quality().setQualityLevel(static_cast<int>(state.range(2)));
    render.quality().setShadowResolution(static_cast<int>(state.range(3)));
    render.quality().setShadows(static_cast<int>(state.range(4)));
    if (!engine.scenes().loadSceneNow("RenderTest")) {
        state.SkipWithError("RenderTest did not load");
        return;
    }
    // Warm up: uploads, shader compiles and the first allocations.
    for (int i = 0; i < 5; ++i) engine.runFrame(1 / 60.f);
    std::vector<double> frameMs;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine.runFrame(1 / 60.f);
        // Wait for the picture so the time is the frame's, not just the command queue's.
        benchmark::DoNotOptimize(render.readScreen().rgba.data());
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(frameMs.begin(), frameMs.begin() + static_cast<long>(frameMs.size() / 2), frameMs.end());
    if (!frameMs.empty()) state.counters["medianMs"] = frameMs[frameMs.size() / 2];
    state.counters["drawCalls"] = render.stats().drawCalls;
    state.counters["visible"] = render.stats().visibleRenderers;
    state.counters["shadowCasters"] = render.stats().shadowCasters;
    state.counters["triangles"] = render.stats().triangles;
}

BENCHMARK(BM_RenderTestFrame)
    ->ArgNames({"w", "h", "quality", "shadowRes", "shadows"})
    ->Args({1280, 720, 2, 2, 2})  // the reference figure
    ->Args({160, 90, 2, 2, 2})    // pixels hardly matter: per-draw cost
    ->Args({1280, 720, 1, 2, 2})  // quality 1: no MSAA
    ->Args({1280, 720, 2, 0, 2})  // smallest shadow map
    ->Args({1280, 720, 2, 2, 0})  // no shadows
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
