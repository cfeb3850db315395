// One level played by a route with the gamepad (the play tests' RouteFollower), watched
// as a level builder wants it told: the time to the completion panel, the deaths and
// where they happened, the frames, the buttons pressed, and where the run got stuck
// when it did. button-rush-play-level prints it; tests/play/LevelRunPlayTest.cpp reads it.
#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ScenePlay;
class RouteFollower;

struct LevelRunOptions {
    std::string scene;           // "Level7"
    std::string routeFile;       // LevelN.route.json, or any route file
    float seconds = 180;         // play time allowed per try
    int tries = 1;               // after a death the level restarts (the pad's Back), up to this many tries
    float stuckSeconds = 15;     // this long with no waypoint reached and the character within 0.5 m: stuck
    std::optional<float> par{};  // the level's par time, when known
    float reaction = 0;          // seconds a person takes to set off after a wait's cue
    // For the jump-windows tool: sets the follower's timing before each try, and ends
    // the try early (neither a finish nor a death: `stopped`) when it returns true.
    std::function<void(RouteFollower&)> timing{};
    std::function<bool()> enough{};
};

// Where the character was when something happened, and the waypoint it was heading for.
struct RoutePlace {
    Vec3 at{0};
    size_t waypoint = 0;  // counted from 1; 0 past the last one
    Vec3 heading{0};
    float secondsIntoTry = 0;
};

struct LevelRunReport {
    std::string scene, route;
    std::string fault;  // bad input: the run did not start
    bool finished = false;
    float seconds = 0;                       // the level's clock (exact) at the completion panel
    int clockMinutes = 0, clockSeconds = 0;  // as the level stores it (whole seconds, rounded up)
    std::optional<float> par{};
    int tries = 0;
    std::vector<std::pair<std::string, RoutePlace>> deaths;  // what ended a try ("fell off the level"...), and where
    uint64_t frames = 0;                                     // every frame stepped, all tries
    int buttonsPressed = 0, buttons = 0;
    size_t waypoints = 0, waypointsReached = 0;
    std::optional<RoutePlace> stuck{};  // where a try that neither finished nor died ended
    std::string stuckWhy{};             // "no waypoint reached for 15 s", "out of time (180 s)"
    bool stopped = false;               // ended early by the options' `enough`
    std::vector<std::string> errors{};  // error lines the game logged during the run
};

// Loads the level into the play's engine and plays it along the route. Never throws for
// bad input (a route file that cannot be read, a scene not in the build): it lands in
// `fault`.
LevelRunReport runLevelByRoute(ScenePlay& play, const LevelRunOptions& options);

// The report as a few lines of text.
std::string describeLevelRun(const LevelRunReport& report);

// "7" and "Level7" both name Level7.
std::string sceneName(const std::string& level);

// "safe" (the default) is LevelN.route.json, "fast" LevelN.fast.route.json, any other
// name LevelN.<name>.route.json beside the scene, or a route file's path.
std::string routeFile(const std::string& scenesFolder, const std::string& scene, const std::string& route);
