// The mechanisms' cost: rendered frames of the Mechanisms ground against Level1 in the same
// run (offscreen, 1280 x 720, headless frame time), what the water surfaces' per-frame mesh
// rewrite costs, and what the sky's post-processing effect adds to a frame.
#include "game/mechanisms/WaterController.h"
#include "platform/render/RenderService.h"
#include "platform/render/SkySystem.h"
#include "playkit/ScenePlay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Takes its own copy because nth_element reorders the samples. For an even count it returns the
// upper of the two middle values: with 60 samples that is index 30, the 31st smallest. An empty
// list gives 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Median milliseconds of a rendered frame (waiting for the picture), after a warm-up.
double frameMs(ScenePlay& play, int frames, const std::function<void()>& before = {}) {
    auto& render = play.engine().services().get<RenderService>();
    // These ten frames go untimed, so a call with frames = 60 runs 70 in all.
    play.frames(10);
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        // Runs ahead of the clock's start, so work done by the callback itself stays out of the
        // sample. The default empty function tests false and is skipped.
        if (before) before();
        auto start = Clock::now();
        play.frames(1);
        (void)render.readScreen();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return median(ms);
}

void report(const char* what, ScenePlay& play, double ms) {
    // The counters are read here, after the caller's frameMs argument has been evaluated, so they
    // describe the state left by the measured frames and not an average over them.
    const FrameStats& s = play.engine().services().get<RenderService>().stats();
    std::printf("%-34s %7.2f ms  draws %3d  triangles %6d  visible %3d  post %d  rewrites %d\n", what, ms, s.drawCalls, s.triangles,
                s.visibleRenderers, s.postEffects, s.meshRewrites);
}

std::vector<Brambel::Core::Plataforms::WaterController*> waters(ScenePlay& play) {
    return play.engine().activeScene().findObjectsOfType<Brambel::Core::Plataforms::WaterController>();
}

}  // namespace

// Scene names on the command line: only their frames are measured.
int main(int argc, char** argv) {
    // Unbuffered, so each result shows as soon as it is printed, even if a later scene ends the
    // program early.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const DisplaySetup display{DisplaySetup::Kind::Offscreen, 1280, 720};
    const int frames = 60;
    std::vector<std::string> scenes{"Level1", "Mechanisms"};
    // Names given replace both default scenes instead of adding to them.
    if (argc > 1) scenes.assign(argv + 1, argv + argc);
    for (const std::string& name : scenes) {
        const char* scene = name.c_str();
        // Each scene gets its own play, destroyed at the end of the pass, so components switched
        // off below don't carry over to the next scene.
        ScenePlay play(scene, BR_ASSET_DIR, display);
        if (!play.loaded()) {
            std::printf("%s did not load\n", scene);
            return 1;
        }
        report(scene, play, frameMs(play, frames));
        if (argc > 1) {
            for (auto* w : waters(play)) {
                const Mesh* m = w->_meshFilter->sharedMesh();
                Bounds b = w->_renderer->worldBounds();
                std::printf("  %s: %zu vertices, world box %.2f %.2f %.2f .. %.2f %.2f %.2f\n", w->gameObject().path().c_str(),
                            m->vertexCount(), b.min().x, b.min().y, b.min().z, b.max().x, b.max().y, b.max().z);
            }
            // Must follow the first report: the effects stay off for the rest of this play, and
            // the second line is compared with the first.
            for (auto* fx : play.engine().activeScene().findObjectsOfType<SkyPostEffect>()) fx->setEnabled(false);
            report((name + ", effect off").c_str(), play, frameMs(play, frames));
        }
    }
    if (argc > 1) return 0;

    // The water surfaces of the ground: their work per frame, measured around their updates.
    {
        ScenePlay play("Mechanisms", BR_ASSET_DIR, display);
        if (!play.loaded()) std::printf("Mechanisms did not load the second time\n");
        play.frames(10);
        auto list = waters(play);
        std::printf("active scene %s, %zu roots\n", play.engine().scenes().activeSceneName().c_str(),
                    play.engine().activeScene().roots().size());
        std::vector<double> us;
        for (int i = 0; i < 200; ++i) {
            auto start = Clock::now();
            // Called directly, outside an engine frame, so the sample holds no drawing. One sample
            // spans the whole list: the median is for all surfaces together, not for one.
            for (auto* w : list) w->OnUpdate();
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        std::printf("%-34s %7.2f us for %zu surfaces (CPU side: arrays rewritten, mesh marked)\n", "water update", median(us), list.size());
        double with = frameMs(play, frames);
        // The frames with water have to be timed before this, as nothing enables the surfaces
        // again. The cost is the difference of two medians: 5.20 with and 4.90 without would print
        // 0.30, and noise can make a tiny cost negative.
        for (auto* w : list) w->setEnabled(false);
        double without = frameMs(play, frames);
        std::printf("%-34s %7.2f ms a frame (%.2f with, %.2f without)\n", "water, rendered frame", with - without, with, without);
    }

    // The sky's post-processing on Level1's camera, on and off.
    {
        ScenePlay play("Level1", BR_ASSET_DIR, display);
        play.frames(2);
        std::vector<SkyPostEffect*> effects = play.engine().activeScene().findObjectsOfType<SkyPostEffect>();
        // Same order as for the water: timed with the effects on first, then off, in one play so
        // that both medians come from the same scene.
        double on = frameMs(play, frames);
        for (auto* fx : effects) fx->setEnabled(false);
        double off = frameMs(play, frames);
        std::printf("%-34s %7.2f ms a frame (%.2f on, %.2f off, %zu cameras)\n", "sky post-processing", on - off, on, off, effects.size());
    }
    return 0;
}
