/*
 * Drives a scene along a route file with a RouteFollower and turns what happened into a
 * LevelRunReport. runLevelByRoute reads the route, loads the scene and gives the follower a
 * callback that looks, after a stepped frame, for a finish, a death, a standstill or the caller's
 * early stop. A death restarts the level while tries remain; the other endings close the run. The
 * LevelController and the fall listeners belong to the loaded scene, so they are looked up again
 * for each try, while the follower and the report carry over. A fault is printed alone by
 * describeLevelRun.
 */
#include "LevelRun.h"

#include "game/level/FallDetecter.h"
#include "game/level/LevelController.h"
#include "game/mechanisms/LavaController.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "playkit/RouteFollower.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

// RouteFollower and describeLevelRun count with a literal 60, so changing this alone would make
// their seconds disagree with the ones here.
constexpr int kFramesASecond = 60;
constexpr int kWatchAfterRoute = 3;  // seconds

LevelController* levelController(Engine& engine) {
    GameObject* o = engine.activeScene().findIncludingInactive("Game/LevelController");
    return o ? o->getComponent<LevelController>() : nullptr;
}

// Notes in `fell` which fall volume the character fell into (a lava pool has one of its
// own, just under its surface).
void watchFalls(Engine& engine, const std::shared_ptr<std::string>& fell) {
    for (FallDetecter* f : engine.activeScene().findObjectsOfType<FallDetecter>(true)) {
        Transform* parent = f->gameObject().transform().parent();
        bool lava = parent && parent->gameObject().getComponent<Brambel::Core::Plataforms::LavaController>();
        // The listener holds its own reference to the string, so the string outlives the try that
        // made it. When several volumes fire, the last one is kept.
        f->onFall.addListener([fell, lava] { *fell = lava ? "fell into the lava" : "fell off the level"; });
    }
}

// What ended the try, or "" while the character plays on.
std::string deathOf(Engine& engine, LevelController& level, const std::string& fell) {
    GameObject* p = engine.findWithTag("Player");
    auto* c = p ? p->getComponent<SimpleCharacterControl>() : nullptr;
    if (c && !c->Life) return "caught by an enemy";
    // A fall is not a death by itself: the try ends once the panel is active, and `fell` only
    // words the cause.
    GameObject* over = level.PanelGameOver.get();
    if (over && over->activeInHierarchy()) return fell.empty() ? "game over (spikes, or another hazard)" : fell;
    return "";
}

std::string point(Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }

std::string place(const RoutePlace& p, size_t waypoints) {
    Vec3 d = p.heading - p.at;
    // Height is left out, as in the follower's own distance to a waypoint.
    d.y = 0;
    if (p.waypoint == 0)
        return fmt::format("at {} after {:.1f} s, past the route's last waypoint {} ({:.1f} m away)", point(p.at), p.secondsIntoTry,
                           point(p.heading), glm::length(d));
    return fmt::format("at {} after {:.1f} s, heading for waypoint {} of {} at {} ({:.1f} m away)", point(p.at), p.secondsIntoTry,
                       p.waypoint, waypoints, point(p.heading), glm::length(d));
}

}  // namespace

