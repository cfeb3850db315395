// button-rush-play-level: plays one level by its route with the gamepad, headless, and
// prints a short report for level builders: the time to the completion panel (and the
// par time), deaths, frames, buttons pressed, and where the run got stuck. It plays in a
// data folder of its own with a new game's record, never the player's, stepped by the
// play tests' ScenePlay and RouteFollower (tests/support), as the level benchmarks are.
// Exit status 0 when the level was finished, 1 when not, 2 when it could not be played.
// The play-level script beside it builds and runs it (docs/levels.md).
#include "LevelRun.h"

#include "game/data/RecordFiles.h"
#include "platform/assets/Json.h"
#include "playkit/ScenePlay.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

std::optional<float> parTime(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    Json doc = Json::parse(in, nullptr, false);
    auto par = doc.is_object() ? doc.find("par") : doc.end();
    if (par == doc.end() || !par->is_number()) return std::nullopt;
    return par->get<float>();
}

}  // namespace

int main(int argc, char** argv) {
    std::string level, route, assetDir = BR_ASSET_DIR;
    uint64_t seed = 12;
    LevelRunOptions run;
    CLI::App app{"Plays a level by its route with the gamepad and reports the time, deaths, frames and buttons"};
    app.add_option("level", level, "The level: Level7, or 7")->required();
    app.add_option("--route", route, "safe (LevelN.route.json, the default), fast (LevelN.fast.route.json), or a route file");
    app.add_option("--seed", seed, "Seed of the run's random numbers (the play tests use 12)");
    app.add_option("--tries", run.tries, "Tries: after a death the level restarts, up to this many")->check(CLI::PositiveNumber);
    app.add_option("--seconds", run.seconds, "Play time allowed for a try")->check(CLI::PositiveNumber);
    app.add_option("--stuck-after", run.stuckSeconds, "Seconds with no waypoint reached and the character within 0.5 m that count as stuck")
        ->check(CLI::PositiveNumber);
    app.add_option("--reaction", run.reaction, "Seconds the player takes to set off after each wait's cue (a person: 0.25)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--assets", assetDir, "Asset folder");
    CLI11_PARSE(app, argc, argv);

    run.scene = sceneName(level);
    fs::path scenes = fs::path(assetDir) / "scenes";
    run.routeFile = routeFile(scenes.string(), run.scene, route);
    run.par = parTime(scenes / (run.scene + ".par.json"));

    LevelRunReport report;
    {
        // A data folder of its own (removed afterwards), headless, as the play tests run.
        ScenePlay play("", assetDir, DisplaySetup{}, [&](CommandLine& o) {
            o.seed = seed;
            o.ads = "fill";
            o.adsLatency = 0.0f;
        });
        // A new game's record, as the menu makes it: the level reads it and writes the time.
        writeGameDataWithBackup((play.dataDir() / "save.dat").string(), GameData(1, 1, false));
        writeGameSaveFile((play.dataDir() / "gamesave.dat").string(), GameSave{});
        report = runLevelByRoute(play, run);
    }

    std::fputs(describeLevelRun(report).c_str(), stdout);
    if (!report.fault.empty()) return 2;
    return report.finished ? 0 : 1;
}
