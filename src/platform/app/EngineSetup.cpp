#include "platform/app/EngineSetup.h"

#include "platform/app/CommandLine.h"
#include "platform/app/GameDefinition.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetModule.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/anim/AnimModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/input/InputModule.h"
#include "platform/input/Keyboard.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StorageModule.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/UiModule.h"

#include <fmt/format.h>


std::string resolveDataFolder(const std::string& requested) {
    try {
        return DataFolder::resolve(requested).path();
    } catch (const std::exception& e) {
        logError(e.what());
        return {};
    }
}

void setUpEngine(Engine& engine, const CommandLine& options, const GameDefinition& game) {
    std::filesystem::path assetFolder = options.assetDir.empty() ? defaultAssetFolder() : std::filesystem::path(options.assetDir);
    ComponentRegistry& registry = installAssets(engine, assetFolder);
    // Without a data folder the game runs, but saves and preferences are refused.
    if (!options.dataDir.empty() && !installStorage(engine, options.dataDir))
        logError(fmt::format("The data folder '{}' cannot be used: progress will not be saved", options.dataDir));
    engine.services().emplace<Keyboard>();
    installInput(engine);
    registerInputComponents(registry);
    installAudio(engine, options.headless);
    registerAudioComponents(registry);
    installUi(engine);
    registerUiComponents(registry);
    installTween(engine);
    installAnimation(engine);
    registerAnimComponents(registry);
    if (game.registerComponents) game.registerComponents(registry);
    if (game.install) game.install(engine, options);
}