LevelRunReport runLevelByRoute(ScenePlay& play, const LevelRunOptions& options) {
    Engine& engine = play.engine();
    LevelRunReport report;
    report.scene = options.scene;
    report.route = std::filesystem::path(options.routeFile).filename().string();
    report.par = options.par;
    // Errors logged before this run are skipped. The mark never moves, so takeErrors must run only
    // once per run or lines would be reported twice.
    size_t logged = engine.log().captured().size();
    const uint64_t firstFrame = engine.time().frameCount();
    auto frame = [&] { play.frames(1); };
    auto takeErrors = [&] {
        auto lines = engine.log().captured();
        for (size_t i = logged; i < lines.size(); ++i)
            if (lines[i].level == LogLevel::Error) report.errors.push_back(lines[i].text);
    };

    std::vector<Waypoint> route;
    try {
        route = loadRoute(options.routeFile);
    } catch (const std::exception& e) {
        // A broken file's JSON error does not name it.
        std::string what = e.what();
        // loadRoute's own errors already begin with the path, so it is put only before those that
        // do not.
        report.fault = what.starts_with(options.routeFile) ? what : options.routeFile + ": " + what;
        return report;
    }
    report.waypoints = route.size();
    if (route.empty()) {
        report.fault = options.routeFile + ": the route has no waypoints";
        return report;
    }
    if (!engine.scenes().loadSceneNow(options.scene)) {
        report.fault = "the scene " + options.scene + " could not be loaded";
        takeErrors();
        return report;
    }

    // The follower steps the play frame by frame, as in the play tests.
    RouteFollower player(play, [&] { return engine.findWithTag("Player"); });
    if (options.reaction > 0) {
        // 0.25 s gives lround(0.25 * 60) = 15 frames.
        int frames = static_cast<int>(std::lround(options.reaction * kFramesASecond));
        player.reaction = [frames](size_t) { return frames; };
    }
    // Runs once, after the plain reaction is set, so a reaction given here replaces it and holds
    // for all tries.
    if (options.timing) options.timing(player);
    for (int attempt = 1; attempt <= std::max(1, options.tries); ++attempt) {
        report.tries = attempt;
        play.frames(kFramesASecond / 2);  // the first frames make the character
        LevelController* level = levelController(engine);
        if (!level) {
            report.fault = options.scene + " has no Game/LevelController";
            break;
        }
        // A fresh string for each try, so an earlier fall cannot explain a later death.
        auto fell = std::make_shared<std::string>();
        watchFalls(engine, fell);
        // No waypoint reached for a long time with the character staying within 0.5 m of
        // where it was (at a wall, at a closed door, waiting for a mechanism that never
        // comes): stuck. A wait at a trap lasts a few seconds.
        size_t lastReached = 0;
        // The anchor moves only on a newly reached waypoint or beyond 0.5 m, so slow drift adds
        // up: at 0.01 m a frame the count starts again after about 50 frames.
        Vec3 anchor(0);
        int framesStill = 0;
        int framesInTry = 0;
        bool stuck = false, completed = false;
        std::string death;
        auto here = [&] {
            RoutePlace p;
            if (GameObject* c = engine.findWithTag("Player")) p.at = c->transform().position();
            size_t next = std::min(player.reached(), route.size() - 1);
            // `completed` is still false while follow() runs, so the callback sees a waypoint from
            // 1 up: with 2 of 5 reached, this is 3 and the heading is route[2].
            p.waypoint = completed ? 0 : next + 1;
            p.heading = route[completed ? route.size() - 1 : next].at;
            p.secondsIntoTry = static_cast<float>(framesInTry) / kFramesASecond;
            return p;
        };
        RoutePlace last;
        try {
            completed = player.follow(route, options.seconds, [&] {
                ++framesInTry;
                last = here();
                if (player.reached() != lastReached || glm::length(last.at - anchor) > 0.5f) {
                    lastReached = player.reached();
                    anchor = last.at;
                    framesStill = 0;
                } else {
                    ++framesStill;
                }
                // With 15 s, the 901st still frame in a row is the first to count as stuck.
                stuck = framesStill > options.stuckSeconds * kFramesASecond;
                death = deathOf(engine, *level, *fell);
                // A death or a finish in the same frame wins over `enough`, which is then not even
                // asked.
                report.stopped = death.empty() && !level->isFinish && options.enough && options.enough();
                return level->isFinish || !death.empty() || stuck || report.stopped;
            });
        } catch (const std::exception& e) {
            // The follower throws when the scene lacks an object the route waits for.
            report.fault = e.what();
            break;
        }
        // An early stop records no waypoints, death or stuck place; the caller judges it by the
        // buttons.
        if (report.stopped) {
            report.buttonsPressed = level->ButtonsTouch;
            report.buttons = level->TotalButtons;
            break;
        }
        // After the route's last waypoint the character lands, on the last button or
        // over the edge: the run watches a few seconds more.
        if (completed)
            for (int f = 0; f < kWatchAfterRoute * kFramesASecond && !level->isFinish && death.empty(); ++f) {
                frame();
                ++framesInTry;
                death = deathOf(engine, *level, *fell);
                last = here();
            }
        // Read before a restart replaces the scene; each try overwrites the last one's numbers.
        report.buttonsPressed = level->ButtonsTouch;
        report.buttons = level->TotalButtons;
        // follow() leaves its loop at the last waypoint before updating reached(), so a completed
        // route needs its full size here. The furthest try is kept.
        report.waypointsReached = std::max(report.waypointsReached, completed ? route.size() : player.reached());
        if (level->isFinish) {
            report.finished = true;
            report.seconds = level->currentTime;
            report.clockMinutes = static_cast<int>(level->displayMinutes);
            report.clockSeconds = static_cast<int>(level->displaySeconds);
            break;
        }
        if (!death.empty()) {
            report.deaths.emplace_back(death, last);
            if (attempt == std::max(1, options.tries)) break;
            // The pad's Back restarts the level, as the game-over panel's Restart does.
            auto& input = engine.services().get<InputSystem>();
            // The restart shows as a different active scene; the wait for it ends after 180 frames
            // at most. `level` belongs to the old scene and must not be used past this point.
            Scene* before = &engine.activeScene();
            input.handlePadButton(0, PadButton::Back, true);
            // A frame must pass between press and release for the game to see the button down.
            frame();
            input.handlePadButton(0, PadButton::Back, false);
            for (int f = 0; f < 3 * kFramesASecond && &engine.activeScene() == before; ++f) frame();
            frame();
            continue;
        }
        report.stuck = last;
        // Being stuck is checked first, because follow() also returns false then and would read as
        // out of time.
        report.stuckWhy = stuck        ? fmt::format("no waypoint reached for {:.0f} s", options.stuckSeconds)
                          : !completed ? fmt::format("out of time ({:.0f} s)", options.seconds)
                                       : std::string("the route ended before the last button");
        break;
    }
    // Counts the start-up frames, the watch after the route and the restarts too, unlike
    // framesInTry.
    report.frames = engine.time().frameCount() - firstFrame;
    takeErrors();
    return report;
}

