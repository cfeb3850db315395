// button-rush-soak: plays the levels for a long time with random input
// (SoakBot), headless and without pictures, and fails on any error log, on a
// growth of resident memory or of the processor time of a frame, and (built
// with the asan preset) on any sanitizer report. docs/soak.md tells how to run
// it.
#include "SoakBot.h"
#include "SoakMeter.h"

#include "game/GameComponents.h"
#include "game/data/RecordFiles.h"
#include "platform/app/CommandLine.h"
#include "platform/app/EngineSetup.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>

// A small quarantine of freed memory: the default 256 MiB fills slowly and
// would read as growth of resident memory long after the warm-up.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32"; }

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct SoakOptions {
    uint64_t frames = 300000;
    uint64_t seed = 1;
    uint64_t window = 3000;
    std::vector<std::string> levels;  // none given: every level of the build
    std::string assetDir = BR_ASSET_DIR;
    SoakLimits limits;
};

// Error lines logged since the last look, printed; the capture is emptied so
// that a long run does not keep every line.
size_t takeErrors(Logger& log, uint64_t frame) {
    size_t errors = 0;
    for (const LogLine& line : log.captured())
        if (line.level == LogLevel::Error) {
            if (++errors <= 5)
                std::printf("  error log before frame %llu: %s\n", static_cast<unsigned long long>(frame), line.text.c_str());
        }
    log.clearCapture();
    return errors;
}

std::string describe(const SoakWindow& w) {
    std::string text = fmt::format("frame {:>8}  rss {:7.1f} MiB  input devices {:>4}", w.endFrame, w.residentMb, w.inputDevices);
    for (auto& [level, micros] : w.frameMicros) text += fmt::format("  {} {:7.0f} us", level, micros);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    SoakOptions o;
    CLI::App app{
        "Plays the levels with random input and fails on error logs or "
        "growth of memory or frame cost"};
    app.add_option("--frames", o.frames, "Frames to play (1/60 s each)");
    app.add_option("--seed", o.seed, "Seed of the random player (and of the engine)");
    app.add_option("--window", o.window, "Frames per measured window")->check(CLI::PositiveNumber);
    app.add_option("--levels", o.levels, "Levels to play, the first one first");
    app.add_option("--asset-dir", o.assetDir, "Asset folder");
    app.add_option("--warm-up", o.limits.warmUpWindows, "Windows left out at least before the start figures");
    app.add_option("--warm-up-share", o.limits.warmUpShare, "Share of the run left out before the start figures");
    app.add_option("--max-rss-growth", o.limits.residentGrowthMb, "Resident memory growth allowed, MiB");
    app.add_option("--max-frame-growth", o.limits.frameCostGrowth, "Frame cost growth allowed, end over start");
    CLI11_PARSE(app, argc, argv);

    auto dataDir = std::filesystem::temp_directory_path() / fmt::format("br-soak-{}", ::getpid());
    std::filesystem::create_directories(dataDir);
    // A returning player's folder: a new game's progress and play time already
    // saved (a missing file is logged as an error, and every restart would log it
    // again).
    writeGameDataWithBackup((dataDir / "save.dat").string(), GameData(1, 1, false));
    writeGameSaveFile((dataDir / "gamesave.dat").string(), GameSave{});
    size_t errors = 0;
    SoakCounts counts;
    std::vector<SoakWindow> windows;
    {
        Engine engine(Engine::Options{.headless = true, .seed = o.seed, .echoLog = false});
        CommandLine options;
        options.headless = true;
        options.assetDir = o.assetDir;
        options.dataDir = dataDir.string();
        options.seed = o.seed;
        setUpEngine(engine, options, buttonRushGame());
        if (o.levels.empty())
            for (const std::string& name : engine.scenes().sceneNames())
                if (name.starts_with("Level")) o.levels.push_back(name);
        if (o.levels.empty()) {
            std::printf("soak: the build has no levels\n");
            return 2;
        }
        if (!engine.scenes().loadSceneNow(o.levels.front())) {
            std::printf("soak: %s could not be loaded\n", o.levels.front().c_str());
            takeErrors(engine.log(), 0);
            return 2;
        }
        std::printf("soak: %llu frames of %s, seed %llu, windows of %llu frames\n", static_cast<unsigned long long>(o.frames),
                    fmt::format("{}", fmt::join(o.levels, ", ")).c_str(), static_cast<unsigned long long>(o.seed),
                    static_cast<unsigned long long>(o.window));
        std::fflush(stdout);

        SoakBot bot(o.seed, o.levels);
        SoakMeter meter;
        Keyboard& keyboard = engine.services().get<Keyboard>();
        InputSystem& input = engine.services().get<InputSystem>();
        for (uint64_t frame = 1; frame <= o.frames && !engine.quitRequested(); ++frame) {
            keyboard.newFrame();
            bot.play(engine);
            std::string level = engine.scenes().activeSceneName();
            // Like with like: only frames in play count towards a level's cost (a paused
            // frame costs a ninth of a playing one, and a window full of pauses would
            // look like a level grown cheaper, or dearer after it).
            const bool playing = engine.time().timeScale() > 0;
            double before = threadMicroseconds();
            engine.runFrame(kFrame);
            if (playing) meter.addFrame(level, threadMicroseconds() - before);
            if (frame % o.window == 0 || frame == o.frames) {
                errors += takeErrors(engine.log(), frame);
                std::printf("%s\n", describe(meter.closeWindow(frame, input.devices().size())).c_str());
                std::fflush(stdout);
            }
        }
        counts = bot.counts();
        windows = meter.windows();
    }
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);

    SoakFigures figures = soakFigures(windows, o.limits);
    std::printf("soak: %llu restarts, %llu pauses, %llu level changes, %llu times out of the levels\n",
                static_cast<unsigned long long>(counts.restarts), static_cast<unsigned long long>(counts.pauses),
                static_cast<unsigned long long>(counts.levelChanges), static_cast<unsigned long long>(counts.leftTheLevels));
    std::printf("soak: rss %.1f MiB at the start, %.1f MiB at the end\n", figures.startResidentMb, figures.endResidentMb);
    for (auto& [level, cost] : figures.frameMicros)
        std::printf("soak: a frame of %s: %.0f us at the start, %.0f us at the end\n", level.c_str(), cost.first, cost.second);
    std::vector<std::string> faults = growthFaults(figures, o.limits);
    if (windows.size() < warmUpWindows(windows.size(), o.limits) + 2 * o.limits.compareWindows)
        faults.push_back(
            fmt::format("too few windows ({}) to judge growth: play "
                        "more frames or smaller windows",
                        windows.size()));
    if (errors) faults.push_back(fmt::format("{} error lines were logged", errors));
    for (const std::string& f : faults) std::printf("soak: FAIL: %s\n", f.c_str());
    if (faults.empty()) std::printf("soak: passed\n");
    return faults.empty() ? 0 : 1;
}
