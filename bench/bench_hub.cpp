// The hub against Level1, in one run: how long each scene takes to load, and how long a
// rendered frame takes at 1280x720 (offscreen). The hub is measured with a new game
// (portal 1 open, the intro playing) and with every portal open; figures, not asserts.
#include "game/data/RecordFiles.h"
#include "platform/render/RenderService.h"
#include "platform/storage/PreferenceStore.h"
#include "playkit/ScenePlay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

struct FrameFigures {
    double mean = 0, p95 = 0;
};

FrameFigures frameTimes(ScenePlay& play, int frames) {
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        auto t0 = Clock::now();
        play.frames(1);
        ms.push_back(msSince(t0));
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double m : ms) sum += m;
    return {sum / ms.size(), ms[static_cast<size_t>(ms.size() * 0.95)]};
}

void measure(ScenePlay& play, const char* scene, const char* what, int frames) {
    auto t0 = Clock::now();
    play.engine().scenes().loadSceneNow(scene);
    double load = msSince(t0);
    play.frames(1);  // the first frame makes the character and opens the portals
    double ready = msSince(t0);
    play.seconds(0.5f);  // first frames: starts, the character, the first shadows
    FrameFigures f = frameTimes(play, frames);
    auto& stats = play.engine().services().get<RenderService>().stats();
    std::printf(
        "%-28s load %5.1f ms, with its first frame %5.1f ms; frame %5.1f ms mean, %5.1f ms p95 (%d frames); "
        "%d draw calls, %d renderers visible\n",
        what, load, ready, f.mean, f.p95, frames, static_cast<int>(stats.drawCalls), static_cast<int>(stats.visibleRenderers));
}

}  // namespace

int main(int argc, char**) {
    // With any argument: headless, no rendering, to tell the game's share from the drawing.
    // BR_ASSETS names another asset folder, to compare a changed scene.
    const char* assets = std::getenv("BR_ASSETS");
    ScenePlay play("", assets ? assets : BR_ASSET_DIR, argc > 1 ? DisplaySetup{} : DisplaySetup{DisplaySetup::Kind::Offscreen, 1280, 720});
    const int frames = 300;
    // First loads read and parse the files; the second round is what a player meets on
    // every later visit.
    for (int round = 1; round <= 2; ++round) {
        std::printf("round %d\n", round);
        // A new game as the menu makes it.
        writeGameDataWithBackup(play.dataDir().string() + "/save.dat", GameData(1, 1, false));
        play.engine().services().get<PreferenceStore>().setInt("starter", 1);
        measure(play, "Hub", "Hub, new game (intro)", frames);
        measure(play, "Level1", "Level1", frames);
        GameData all(22, 22, true);
        writeGameDataWithBackup(play.dataDir().string() + "/save.dat", all);
        measure(play, "Hub", "Hub, all 22 portals open", frames);
        play.engine().services().get<PreferenceStore>().deleteAll();
        std::filesystem::remove(play.dataDir() / "save.dat");
        std::filesystem::remove(play.dataDir() / "save.dat.bak");
    }
    return 0;
}
