/*
 * Keeps a single sign-in component alive across scenes and drives the games service through it.
 * OnWake settles which instance stays, then OnStart activates the service, sets the leaderboard
 * and begins one sign-in whose result arrives in a callback. Whether the player is signed in is
 * asked of the service each time and not stored here.
 */
#include "game/services/PlayGamesManager.h"

#include <stdexcept>

#include "game/services/GPGSIds.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/sdk/GamesPlatform.h"

Ref<PlayGamesManager> PlayGamesManager::gameInstance;

GamesPlatform& PlayGamesManager::platform() const {
    // For calls that cannot go on without the service, hence the exception; Authenticated looks it
    // up itself and treats a missing service as not signed in.
    auto* games = engine().services().find<GamesPlatform>();
    if (!games) throw std::runtime_error("PlayGamesManager: the games services are not installed");
    return *games;
}

bool PlayGamesManager::Authenticated() const {
    auto* games = engine().services().find<GamesPlatform>();
    return games && games->isActive() && games->localUserAuthenticated();
}

void PlayGamesManager::OnWake() {
    // The first instance wins. A later one destroys its own object, and its duplicate flag keeps
    // OnStart from signing in again should it still run.
    if (gameInstance.get()) {
        duplicate = true;
        engine().destroy(gameObject());
        return;
    }
    gameInstance = this;
    engine().dontDestroyOnLoad(gameObject());
}

void PlayGamesManager::OnDestroy() {
    // A duplicate being destroyed must not empty the reference to the instance that stays.
    if (gameInstance.get() == this) gameInstance.reset();
}

void PlayGamesManager::StartPlayGames() {
    platform().activate();
    engine().log().write(LogLevel::Info, "Activando Google Plya games");
}

void PlayGamesManager::OnStart() {
    if (duplicate) return;
    StartPlayGames();
    if (Authenticated() || mAuthenticating) {
        engine().log().write(LogLevel::Warning, "Ignoring repeated call to Authenticate().");
        return;
    }
    GamesPlatform& games = platform();
    games.activate();
    games.setDefaultLeaderboard(GPGSIds::leaderboard_main);
    // Set before the request: if the callback ran at once, setting it afterwards would leave it
    // true for good.
    mAuthenticating = true;
    Ref<PlayGamesManager> self(this);
    games.authenticate([self](bool success) {
        PlayGamesManager* manager = self.get();
        // The answer may come after the component has been destroyed; it is then dropped.
        if (!manager) return;
        manager->mAuthenticating = false;
        if (success) manager->engine().log().write(LogLevel::Info, "Login successful!");
        else manager->engine().log().write(LogLevel::Warning, "Failed to sign in with Google Play Games.");
    });
}

void PlayGamesManager::ShowAchievements() {
    // Checking first also keeps platform() from throwing when no service is installed.
    if (Authenticated()) platform().showAchievementsUI();
}

void PlayGamesManager::GooglePlayLogin() { engine().log().write(LogLevel::Info, "Load & login Google PlayGames"); }

// Changes only isLogged, which Authenticated does not consult.
void PlayGamesManager::GooglePlayLoggedIn(bool success) { isLogged = success; }

void PlayGamesManager::Describe(TypeBuilder<PlayGamesManager>& t) {
    t.field("isLogged", &PlayGamesManager::isLogged)
        .operation("ShowAchievements", &PlayGamesManager::ShowAchievements)
        .operation("GooglePlayLogin", &PlayGamesManager::GooglePlayLogin)
        .operation("GooglePlayLoggedIn", &PlayGamesManager::GooglePlayLoggedIn);
}
