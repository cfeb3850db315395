// Plays a level the way a person would with the keyboard: steers the character towards
// each waypoint of a route with W A S D (the camera looks along +Z) and presses Space
// at the waypoints marked as jumps. Routes live beside their scenes as JSON:
//   {"waypoints": [{"at": [x, y, z], "jump": true, "tolerance": 0.4}, ...]}
#pragma once

#include "platform/assets/Json.h"
#include "platform/input/InputSystem.h"
#include "support/ScenePlay.h"

#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

struct Waypoint {
    Vec3 at{0};
    bool jump = false;
    float tolerance = 0.4f;
};

inline std::vector<Waypoint> loadRoute(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": no route file");
    Json doc = Json::parse(in);
    std::vector<Waypoint> route;
    for (auto& w : doc.at("waypoints")) {
        Waypoint p;
        auto a = w.at("at");
        p.at = {a.at(0).get<float>(), a.at(1).get<float>(), a.at(2).get<float>()};
        p.jump = w.value("jump", false);
        p.tolerance = w.value("tolerance", 0.4f);
        route.push_back(p);
    }
    return route;
}

class RouteFollower {
public:
    RouteFollower(ScenePlay& play, std::function<GameObject*()> player) : play_(play), player_(std::move(player)) {}

    // Follows the route; true when every waypoint was reached within `seconds`. An
    // optional check runs every frame and stops the run when it returns true.
    bool follow(const std::vector<Waypoint>& route, float seconds, const std::function<bool()>& stop = {}) {
        size_t next = 0;
        int jumpFrames = 0;
        int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames && next < route.size(); ++f) {
            GameObject* p = player_();
            if (!p) {
                play_.frames(1);
                continue;
            }
            Vec3 at = p->transform().position();
            Vec3 d = route[next].at - at;
            d.y = 0;
            if (glm::length(d) < route[next].tolerance) {
                if (route[next].jump) jumpFrames = 8;
                ++next;
                if (next == route.size()) break;
                d = route[next].at - at;
                d.y = 0;
            }
            steer(d);
            press(Key::Space, jumpFrames-- > 0);
            play_.frames(1);
            reached_ = next;
            if (stop && stop()) break;
        }
        releaseAll();
        return next >= route.size();
    }
    size_t reached() const { return reached_; }

    void releaseAll() {
        for (Key k : {Key::W, Key::A, Key::S, Key::D, Key::Space}) press(k, false);
        play_.frames(1);
    }

private:
    void steer(Vec3 d) {
        float len = glm::length(d);
        Vec3 n = len > 1e-4f ? d / len : Vec3(0);
        // Eight directions: a key is held while the waypoint lies more than 22.5° its way.
        press(Key::W, n.z > 0.38f);
        press(Key::S, n.z < -0.38f);
        press(Key::D, n.x > 0.38f);
        press(Key::A, n.x < -0.38f);
    }
    void press(Key k, bool down) {
        auto& input = play_.engine().services().get<InputSystem>();
        if (input.keyboard().held(k) != down) input.handleKey(k, down);
    }

    ScenePlay& play_;
    std::function<GameObject*()> player_;
    size_t reached_ = 0;
};
