/*
 * Plays the part of a games service: sign-in and one achievements overlay. The order is activate,
 * then authenticate, then showAchievementsUI. The sign-in answer passes through the worker thread
 * to the main-thread dispatcher, and authenticated_ changes only there, so the screen stays closed
 * until that answer has been delivered.
 */
#include "platform/sdk/GamesPlatform.h"

#include <cstdio>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/sdk/AchievementsOverlay.h"
#include "platform/sdk/MainThreadDispatcher.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

GamesPlatform::GamesPlatform(Engine& engine, GamesSettings settings, MainThreadDispatcher& dispatcher)
    : engine_(engine), settings_(settings), dispatcher_(dispatcher) {}

GamesPlatform::~GamesPlatform() = default;

GamesPlatform* GamesPlatform::find() {
    Engine* engine = Engine::tryCurrent();
    return engine ? engine->services().find<GamesPlatform>() : nullptr;
}

void GamesPlatform::activate() {
    active_ = true;
    ++activations_;
}

void GamesPlatform::authenticate(std::function<void(bool)> done) {
    // Thrown at once to the caller, before the request is counted; done is not called.
    if (!active_) throw std::logic_error("the games services are not the active social platform");
    ++signInRequests_;
    // Copied now, so changing the settings while the answer waits does not alter its outcome.
    GamesMode mode = settings_.mode;
    worker_.submit(
        [this, mode, done = std::move(done)]() mutable {
            dispatcher_.post([this, mode, done = std::move(done)] {
                // Each answer overwrites the last: a later attempt in any mode but SignIn signs
                // the player out again.
                authenticated_ = mode == GamesMode::SignIn;
                if (mode == GamesMode::Cancel)
                    engine_.log().write(LogLevel::Info, "Games services stand-in: the player cancelled the sign-in.");
                if (done) done(authenticated_);
            });
        },
        settings_.latency);
}

void GamesPlatform::showAchievementsUI() {
    // A second call while the screen is open is ignored, which also protects the remembered
    // selection from being replaced by the overlay's own button.
    if (!authenticated_ || overlay_.get()) return;
    // Without a source the screen still opens, with an English heading and no entries.
    AchievementsScreen screen = source_ ? source_() : AchievementsScreen{"Achievements", {}};
    EventSystem* events = EventSystem::current();
    selectedBefore_ = events ? events->currentSelectedGameObject() : nullptr;
    GameObject& overlay = AchievementsOverlay::create(engine_, *this, screen);
    overlay_ = &overlay;
    if (events)
        if (Button* close = overlay.getComponent<AchievementsOverlay>()->closeButton()) events->SetSelectedGameObject(&close->gameObject());
}

void GamesPlatform::closeAchievementsUI() {
    if (GameObject* o = overlay_.get()) engine_.destroy(*o);
    // Cleared at once so that overlay() reads null and the screen can be opened again.
    overlay_.reset();
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(selectedBefore_.get());
    selectedBefore_.reset();
}

GamesPlatform& installGames(Engine& engine, const GamesSettings& settings) {
    if (auto* existing = engine.services().find<GamesPlatform>()) {
        existing->setSettings(settings);
        return *existing;
    }
    MainThreadDispatcher& dispatcher = installMainThreadDispatcher(engine);
    char latency[32];
    std::snprintf(latency, sizeof latency, "%g", settings.latency);
    engine.log().write(LogLevel::Info,
                       "Games services stand-in: " + std::string(gamesModeName(settings.mode)) + ", answers after " + latency + " s.");
    return engine.services().emplace<GamesPlatform>(engine, settings, dispatcher);
}
