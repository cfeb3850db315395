// button-rush-jump-windows: how exact a level asks a person to be. It plays a level by
// its route as a person would (setting off `--reaction` seconds after each wait's cue),
// then plays it again with each jump's press moved frame by frame, earlier and later,
// and reports how far it may move and still land (the jump's window), and with each
// wait's departure put off further, how much later than the reaction it may set off
// (the wait's slack). A moved press "lands" when the run goes on to the next jump's
// press with no death and every button of the way pressed (a wait: to the second jump
// after it); the window is the stretch of frames round the route's own press that all
// land, tried one by one outwards. Headless, seed 12, in data folders of its own.
// Exit status 0, or 1 when a jump's window is under `--min-window` seconds or a wait's
// slack under `--min-slack` (the level tests of tests/play/CMakeLists.txt), 2 when the level cannot be played by its route.
// `--part K/N` measures only every Nth jump and wait from the Kth: a long level's check
// is split so that its parts run side by side.
#include "LevelRun.h"

#include "game/data/RecordFiles.h"
#include "game/level/LevelController.h"
#include "platform/assets/Json.h"
#include "platform/core/Engine.h"
#include "playkit/RouteFollower.h"
#include "playkit/ScenePlay.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;
constexpr int kFramesASecond = 60;

struct Press {
    size_t waypoint = 0;
    int frame = 0;
    int buttons = 0;  // pressed before it
};

struct Run {
    LevelRunReport report;
    std::vector<Press> presses;
};

struct Setup {
    std::string scene, routeFile, assetDir;
    uint64_t seed = 12;
    int reaction = 15;  // frames
};

int buttonsNow(Engine& engine) {
    GameObject* o = engine.activeScene().findIncludingInactive("Game/LevelController");
    auto* level = o ? o->getComponent<LevelController>() : nullptr;
    return level ? level->ButtonsTouch : 0;
}

// One run, with the follower's timing changed by `adjust`; `enough` (given the presses
// so far) ends it early.
Run play(const Setup& setup, float seconds, const std::function<void(RouteFollower&)>& adjust,
         const std::function<bool(const std::vector<Press>&)>& enough) {
    Run run;
    ScenePlay play("", setup.assetDir, DisplaySetup{}, [&](CommandLine& o) {
        o.seed = setup.seed;
        o.ads = "fill";
        o.adsLatency = 0.0f;
    });
    writeGameDataWithBackup((play.dataDir() / "save.dat").string(), GameData(1, 1, false));
    writeGameSaveFile((play.dataDir() / "gamesave.dat").string(), GameSave{});
    LevelRunOptions options;
    options.scene = setup.scene;
    options.routeFile = setup.routeFile;
    options.seconds = seconds;
    options.stuckSeconds = 15;
    int reaction = setup.reaction;
    options.timing = [&](RouteFollower& f) {
        f.reaction = [reaction](size_t) { return reaction; };
        f.onPress = [&](size_t waypoint, int frame) { run.presses.push_back({waypoint, frame, buttonsNow(play.engine())}); };
        if (adjust) adjust(f);
    };
    if (enough) options.enough = [&] { return enough(run.presses); };
    run.report = runLevelByRoute(play, options);
    return run;
}

// How far from the route's own timing (0) a change may go and still land: the ks from 1
// up to `reach` that land one after the other.
int farthest(int reach, const std::function<bool(int)>& lands) {
    int k = 0;
    while (k < reach && lands(k + 1)) ++k;
    return k;
}

std::string secondsOf(int frames) { return fmt::format("{:.2f} s", frames / static_cast<double>(kFramesASecond)); }

}  // namespace

