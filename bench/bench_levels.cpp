// Every level scene that exists, played along its route as the play test does (gamepad,
// seed 12): how long it takes to load, the route's finishing time against the par time
// beside the scene, and what a frame of play costs: rendered at 1280x720 (offscreen) by
// default, headless (frames per second, no drawing) with any argument. Figures, not
// asserts. BR_LEVELS=Level12 measures only the levels named (comma-separated); BR_SEED
// plays with another seed (does the route depend on its luck?).
#include "game/level/LevelController.h"
#include "platform/render/RenderService.h"
#include "playkit/RouteFollower.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

std::vector<std::string> levels() {
    std::vector<std::pair<int, std::string>> found;
    std::regex name("Level([0-9]+)\\.scene\\.json");
    for (auto& e : fs::directory_iterator(fs::path(BR_ASSET_DIR) / "scenes")) {
        std::smatch m;
        std::string file = e.path().filename().string();
        if (std::regex_match(file, m, name)) found.emplace_back(std::stoi(m[1]), "Level" + m[1].str());
    }
    std::sort(found.begin(), found.end());
    const char* only = std::getenv("BR_LEVELS");
    std::vector<std::string> out;
    for (auto& f : found)
        if (!only || ("," + std::string(only) + ",").find("," + f.second + ",") != std::string::npos) out.push_back(f.second);
    return out;
}

void measure(const std::string& scene, bool rendered) {
    ScenePlay play("", BR_ASSET_DIR, rendered ? DisplaySetup{DisplaySetup::Kind::Offscreen, 1280, 720} : DisplaySetup{},
                   [](CommandLine& o) {
                       o.ads = "nofill";
                       o.adsLatency = 0.0f;
                       const char* seed = std::getenv("BR_SEED");
                       o.seed = seed ? std::strtoull(seed, nullptr, 10) : 12;
                   });
    auto t0 = Clock::now();
    play.engine().scenes().loadSceneNow(scene);
    double load = msSince(t0);
    play.frames(1);  // the first frame makes the character
    double ready = msSince(t0);
    auto* level = play.find("Game/LevelController")->getComponent<LevelController>();
    play.seconds(0.5f);

    fs::path scenes = fs::path(BR_ASSET_DIR) / "scenes";
    auto waypoints = loadRoute((scenes / (scene + ".route.json")).string());
    float par = Json::parse(std::ifstream(scenes / (scene + ".par.json"))).value("par", 0.0f);
    RouteFollower route(play, [&] { return play.engine().findWithTag("Player"); });
    std::vector<double> ms;
    auto last = Clock::now();
    auto start = last;
    route.follow(waypoints, 180, [&] {
        auto now = Clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        return level->isFinish;
    });
    // The last waypoint is reached over the last button, in the air: the press comes as
    // the character lands on it (the play tests give it half a second too).
    for (int f = 0; f < 30 && !level->isFinish; ++f) play.frames(1);
    double wall = msSince(start) / 1000.0;
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double m : ms) sum += m;
    double mean = ms.empty() ? 0 : sum / ms.size();
    double p95 = ms.empty() ? 0 : ms[static_cast<size_t>(ms.size() * 0.95)];
    float time = level->displayMinutes * 60 + level->displaySeconds;
    std::printf("%-8s load %6.1f ms (with its first frame %6.1f ms); route %s in %3.0f s, par %3.0f s; ", scene.c_str(), load, ready,
                level->isFinish ? "finished" : "NOT finished", time, par);
    if (rendered) std::printf("rendered 1280x720 frame %5.2f ms mean, %5.2f ms p95 (%zu frames)\n", mean, p95, ms.size());
    else std::printf("headless %6.0f frames/s (%zu frames in %.2f s)\n", ms.size() / wall, ms.size(), wall);
}

}  // namespace

int main(int argc, char**) {
    for (const std::string& scene : levels()) measure(scene, argc == 1);
    return 0;
}
