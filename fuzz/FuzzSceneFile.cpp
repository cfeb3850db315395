// libFuzzer entry point for scene and template files, through the same code as
// `button-rush --check-scene FILE`: an engine set up as the game's (every
// component type registered, the real asset folder for the templates a file
// names), and each input checked as a file. Any input gives a list of faults,
// never a crash.
#include "FuzzSupport.h"

#include "game/GameComponents.h"
#include "platform/app/CommandLine.h"
#include "platform/app/EngineSetup.h"
#include "platform/assets/FileSceneBuilder.h"
#include "platform/assets/LoadContext.h"
#include "platform/core/Engine.h"

#include <memory>

namespace {

Engine& checkingEngine() {
    static std::unique_ptr<Engine> engine = [] {
        auto e = std::make_unique<Engine>(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
        CommandLine options;
        options.headless = true;
        options.assetDir = BR_ASSET_DIR;
        options.dataDir = (fuzz::scratchFolder() / "data").string();
        std::filesystem::create_directories(options.dataDir);
        setUpEngine(*e, options, buttonRushGame());
        return e;
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    checkingEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& engine = checkingEngine();
    const std::string path = fuzz::writeScratchFile("input.scene.json", data, size);
    auto faults = checkSceneFile(engine, path);
    for (const LoadFault& f : faults) (void)f.text();
    fuzz::quietLog(engine.log());
    return 0;
}
