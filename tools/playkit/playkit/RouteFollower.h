// Plays a level the way a person would with a gamepad: steers the character towards
// each waypoint of a route with the left stick (as seen from the camera), presses A
// at the waypoints marked as jumps, and after a "settle" waypoint lets go until the
// character stands again. A waypoint with "waitFor" (an object's path) and "below" (a
// world height) holds the character there until that object has just gone under the
// height (a spike trap's spikes sinking; with "axis": 0 a world x, a piston's head going
// back in; with "rising": true until it has just come up through it instead, a piston's
// head coming out), so a route through a timed mechanism never depends on luck;
// "waitFor" may list several objects, and the first of them to cross the height ends the
// wait (either end of a turning plank coming into line). One with "wait" holds still for
// that many seconds (a bridge lowering, a door opening); one with both waits for the
// object first and then for the seconds (a moving platform crossing a line, then coming
// round to its dock). Routes live beside their scenes as JSON (a person's timing, or a
// press moved by some frames, is set with `reaction` and `movedJump` below):
//   {"waypoints": [{"at": [x, y, z], "jump": true, "tolerance": 0.4, "settle": false,
//                   "waitFor": "Traps/Spikes A/Spikes", "below": -0.3}, ...]}
#pragma once

#include "platform/assets/Json.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "playkit/ScenePlay.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

struct Waypoint {
    Vec3 at{0};
    bool jump = false;
    float tolerance = 0.4f;
    bool settle = false;
    std::string waitFor{};             // empty: no waiting
    std::vector<std::string> orFor{};  // more objects, any of which ends the wait
    float below = 0;
    int axis = 1;         // the world coordinate "below" is about: 0 x, 1 y (up), 2 z
    bool rising = false;  // wait for the object to come up through "below" instead
    float wait = 0.0f;    // seconds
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
        p.settle = w.value("settle", false);
        if (auto f = w.find("waitFor"); f != w.end() && f->is_array()) {
            for (auto& name : *f) (p.waitFor.empty() ? p.waitFor : p.orFor.emplace_back()) = name.get<std::string>();
        } else {
            p.waitFor = w.value("waitFor", std::string());
        }
        p.below = w.value("below", 0.0f);
        p.axis = w.value("axis", 1);
        p.rising = w.value("rising", false);
        if (p.axis < 0 || p.axis > 2) throw std::runtime_error(path + ": a waypoint's axis is 0, 1 or 2");
        p.wait = w.value("wait", 0.0f);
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
        auto& input = play_.engine().services().get<InputSystem>();
        input.handlePadConnect(0);
        size_t next = 0;
        int jumpFrames = 0;
        int settleFrames = 0;
        const Waypoint* waiting = nullptr;
        std::vector<bool> wasAbove;
        int waitFrames = 0;
        int frames = static_cast<int>(seconds * 60);
        int latePress = -1;  // the frame a moved jump is pressed at, after its waypoint
        for (int f = 0; f < frames && next < route.size(); ++f) {
            GameObject* p = player_();
            if (!p) {
                play_.frames(1);
                continue;
            }
            Vec3 at = p->transform().position();
            Vec3 d = route[next].at - at;
            d.y = 0;
            // A jump pressed early: whatever the follower was doing on the way there (a
            // wait, a settle), its waypoint counts as reached now.
            bool early = f == movedJump.frame && next <= movedJump.waypoint && movedJump.waypoint < route.size();
            if (early) {
                next = movedJump.waypoint;
                waiting = nullptr;
                waitFrames = settleFrames = 0;
            }
            if (f == latePress) {
                jumpFrames = 12;
                if (onPress) onPress(movedJump.waypoint, f);
            }
            if (waiting) {
                // Stand until an object has been above the height and then goes under it.
                bool crossed = false;
                for (size_t i = 0; i <= waiting->orFor.size(); ++i) {
                    const std::string& name = i == 0 ? waiting->waitFor : waiting->orFor[i - 1];
                    GameObject* o = play_.find(name);
                    if (!o) throw std::runtime_error("the route waits for " + name + ", which the scene lacks");
                    // "Above" is the side it leaves: over the height, or under it when rising.
                    bool above = (o->transform().position()[waiting->axis] >= waiting->below) != waiting->rising;
                    crossed = crossed || (wasAbove[i] && !above);
                    wasAbove[i] = above;
                }
                if (crossed) {
                    // The cue: a person sets off a reaction time after it.
                    if (reaction) waitFrames += reaction(static_cast<size_t>(waiting - route.data()));
                    waiting = nullptr;
                }
                d = Vec3(0);
            } else if (waitFrames > 0) {
                --waitFrames;
                d = Vec3(0);
            } else if (settleFrames > 0) {
                // Let go until the character stands (or a second has passed).
                auto* c = p->getComponent<SimpleCharacterControl>();
                --settleFrames;
                if (c && c->m_isGrounded && settleFrames < 50) settleFrames = 0;
                d = Vec3(0);
            } else if (early || glm::length(d) < route[next].tolerance) {
                // Held a little: a character just stepping off a pad jumps as it lands.
                if (route[next].jump) {
                    if (next == movedJump.waypoint && f < movedJump.frame) {
                        latePress = movedJump.frame;
                    } else {
                        jumpFrames = 12;
                        if (onPress) onPress(next, f);
                    }
                }
                if (route[next].settle) settleFrames = 60;
                if (!route[next].waitFor.empty()) {
                    waiting = &route[next];
                    wasAbove.assign(waiting->orFor.size() + 1, false);
                }
                waitFrames = static_cast<int>(route[next].wait * 60);
                ++next;
                if (next == route.size()) break;
                d = settleFrames > 0 || waiting || waitFrames > 0 ? Vec3(0) : route[next].at - at;
                d.y = 0;
            }
            steer(d);
            button(jumpFrames-- > 0);
            play_.frames(1);
            reached_ = next;
            if (stop && stop()) break;
        }
        releaseAll();
        return next >= route.size();
    }
    size_t reached() const { return reached_; }

    // A person's timing, for the jump-windows tool (tools/jump-windows): after the cue
    // of the wait at a waypoint (an object crossing its height) the follower holds this
    // many frames more before setting off (15 frames: a 0.25 s reaction).
    std::function<int(size_t waypoint)> reaction;
    // One jump pressed at another frame of the run (counted from follow()'s start) than
    // when its waypoint is reached: earlier, the waypoint counts as reached then (a wait
    // on the way cut short); later, the follower steers on towards the landing and
    // presses then.
    struct MovedJump {
        size_t waypoint = SIZE_MAX;
        int frame = -1;
    } movedJump;
    // Every jump pressed, with its waypoint and the run's frame.
    std::function<void(size_t waypoint, int frame)> onPress;

    // See every stick value and A press before the pad gets it; a recorder may round the
    // value (the gallery's route recorder gives the pad what a script line can hold).
    std::function<void(PadAxis axis, float& value)> onStick;
    std::function<void(bool down)> onJump;

    void releaseAll() {
        steer(Vec3(0));
        button(false);
        play_.frames(1);
    }