int main(int argc, char** argv) {
    std::string level, route;
    Setup setup;
    setup.assetDir = BR_ASSET_DIR;
    float reaction = 0.25f, reach = 0.5f, waitReach = 0.5f;
    std::optional<float> minWindow, minSlack;
    bool waits = true;
    std::string part = "1/1";
    CLI::App app{"Measures how far each jump's press may move and each wait's departure be put off, and still land"};
    app.add_option("level", level, "The level: Level7, or 7")->required();
    app.add_option("--route", route, "safe (LevelN.route.json, the default), fast, or a route file");
    app.add_option("--seed", setup.seed, "Seed of the runs' random numbers (the play tests use 12)");
    app.add_option("--reaction", reaction, "Seconds a person takes to set off after a wait's cue")->check(CLI::NonNegativeNumber);
    app.add_option("--reach", reach, "Seconds a press is moved at most, each way")->check(CLI::PositiveNumber);
    app.add_option("--wait-reach", waitReach, "Seconds a departure is put off at most, after the reaction")->check(CLI::PositiveNumber);
    app.add_option("--min-window", minWindow, "Fail (exit status 1) when a jump's window is narrower (seconds)");
    app.add_option("--min-slack", minSlack, "Fail (exit status 1) when a wait's slack after the reaction is smaller (seconds)");
    app.add_flag("!--no-waits", waits, "Measure the jumps only");
    app.add_option("--assets", setup.assetDir, "Asset folder");
    app.add_option("--part", part, "K/N: only the jumps and waits K, K+N, K+2N... (from 1)");
    CLI11_PARSE(app, argc, argv);
    int partK = 1, partN = 1;
    if (std::sscanf(part.c_str(), "%d/%d", &partK, &partN) != 2 || partN < 1 || partK < 1 || partK > partN) {
        std::fprintf(stderr, "--part %s: give K/N with 1 <= K <= N\n", part.c_str());
        return 2;
    }
    auto mine = [&](size_t index) { return static_cast<int>(index % static_cast<size_t>(partN)) == partK - 1; };

    setup.scene = sceneName(level);
    setup.routeFile = routeFile((fs::path(setup.assetDir) / "scenes").string(), setup.scene, route);
    setup.reaction = static_cast<int>(std::lround(reaction * kFramesASecond));
    const int reachFrames = std::max(1, static_cast<int>(std::lround(reach * kFramesASecond)));
    const int waitReachFrames = std::max(1, static_cast<int>(std::lround(waitReach * kFramesASecond)));

    // The route as a person plays it.
    Run base = play(setup, 240, {}, {});
    std::string routeName = fs::path(setup.routeFile).filename().string();
    if (!base.report.fault.empty() || !base.report.finished) {
        std::fputs(describeLevelRun(base.report).c_str(), stdout);
        std::printf("%s by %s with a %.2f s reaction does not finish: no windows measured\n", setup.scene.c_str(), routeName.c_str(),
                    reaction);
        return 2;
    }
    const int allFrames = static_cast<int>(base.report.frames);
    std::printf("%s by %s with a %.2f s reaction: finished in %.1f s\n", setup.scene.c_str(), routeName.c_str(), reaction,
                base.report.seconds);

    // A changed run lands when it reaches the `count`th press after waypoint `after`
    // with as many buttons as the route had there (or finishes, when there is none).
    auto judge = [&](size_t after, int count) {
        int seen = 0;
        std::optional<Press> goal;
        for (const Press& p : base.presses)
            if (p.waypoint > after && ++seen == count) {
                goal = p;
                break;
            }
        int until = goal ? goal->frame : allFrames;
        float seconds = static_cast<float>(until) / kFramesASecond + 10;
        return [&, after, count, goal, seconds](const std::function<void(RouteFollower&)>& adjust) {
            Run r = play(setup, seconds, adjust, [&](const std::vector<Press>& presses) {
                if (!goal) return false;
                return std::count_if(presses.begin(), presses.end(), [&](const Press& p) { return p.waypoint > after; }) >= count;
            });
            if (!r.report.deaths.empty() || !r.report.fault.empty()) return false;
            if (!goal) return r.report.finished;
            return r.report.stopped && r.report.buttonsPressed >= goal->buttons;
        };
    };

    const int needSlack = minSlack ? static_cast<int>(std::lround(*minSlack * kFramesASecond)) : 0;
    int tightest = -1;
    const int need = minWindow ? static_cast<int>(std::lround(*minWindow * kFramesASecond)) : 0;
    int narrowest = -1;
    size_t narrowestAt = 0;
    std::printf("  %-5s %-9s %-9s %-9s %s\n", "jump", "waypoint", "earlier", "later", "window");
    for (size_t i = 0; i < base.presses.size(); ++i) {
        if (!mine(i)) continue;
        const Press& press = base.presses[i];
        auto lands = judge(press.waypoint, 1);
        auto moved = [&](int shift) { return lands([&](RouteFollower& f) { f.movedJump = {press.waypoint, press.frame + shift}; }); };
        // A check against --min-window stops trying once the window is wide enough.
        int earlyReach = std::min({reachFrames, press.frame, need > 0 ? need - 1 : reachFrames});
        int earlier = farthest(earlyReach, [&](int k) { return moved(-k); });
        int lateReach = need > 0 ? std::clamp(need - 1 - earlier, 0, reachFrames) : reachFrames;
        int later = farthest(lateReach, [&](int k) { return moved(k); });
        int window = earlier + later + 1;
        bool capped = earlier == earlyReach || later == lateReach;  // a side that stopped short of a miss
        std::printf("  %-5zu %-9zu %-9s %-9s %d frames (%s%s)\n", i + 1, press.waypoint + 1, fmt::format("-{}", earlier).c_str(),
                    fmt::format("+{}", later).c_str(), window, capped ? "at least " : "", secondsOf(window).c_str());
        if (narrowest < 0 || window < narrowest) narrowest = window, narrowestAt = i;
        std::fflush(stdout);
    }
    if (narrowest >= 0)
        std::printf("  narrowest jump window: %s (jump %zu, waypoint %zu)\n", secondsOf(narrowest).c_str(), narrowestAt + 1,
                    base.presses[narrowestAt].waypoint + 1);

    if (waits) {
        std::vector<Waypoint> steps = loadRoute(setup.routeFile);
        // A check against --min-slack stops trying once the slack is enough.
        const int slackReach = minSlack ? std::min(waitReachFrames, needSlack) : waitReachFrames;
        std::printf("  %-5s %-9s %s\n", "wait", "waypoint", "slack after the reaction");
        int n = 0;
        for (size_t w = 0; w < steps.size(); ++w) {
            if (steps[w].waitFor.empty()) continue;
            if (!mine(static_cast<size_t>(n++))) continue;
            auto lands = judge(w, 2);
            int slack = farthest(slackReach, [&](int k) {
                return lands([&](RouteFollower& f) { f.reaction = [&, w, k](size_t at) { return setup.reaction + (at == w ? k : 0); }; });
            });
            std::printf("  %-5d %-9zu %s%s (waits for %s)\n", n, w + 1, slack == slackReach ? "at least " : "", secondsOf(slack).c_str(),
                        steps[w].waitFor.c_str());
            if (tightest < 0 || slack < tightest) tightest = slack;
            std::fflush(stdout);
        }
        if (tightest >= 0) std::printf("  tightest wait: %s after the reaction\n", secondsOf(tightest).c_str());
    }
    bool narrow = minWindow && narrowest >= 0 && narrowest < need;
    if (narrow) std::printf("%s: a jump's window is %s, under %.2f s\n", setup.scene.c_str(), secondsOf(narrowest).c_str(), *minWindow);
    bool tight = minSlack && tightest >= 0 && tightest < needSlack;
    if (tight)
        std::printf("%s: a wait's slack is %s after the reaction, under %.2f s\n", setup.scene.c_str(), secondsOf(tightest).c_str(),
                    *minSlack);
    return narrow || tight ? 1 : 0;
}
