// The stand-in for the games-services SDK and the social platform it provides:
// it becomes the engine's active social platform when activated, signs the
// local user in once per run (answering from its own thread, handed to the main
// thread) and shows the achievements screen as an interface overlay. One per
// engine, made by installGames.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/sdk/GamesSettings.h"
#include "platform/sdk/SdkWorker.h"

class Engine;
class GameObject;
class MainThreadDispatcher;

// One entry of the achievements screen as the games console knows it.
struct AchievementEntry {
    std::string id;
    std::string title;
};

// What the achievements screen shows, in the player's language.
struct AchievementsScreen {
    std::string heading;
    std::vector<AchievementEntry> entries;
};

class GamesPlatform {
public:
    GamesPlatform(Engine& engine, GamesSettings settings, MainThreadDispatcher& dispatcher);
    ~GamesPlatform();

    // The current engine's platform; null when games services are not installed.
    static GamesPlatform* find();

    const GamesSettings& settings() const { return settings_; }
    void setSettings(const GamesSettings& settings) { settings_ = settings; }

    // Makes this SDK the engine's active social platform (again: harmless).
    void activate();
    bool isActive() const { return active_; }
    int activations() const { return activations_; }

    void setDefaultLeaderboard(const std::string& id) { defaultLeaderboard_ = id; }
    const std::string& defaultLeaderboard() const { return defaultLeaderboard_; }

    // The active platform's local user.
    bool localUserAuthenticated() const { return authenticated_; }
    // `done` receives the outcome on the main thread. The platform must be
    // active.
    void authenticate(std::function<void(bool success)> done);
    int signInRequests() const { return signInRequests_; }

    // The entries the achievements screen lists, asked for each time it opens
    // (their titles are in the player's language).
    void setAchievementSource(std::function<AchievementsScreen()> source) { source_ = std::move(source); }
    // Opens the achievements overlay; only a signed-in user sees it.
    void showAchievementsUI();
    GameObject* overlay() const { return overlay_.get(); }
    void closeAchievementsUI();

    // Answers everything still waiting now (for tests and tools).
    void flush() { worker_.flush(); }

private:
    Engine& engine_;
    GamesSettings settings_;
    MainThreadDispatcher& dispatcher_;
    bool active_ = false;
    int activations_ = 0;
    bool authenticated_ = false;
    int signInRequests_ = 0;
    std::string defaultLeaderboard_;
    std::function<AchievementsScreen()> source_;
    Ref<GameObject> overlay_;
    Ref<GameObject> selectedBefore_;
    // Last: its thread stops before anything it could reach goes.
    SdkWorker worker_;
};

// The main-thread dispatcher (if not there yet) and the games platform with
// these settings; a second call keeps the platform and applies the settings.
GamesPlatform& installGames(Engine& engine, const GamesSettings& settings = {});
