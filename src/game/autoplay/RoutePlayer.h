// Plays a level the way a person would with a gamepad: steers the character towards
// each waypoint of a route (Route.h) with the left stick (the camera looks along +Z),
// presses A at the waypoints marked as jumps, lets go after a "settle" waypoint until
// the character stands again, and holds still where the route waits (for a mechanism
// to go under a height, or for some seconds), so a route through a timed mechanism
// never depends on luck. The play tests, the level benchmarks and the play-level tool
// drive their runs with it; each steps its engine its own way.
#pragma once

#include "game/autoplay/Route.h"

#include <cstddef>
#include <functional>
#include <vector>

class Engine;
class GameObject;

class RoutePlayer {
public:
    // `step` runs one frame of the engine; `player` finds the character (null while
    // there is none).
    RoutePlayer(Engine& engine, std::function<void()> step, std::function<GameObject*()> player);

    // Follows the route; true when every waypoint was reached within `seconds`. An
    // optional check runs every frame and stops the run when it returns true. Throws
    // std::runtime_error when the route waits for an object the scene lacks.
    bool follow(const std::vector<Waypoint>& route, float seconds, const std::function<bool()>& stop = {});
    // The waypoints reached in the last run; the next one is the one it was heading for.
    size_t reached() const { return reached_; }
    // Whether the last frame of the run stood still on purpose (a wait, a settle).
    bool holding() const { return holding_; }

    // Lets go of the stick and of A, and runs a frame.
    void releaseAll();

private:
    void steer(Vec3 d);
    void button(bool down);

    Engine& engine_;
    std::function<void()> step_;
    std::function<GameObject*()> player_;
    bool jumpHeld_ = false;
    size_t reached_ = 0;
    bool holding_ = false;
};
