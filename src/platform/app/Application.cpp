#include "platform/app/Application.h"

#include "platform/app/MainLoop.h"

#include "platform/app/AssetFolder.h"
#include "platform/app/CommandLine.h"
#include "platform/app/EngineSetup.h"
#include "platform/app/GameDefinition.h"
#include "platform/app/InputScript.h"
#include "platform/app/ScriptedInput.h"
#include "platform/app/Window.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FileSceneBuilder.h"
#include "platform/assets/SceneWriter.h"
#include "platform/core/Engine.h"
#include "platform/input/Keyboard.h"
#include "platform/render/RenderService.h"
#include "platform/storage/DataFolder.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <optional>
#include <fstream>

namespace {

int checkScene(const CommandLine& given, const GameDefinition& game) {
    CommandLine options = given;
    options.headless = true;  // checking needs no window and no sound device
    Engine engine(Engine::Options{.headless = true, .seed = options.seed, .echoLog = false});
    setUpEngine(engine, options, game);
    auto faults = checkSceneFile(engine, options.checkScene);
    // A template that instances itself gives a fault per level of depth: the first
    // hundred say what is wrong, the count says how much.
    constexpr std::size_t kShownFaults = 100;
    for (std::size_t i = 0; i < faults.size() && i < kShownFaults; ++i) std::printf("%s\n", faults[i].text().c_str());
    if (faults.size() > kShownFaults) std::printf("... and %zu more faults (%zu in all)\n", faults.size() - kShownFaults, faults.size());
    if (faults.empty()) std::printf("%s: no faults\n", options.checkScene.c_str());
    return faults.empty() ? 0 : 1;
}

// What scene files may write: every registered component type, its fields and operations.
int listComponents(const CommandLine& given, const GameDefinition& game) {
    CommandLine options = given;
    options.headless = true;
    Engine engine(Engine::Options{.headless = true, .seed = options.seed, .echoLog = false});
    setUpEngine(engine, options, game);
    for (const TypeInfo* type : engine.services().get<ComponentRegistry>().all()) {
        std::printf("%s\n", type->name.c_str());
        for (const FieldInfo& f : type->fields) std::printf("    %-28s %s\n", f.name.c_str(), f.typeLabel.c_str());
        for (const OperationInfo& o : type->operations) std::printf("    %s(%s)\n", o.name.c_str(), o.argumentLabel.c_str());
    }
    return 0;
}

// A file that can't be opened is logged and gives false; the main loop goes on after that and only
// the exit status changes.
bool writeSnapshot(Engine& engine, const std::string& file) {
    std::ofstream out(file);
    if (!out) {
        logError(fmt::format("The snapshot couldn't be written to '{}'", file));
        return false;
    }
    out << snapshotScene(engine).dump(2) << "\n";
    logInfo(fmt::format("Snapshot of frame {} written to '{}'", engine.time().frameCount(), file));
    return true;
}

// A run between its start-up and its end: what the main loop steps frame by frame.
struct RunningApp {
    explicit RunningApp(const GameDefinition& definition) : game(definition) {}

