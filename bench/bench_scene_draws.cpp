// What a rendered frame of each named scene sends: draw calls, triangles, shadow casters
// and visible renderers, with its wall time, the process's CPU time and the main
// thread's (what the driver's front end and vertex work cost in series) per frame
// (offscreen, 1280x720 unless told). Figures, not asserts.
//
//     bench_scene_draws [--shadows N] [--frames N] [--size W H] [--run] Scene...
//
// --run: the character runs forward and turns (W held, A now and then), so the camera
// and the sun's shadow box move as in play.
#include "platform/render/RenderService.h"
#include "playkit/ScenePlay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

double cpuSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    int shadows = -1, frames = 200, width = 1280, height = 720;
    bool run = false;
    std::vector<std::string> scenes;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--shadows") && i + 1 < argc) shadows = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--run")) run = true;
        else if (!std::strcmp(argv[i], "--size") && i + 2 < argc) {
            width = std::atoi(argv[++i]);
            height = std::atoi(argv[++i]);
        } else scenes.emplace_back(argv[i]);
    }
    if (scenes.empty()) scenes = {"RenderTest", "Level1", "Level21", "Level22"};
    const char* assets = std::getenv("BR_ASSETS");
    for (const auto& scene : scenes) {
        ScenePlay play(scene, assets ? assets : BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, width, height});
        if (!play.loaded()) {
            std::printf("%-12s did not load\n", scene.c_str());
            continue;
        }
        RenderService& render = play.engine().services().get<RenderService>();
        play.frames(1);
        // As the game's --shadows does: over the first-run options.
        if (shadows >= 0) render.quality().setShadows(shadows);
        play.seconds(1.0f);
        if (run) play.script("0 key down W\n0.8 key down A\n1.2 key up A\n2.0 key down A\n2.3 key up A\n");
        auto t0 = std::chrono::steady_clock::now();
        double c0 = cpuSeconds(), m0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        int redraws = 0;
        for (int i = 0; i < frames; ++i) {
            play.frames(1);
            redraws += render.stats().stillShadowsRedrawn ? 1 : 0;
        }
        double mainCpu = (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - m0) * 1000 / frames;
        double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / frames;
        double cpu = (cpuSeconds() - c0) * 1000 / frames;
        const FrameStats& s = render.stats();
        std::printf(
            "%-12s %6.2f ms wall %6.2f ms CPU %5.2f ms main thread; %4d draws, %7d triangles, %4d casters (%d moving, still map drawn %d "
            "times), %4d visible, %d shadow mode\n",
            scene.c_str(), wall, cpu, mainCpu, s.drawCalls, s.triangles, s.shadowCasters, s.movingShadowCasters, redraws,
            s.visibleRenderers, static_cast<int>(render.quality().shadows()));
    }
    return 0;
}