private:
    // Full stick towards the waypoint, as seen from the main camera (the stick's up is
    // the camera's forward on the ground); SDL's stick y is positive downwards. A
    // level's camera looks along +Z, where up is +Z and right +X.
    void steer(Vec3 d) {
        float len = glm::length(d);
        Vec3 n = len > 1e-4f ? d / len : Vec3(0);
        float right = n.x, up = n.z;
        if (Camera* cam = Camera::main(play_.engine())) {
            Vec3 f = cam->transform().forward();
            f.y = 0;
            if (glm::length(f) > 1e-3f && (std::fabs(f.x) > 1e-3f || f.z < 0)) {  // turned off +Z
                f = glm::normalize(f);
                up = glm::dot(n, f);
                right = glm::dot(n, Vec3(f.z, 0, -f.x));
            }
        }
        float y = -up;
        if (onStick) onStick(PadAxis::LeftX, right), onStick(PadAxis::LeftY, y);
        auto& input = play_.engine().services().get<InputSystem>();
        input.handlePadAxis(0, PadAxis::LeftX, right);
        input.handlePadAxis(0, PadAxis::LeftY, y);
    }
    void button(bool down) {
        if (down == jumpHeld_) return;
        jumpHeld_ = down;
        if (onJump) onJump(down);
        play_.engine().services().get<InputSystem>().handlePadButton(0, PadButton::A, down);
    }

    bool jumpHeld_ = false;
    ScenePlay& play_;
    std::function<GameObject*()> player_;
    size_t reached_ = 0;
};
