#include "game/GameComponents.h"

#include "game/data/Save.h"
#include "game/data/SkinsCollecion.h"
#include "game/enemies/EnemiesComponents.h"
#include "game/frontend/FrontendComponents.h"
#include "game/frontend/OptionsAndSkinsComponents.h"
#include "game/frontend/SettingsApply.h"
#include "game/frontend/TextResource.h"
#include "game/ghost/GhostToggle.h"
#include "game/ghost/RaceGhost.h"
#include "game/hub/HubComponents.h"
#include "game/level/LevelComponents.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/SystemLanguage.h"
#include "game/localization/TextoUI.h"
#include "game/mechanisms/MechanismsComponents.h"
#include "game/records/RecordsComponents.h"
#include "game/player/AccessOptions.h"
#include "game/player/PlayerComponents.h"
#include "game/services/AchievementTitles.h"
#include "game/services/ServicesComponents.h"
#include "platform/app/CommandLine.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/sdk/AdOverlayTexts.h"
#include "platform/sdk/GamesPlatform.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/UiSystem.h"

#include <cstdio>

namespace {

void registerGameComponents(ComponentRegistry& registry) {
    registerDataComponents(registry);
    registerLocalizationComponents(registry);
    registerLevelComponents(registry);
    // The ghost of the best run: the pause panel's switch.
    registerGhostComponents(registry);
    // Medals, splits and the tables of records.
    registerRecordsComponents(registry);
    registerPlayerComponents(registry);
    registerServicesComponents(registry);
    // The hub world: its controller, the level portals and the first-run intro.
    registerHubComponents(registry);
    // The skin page, the options panel and the skin picture tool.
    registerOptionsAndSkinsComponents(registry);
    // Enemies.
    registerEnemiesComponents(registry);
    // The front end: boot scene, main menu, credits, interface helpers.
    registerFrontendComponents(registry);
    // Level mechanisms.
    registerMechanismsComponents(registry);
}

void installGame(Engine& engine, const CommandLine& options) {
    Brambel::ScriptableObjects::registerSkinsAsset(engine.services().get<AssetDatabase>());
    registerTextResources(engine.services().get<AssetDatabase>());
    // Players and tests may ask for another language than the system's.
    if (std::string lang = options.gameOption("lang"); !lang.empty()) overrideSystemLanguage(lang);
    // A shared ghost to race in the levels of this session.
    engine.services().emplace<RaceFiles>().file = options.gameOption("race");
    // The advertisement overlay speaks the player's language.
    engine.services().emplace<AdOverlayTexts>().source = [](std::string_view key) { return LanguageManager::GetText(key); };
    // The player's text size, asked as every layout begins: a change in the options
    // shows on the next frame, and the stored one from the first.
    if (auto* ui = engine.services().find<UiSystem>())
        ui->resources().textScaleSource = [&engine] { return accessibility::textScale(engine); };
    // The player's stored quality, shadows and volumes hold from the first frame on.
    applyStoredSettingsAtStart(engine);
    // A game that cannot keep progress says so once, as it starts.
    tellWhenProgressIsNotKept(engine);
    // The games service's achievements screen lists the game's achievements in the
    // player's language.
    if (auto* games = engine.services().find<GamesPlatform>()) games->setAchievementSource(localizedAchievements);
}

// --print-text KEY: the key's text in the chosen language, for translators.
// --export-ghost LEVEL FILE: the level's best run's ghost, to share.
std::optional<int> runCommand(Engine& engine, const CommandLine& options) {
    if (std::vector<std::string> ghostTo = options.gameOptionValues("export-ghost"); ghostTo.size() == 2) {
        auto* folder = engine.services().find<DataFolder>();
        std::string error = folder ? ghost::exportGhost(folder->path(), ghostTo[0], ghostTo[1]) : std::string("no data folder");
        if (!error.empty()) {
            std::fprintf(stderr, "--export-ghost: %s\n", error.c_str());
            return 1;
        }
        std::printf("wrote the ghost of %s to %s\n", ghostTo[0].c_str(), ghostTo[1].c_str());
        return 0;
    }
    std::string key = options.gameOption("print-text");
    if (key.empty()) return std::nullopt;
    std::printf("%s\n", LanguageManager::GetText(key).c_str());
    return 0;
}

}  // namespace

GameDefinition buttonRushGame() {
    GameDefinition game;
    game.title = "Button Rush";
    game.description = "Button Rush: run, jump and press every button of 22 timed levels.";
    game.dataFolder = {"Brambel", "ButtonRush"};
    game.logFile = "button-rush.log";
    game.options = {{"lang", "Interface language code (en, es, fr, de, it, pt) instead of the system's"},
                    {"print-text", "Print the text of this key in the chosen language and exit (for translators)"},
                    {"export-ghost", "LEVEL FILE: write the best run's ghost of LEVEL (Level7 or 7) to FILE and exit", 2},
                    {"race", "Race this ghost file (one of --export-ghost) beside the player"}};
    game.registerComponents = registerGameComponents;
    game.install = installGame;
    game.command = runCommand;
    return game;
}
