// A level's route: the waypoints a player who knows the level runs, jumps and waits
// along, as LevelN.route.json beside the scene holds them:
//   {"waypoints": [{"at": [x, y, z], "jump": true, "tolerance": 0.4, "settle": false,
//                   "waitFor": "Traps/Spikes A/Spikes", "below": -0.3, "axis": 1, "wait": 1.5}, ...]}
// "jump" presses A on reaching the point; "settle" lets go until the character stands;
// "waitFor" and "below" hold there until that object has just gone under that height
// (with "axis" 0 or 2 a world x or z instead); "wait" holds still that many seconds.
#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

struct Waypoint {
    Vec3 at{0};
    bool jump = false;
    float tolerance = 0.4f;
    bool settle = false;
    std::string waitFor{};  // empty: no waiting
    float below = 0;
    int axis = 1;       // the world coordinate "below" is about: 0 x, 1 y (up), 2 z
    float wait = 0.0f;  // seconds
};

// Reads a route file; throws std::runtime_error naming the file and what is wrong with
// it (no file, not JSON, a waypoint without its point, an axis other than 0, 1 or 2).
std::vector<Waypoint> loadRoute(const std::string& path);