    // A copy: in a browser the frames run after main has returned, and its game with it.
    const GameDefinition game;
    CommandLine options;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Window> window;
    DisplaySetup display;
    InputScriptPlayer player{{}};
    RenderService* render = nullptr;
    std::chrono::steady_clock::time_point last;
    std::string shown;  // the scene of the last frame on screen
    int status = 0;
};

// Everything before the first frame: the command line, the asset folder, the window,
// the engine and its modules, the game's own command and the first scene. An exit
// code when the run ends there.
std::optional<int> startUp(int argc, char** argv, RunningApp& run) {
    const GameDefinition& game = run.game;
    CommandLine& options = run.options;
    if (auto code = parseCommandLine(argc, argv, options, game.description, game.options)) return *code;
    AssetFolderChoice assets = chooseAssetFolder(options.assetDir, assetFolderCandidates(executableFolder()));
    if (assets.folder.empty()) {
        std::fprintf(stderr, "%s\n", assets.error.c_str());
        return 1;
    }
    options.assetDir = assets.folder.string();
    if (!options.checkScene.empty()) return checkScene(options, game);
    if (options.listComponents) return listComponents(options, game);

    if (!options.inputScript.empty()) {
        try {
            run.player = InputScriptPlayer(loadInputScript(options.inputScript));
        } catch (const InputScriptError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 2;
        }
    }

    run.engine = std::make_unique<Engine>(Engine::Options{.headless = options.headless, .seed = options.seed, .echoLog = true});
    Engine& engine = *run.engine;
    std::string dataFolder = resolveDataFolder(options.dataDir, game.dataFolder);
    logInfo(fmt::format("Reading the game's assets from '{}'", options.assetDir));
    CommandLine resolved = options;
    // A folder that cannot be made is still handed on: storage then plays on a folder
    // of this session's own and says so.
    resolved.dataDir = dataFolder.empty() ? (options.dataDir.empty() ? std::string("/nonexistent/data") : options.dataDir) : dataFolder;

    if (!options.headless) {
        run.window = openSdlWindow(game.title, options.width, options.height, options.fullscreen);
        if (!run.window) {
            logError("Starting without a window; run with --headless on machines without a display");
            return 1;
        }
    }
    DisplaySetup& display = run.display;
    display.width = options.width;
    display.height = options.height;
    if (run.window) {
        display.kind = DisplaySetup::Kind::Window;
        display.width = run.window->width();
        display.height = run.window->height();
    } else if (!options.screenshots.empty()) {
        display.kind = DisplaySetup::Kind::Offscreen;  // headless runs that want pictures
    }
    setUpEngine(engine, resolved, game, display);
    // The log goes to the folder the game really uses (this session's own when the
    // player's is missing or held by another copy); the last session's log is kept.
    if (auto* folder = engine.services().find<DataFolder>())
        if (!engine.log().openFile(folder->file(game.logFile), true))
            logWarning(fmt::format("The log file couldn't be opened in '{}'", folder->path()));
    run.render = &engine.services().get<RenderService>();
    if (options.quality) run.render->quality().setQualityLevel(*options.quality);
    if (options.shadows) run.render->quality().setShadows(*options.shadows);
    if (game.command)
        if (auto code = game.command(engine, options)) return *code;

    std::string first = options.scene;
    if (first.empty()) {
        auto names = engine.scenes().sceneNames();
        if (names.empty()) {
            logError("The build has no scenes (assets/scenes/build.json)");
            return 1;
        }
        first = names.front();
    }
    // A run on a fixed step repeats exactly, as a headless one does: scene loads are waited for.
    if (options.fixedStep) engine.scenes().setBackgroundLoadsWaited(true);
    if (!engine.scenes().loadSceneNow(first)) return 1;
    run.last = std::chrono::steady_clock::now();
    return std::nullopt;
}

// One frame of the main loop: events, due script input, the frame itself, pictures and
// snapshots asked for. False once the run is over.
bool runOneFrame(RunningApp& run) {
    Engine& engine = *run.engine;
    const CommandLine& options = run.options;
    if (engine.quitRequested()) return false;
    engine.services().get<Keyboard>().newFrame();
    if (run.window && !run.window->pollEvents(engine)) return false;
    if (run.window && (run.window->width() != run.display.width || run.window->height() != run.display.height)) {
        run.display.width = run.window->width();
        run.display.height = run.window->height();
        setScreenSize(engine, run.display.width, run.display.height);
    }
    float dt = 1.0f / static_cast<float>(options.headlessFps);
    if (run.window && !options.fixedStep) {
        auto now = std::chrono::steady_clock::now();
        dt = std::chrono::duration<float>(now - run.last).count();
        run.last = now;
    }
    // Script times count from the start of the run on the unscaled clock.
    double now = engine.time().unscaledTime() + dt;
    // A picture asked for is taken at the end of that frame.
    for (auto& [at, file] : options.screenshots)
        if (at == engine.time().frameCount() + 1) run.render->captureScreenshot(file);
    bool quit = false;
    for (const InputEvent& e : run.player.due(now))
        if (!applyInputEvent(engine, e)) quit = true;
    if (quit) return false;
    engine.runFrame(dt);
    if (run.window) run.window->present();
    // Start-up figures: when each scene's first frame reached the screen.
    if (std::string scene = engine.scenes().activeSceneName(); scene != run.shown) {
        run.shown = scene;
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - run.started).count();
        logInfo(fmt::format("First frame of '{}' shown {:.3f} s after start", scene, seconds));
    }
    uint64_t frame = engine.time().frameCount();
    for (auto& [at, file] : options.snapshots)
        if (at == frame && !writeSnapshot(engine, file)) run.status = 1;
    return !(options.frames && frame >= *options.frames);
}

}  // namespace

int runApplication(int argc, char** argv, const GameDefinition& game) {
    // What the frames use lives on the heap: in a browser the frames run after this
    // returns (runMainLoop), one per frame the page shows.
    auto run = std::make_shared<RunningApp>(game);
    if (auto code = startUp(argc, argv, *run)) return *code;
    runMainLoop([run]() -> bool {
        if (runOneFrame(*run)) return true;
        logInfo(fmt::format("{} stopped after {} frames", run->game.title, run->engine->time().frameCount()));
        return false;
    });
    return run->status;
}
