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
#include "platform/tween/TweenModule.h"
#include "platform/ui/UiModule.h"

#include <SDL.h>
#include <fmt/format.h>

#include <filesystem>

std::string resolveDataFolder(const std::string& requested) {
    std::string folder = requested;
    if (folder.empty()) {
        char* pref = SDL_GetPrefPath("Brambel", "ButtonRush");
        if (!pref) return {};
        folder = pref;
        SDL_free(pref);
    }
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return {};
    return folder;
}

void setUpEngine(Engine& engine, const CommandLine& options, const GameDefinition& game) {
    std::filesystem::path assetFolder = options.assetDir.empty() ? defaultAssetFolder() : std::filesystem::path(options.assetDir);
    ComponentRegistry& registry = installAssets(engine, assetFolder);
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