std::string describeLevelRun(const LevelRunReport& r) {
    if (!r.fault.empty()) return fmt::format("{} by {}: could not be played: {}\n", r.scene, r.route, r.fault);
    std::string out = fmt::format("{} by {}: {}\n", r.scene, r.route, r.finished ? "finished" : "NOT finished");
    auto line = [&](const char* what, const std::string& value) { out += fmt::format("  {:<17} {}\n", what, value); };
    if (r.finished) {
        // Par is held against the stored whole seconds, not the exact time: 01:05 is 65, which
        // meets a par of 66 but not one of 65.
        std::string par =
            r.par ? fmt::format(", par {:.0f} s{}", *r.par, r.clockMinutes * 60 + r.clockSeconds < *r.par ? "" : ": NOT within par") : "";
        line("time",
             fmt::format("{:.1f} s to the completion panel (stored as {:02d}:{:02d}{})", r.seconds, r.clockMinutes, r.clockSeconds, par));
    } else {
        line("time", "the completion panel was not reached");
    }
    line("deaths", fmt::format("{}{}", r.deaths.size(), r.tries > 1 ? fmt::format(" in {} tries", r.tries) : ""));
    for (const auto& [what, where] : r.deaths) line("", what + " " + place(where, r.waypoints));
    line("frames", fmt::format("{} ({:.1f} s of play at 60 frames a second)", r.frames, r.frames / 60.0));
    line("buttons pressed", fmt::format("{} of {}", r.buttonsPressed, r.buttons));
    if (!r.finished) line("waypoints", fmt::format("{} of {} reached", r.waypointsReached, r.waypoints));
    if (r.stuck) line("stuck", r.stuckWhy + ", " + place(*r.stuck, r.waypoints));
    if (!r.errors.empty()) {
        line("errors logged", std::to_string(r.errors.size()));
        // Only the first five are printed; the line above gives the full count.
        for (size_t i = 0; i < r.errors.size() && i < 5; ++i) line("", r.errors[i]);
    }
    return out;
}

std::string sceneName(const std::string& level) {
    // An empty name also has no non-digit, so it is ruled out first and returned unchanged.
    bool digits = !level.empty() && level.find_first_not_of("0123456789") == std::string::npos;
    return digits ? "Level" + level : level;
}

std::string routeFile(const std::string& scenesFolder, const std::string& scene, const std::string& route) {
    namespace fs = std::filesystem;
    const fs::path scenes(scenesFolder);
    if (route.empty() || route == "safe") return (scenes / (scene + ".route.json")).string();
    // An existing path wins over a route name. Anything with a slash or ending in .json is taken
    // as a path even if absent, so loadRoute reports the file as the user typed it.
    if (fs::exists(route) || route.find('/') != std::string::npos || route.ends_with(".json")) return route;
    return (scenes / (scene + "." + route + ".route.json")).string();
}
