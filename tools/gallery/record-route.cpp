// button-rush-record-route: plays a level by its route, headless, as button-rush-play-level
// does, and writes the gamepad input it gave as an input script (docs/input-script.md), so
// any build of the game replays the same run with --headless --input-script. The script
// notes two moments for the picture gallery (tools/gallery/gallery): "# hardest T", the
// middle of the run's longest jump, and "# finish T", when the completion panel showed.
// The run uses the gallery's options (a fresh data folder, --seed, no advertisement).
#include "game/level/LevelController.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/core/Engine.h"
#include "playkit/RouteFollower.h"
#include "playkit/ScenePlay.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;

// A jump: the frames the character left the ground and came down again, and how far it went.
struct Flight {
    uint64_t from = 0, to = 0;
    float distance = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::string level, out, assetDir = BR_ASSET_DIR;
    uint64_t seed = 12;
    float seconds = 180;
    CLI::App app{"Records a level's route as an input script for the picture gallery"};
    app.add_option("level", level, "The level: Level7")->required();
    app.add_option("--out", out, "The script to write (default: stdout)");
    app.add_option("--seed", seed, "Seed of the run's random numbers (the gallery's)");
    app.add_option("--seconds", seconds, "Play time allowed")->check(CLI::PositiveNumber);
    app.add_option("--assets", assetDir, "Asset folder");
    CLI11_PARSE(app, argc, argv);

    fs::path routeFile = fs::path(assetDir) / "scenes" / (level + ".route.json");
    std::vector<Waypoint> route;
    try {
        route = loadRoute(routeFile.string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", routeFile.c_str(), e.what());
        return 2;
    }

    // The options the gallery starts the game with, so the replay is this run.
    ScenePlay play(level, assetDir, DisplaySetup{}, [&](CommandLine& o) {
        o.seed = seed;
        o.ads = "nofill";
        o.adsLatency = 0.0f;
    });
    if (!play.loaded()) {
        std::fprintf(stderr, "%s could not be loaded\n", level.c_str());
        return 2;
    }
    Engine& engine = play.engine();

    // An event given between frames is applied before the next frame, k: in a script any
    // time in ((k-1)/60, k/60] does that, and half a frame earlier is safe from rounding.
    std::string script;
    auto line = [&](const std::string& what) {
        double t = (static_cast<double>(engine.time().frameCount()) + 0.5) * ScenePlay::kFrame;
        script += fmt::format("{:.4f} {}\n", t, what);
    };
    float sent[2] = {0, 0};
    RouteFollower player(play, [&] { return engine.findWithTag("Player"); });
    player.onStick = [&](PadAxis axis, float& value) {
        std::string text = fmt::format("{:.4f}", value);
        value = std::stof(text);  // what the script line gives the replay
        float& last = sent[axis == PadAxis::LeftX ? 0 : 1];
        if (value == last) return;
        last = value;
        line(fmt::format("pad axis 0 {} {}", axis == PadAxis::LeftX ? "leftx" : "lefty", text));
    };
    player.onJump = [&](bool down) { line(fmt::format("pad button 0 a {}", down ? "down" : "up")); };

    play.frames(30);  // the first frames make the character, as in the play tests
    GameObject* controllerObject = play.find("Game/LevelController");
    auto* controller = controllerObject ? controllerObject->getComponent<LevelController>() : nullptr;
    if (!controller) {
        std::fprintf(stderr, "%s has no Game/LevelController\n", level.c_str());
        return 2;
    }
    line("pad connect 0");  // the follower connects the pad as it starts

    std::vector<Flight> flights;
    std::optional<Flight> flying;
    Vec3 takeOff(0);
    std::optional<uint64_t> finish;
    auto watch = [&] {
        GameObject* p = engine.findWithTag("Player");
        auto* c = p ? p->getComponent<SimpleCharacterControl>() : nullptr;
        if (c) {
            Vec3 at = p->transform().position();
            uint64_t frame = engine.time().frameCount();
            if (!c->m_isGrounded && !flying) {
                flying = Flight{frame, frame, 0};
                takeOff = at;
            } else if (c->m_isGrounded && flying) {
                flying->to = frame;
                flying->distance = glm::length(Vec2(at.x - takeOff.x, at.z - takeOff.z));
                flights.push_back(*flying);
                flying.reset();
            }
        }
        if (controller->isFinish && !finish) finish = engine.time().frameCount();
        bool over = controller->PanelGameOver.get() && controller->PanelGameOver->activeInHierarchy();
        return controller->isFinish || over || (c && !c->Life);
    };
    bool completed = player.follow(route, seconds, watch);
    for (int f = 0; f < 180 && completed && !finish; ++f) {
        play.frames(1);
        watch();
    }

    const Flight* longest = nullptr;
    for (const Flight& f : flights)
        if (!longest || f.distance > longest->distance) longest = &f;
    std::string head = fmt::format(
        "# {} played by its route ({}), recorded by button-rush-record-route with --seed {}: replay with\n"
        "# button-rush --headless --scene {} --seed {} --ads nofill --ads-latency 0 --input-script THIS\n",
        level, routeFile.filename().string(), seed, level, seed);
    if (longest) head += fmt::format("# hardest {:.4f}\n", (longest->from + longest->to) / 2.0 * ScenePlay::kFrame);
    if (finish) head += fmt::format("# finish {:.4f}\n", *finish * ScenePlay::kFrame);
    script = head + script;
    if (out.empty()) {
        std::fputs(script.c_str(), stdout);
    } else {
        std::ofstream file(out);
        file << script;
    }
    std::fprintf(stderr, "%s: %s, %zu jumps%s\n", level.c_str(), finish ? "finished" : "NOT finished", flights.size(),
                 longest ? fmt::format(", the longest {:.1f} m", longest->distance).c_str() : "");
    return finish ? 0 : 1;
}
