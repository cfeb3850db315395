/*
 * Assembles an engine in one pass: each module is installed into the engine's services, its
 * component types go into one shared registry, and then the modules that depend on each other are
 * connected. The order carries meaning: the assets come first because they supply the registry,
 * storage comes before the advertising settings that read preferences, and the renderer before the
 * painter that draws on its canvas. The game's own hooks run last, when they can find every engine
 * service. Afterwards the screen size and the drawing target can still be changed on the running
 * engine.
 */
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
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/nav/NavModule.h"
#include "platform/particles/ParticlesModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Mesh.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderService.h"
#include "platform/sdk/AdsModule.h"
#include "platform/sdk/AdsSettings.h"
#include "platform/sdk/GamesPlatform.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/StorageModule.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/CanvasPainter.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiSystem.h"

#include <fmt/format.h>

namespace {

// Kind::None leaves the switch and reaches the final return, so every path yields a target.
RenderTarget renderTarget(DisplaySetup display) {
    switch (display.kind) {
        case DisplaySetup::Kind::Offscreen: return RenderTarget::offscreen(display.width, display.height);
        case DisplaySetup::Kind::Window: return RenderTarget::currentContext(display.width, display.height);
        case DisplaySetup::Kind::None: break;
    }
    return RenderTarget::none();
}

}  // namespace

// A failure is logged and becomes an empty string, which setUpEngine in turn takes as "install no
// storage".
std::string resolveDataFolder(const std::string& requested, const DataFolderOwner& owner) {
    try {
        return DataFolder::resolve(owner, requested).path();
    } catch (const std::exception& e) {
        logError(e.what());
        return {};
    }
}

void setUpEngine(Engine& engine, const CommandLine& options, const GameDefinition& game, DisplaySetup display) {
    // A folder given in the options is used as it stands; the default is only looked up when there
    // is none.
    std::filesystem::path assetFolder = options.assetDir.empty() ? defaultAssetFolder() : std::filesystem::path(options.assetDir);
    ComponentRegistry& registry = installAssets(engine, assetFolder);
    // Without a data folder the game runs, but saves and preferences are refused.
    if (!options.dataDir.empty() && !installStorage(engine, options.dataDir))
        logError(fmt::format("The data folder '{}' cannot be used: progress will not be saved", options.dataDir));
    engine.services().emplace<Keyboard>();
    InputSystem& input = installInput(engine);
    input.setMouseAsTouch(options.touch);
    registerInputComponents(registry);
    installAudio(engine, options.headless);
    registerAudioComponents(registry);
    registerPhysicsComponents(registry);
    installPhysics(engine);
    registerNavComponents(registry);
    installNavigation(engine);
    RenderService& render = installRender(engine, renderTarget(display));
    registerRenderComponents(registry);
    registerParticleComponents(registry);
    UiSystem& ui = installUi(engine);
    // The selected control wears the skin's rounded frame (tools/gen-ui-textures).
    engine.services().get<EventSystem>().highlightSprite = "textures/ui/frame.png";
    registerUiComponents(registry);
    // The painter is owned by the engine's services, not by this function, so the pointer handed
    // to the interface below stays good after the return.
    auto& painter = engine.services().emplace<CanvasPainter>(render.canvas(), engine.services().find<AssetDatabase>());
    painter.setShown(render.hasGpu());
    ui.setPainter(&painter);
    // Set for Kind::None as well: a run without pictures still gives the interface a screen size,
    // 1280 x 720 unless the caller chose another.
    ui.setScreenSize(Vec2(display.width, display.height));
    // Settings are layered, the later winning: built-in defaults, then stored preferences if there
    // is a store, then the command line. Each option replaces only its own field, so giving just a
    // latency keeps the mode from the preferences.
    AdsSettings ads;
    if (auto* prefs = engine.services().find<PreferenceStore>()) ads = adsSettingsFromPreferences(*prefs);
    if (auto mode = parseAdsMode(options.ads)) ads.mode = *mode;
    if (options.adsLatency) ads.loadLatency = *options.adsLatency;
    installAds(engine, ads);
    GamesSettings games;
    if (auto mode = parseGamesMode(options.games)) games.mode = *mode;
    installGames(engine, games);
    // Mesh colliders take their triangles from the renderer's meshes.
    engine.services().get<PhysicsWorld>().meshSource = [&engine](const std::string& name, std::vector<Vec3>& vertices,
                                                                 std::vector<int>& triangles) {
        // This runs when physics asks for a mesh, not during set-up, and reaches the database
        // through the captured engine, which must still be alive then. If the load throws, neither
        // list has been touched, and false tells physics that there are no triangles.
        try {
            auto mesh = engine.services().get<AssetDatabase>().load<Mesh>(name);
            vertices = mesh->vertices();
            triangles.assign(mesh->triangles().begin(), mesh->triangles().end());
            return true;
        } catch (const std::exception& e) {
            logError(fmt::format("Mesh collider mesh '{}' couldn't be loaded: {}", name, e.what()));
            return false;
        }
    };
    installTween(engine);
    installAnimation(engine);
    registerAnimComponents(registry);
    // Both hooks are optional, and calling an empty std::function would throw. Components are
    // registered before the game's services are installed.
    if (game.registerComponents) game.registerComponents(registry);
    if (game.install) game.install(engine, options);
}

// Either service may be absent, and the other is still told.
void setScreenSize(Engine& engine, int width, int height) {
    if (auto* render = engine.services().find<RenderService>()) render->setScreenSize(width, height);
    if (auto* ui = engine.services().find<UiSystem>()) ui->setScreenSize(Vec2(width, height));
}

// The size is passed on even when the new target could not be had, so the result speaks only of
// the drawing, not of the interface's size.
bool switchDisplay(Engine& engine, DisplaySetup display) {
    bool drawn = switchRenderTarget(engine, renderTarget(display));
    setScreenSize(engine, display.width, display.height);
    return drawn;
}
