/*
 * Drives the character along a route by feeding input to gamepad 0, one engine frame at a time. In
 * each frame follow picks one state: waiting for an object, a timed wait, settling, arriving at a
 * waypoint or walking. It then sends the stick and button before step_ runs the frame. A waypoint
 * that asks for several pauses gets them in that order, because the branches are tested in it.
 * releaseAll ends every run that returns normally with the controls let go.
 */
#include "game/autoplay/RoutePlayer.h"

#include "game/player/SimpleCharacterControl.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

#include <stdexcept>

RoutePlayer::RoutePlayer(Engine& engine, std::function<void()> step, std::function<GameObject*()> player)
    : engine_(engine), step_(std::move(step)), player_(std::move(player)) {}

bool RoutePlayer::follow(const std::vector<Waypoint>& route, float seconds, const std::function<bool()>& stop) {
    auto& input = engine_.services().get<InputSystem>();
    input.handlePadConnect(0);
    size_t next = 0;
    int jumpFrames = 0;
    int settleFrames = 0;
    const Waypoint* waiting = nullptr;
    bool wasAbove = false;
    int waitFrames = 0;
    // Time is counted in frames, 60 to the second: 2.5 seconds allow 150 frames. Frames without a
    // character count too.
    int frames = static_cast<int>(seconds * 60);
    reached_ = 0;
    for (int f = 0; f < frames && next < route.size(); ++f) {
        GameObject* p = player_();
        if (!p) {
            step_();
            continue;
        }
        Vec3 at = p->transform().position();
        Vec3 d = route[next].at - at;
        // Only the horizontal distance decides arrival, so a waypoint's height does not matter
        // here.
        d.y = 0;
        holding_ = true;
        if (waiting) {
            // Stand until the object has been above the height and then goes under it.
            GameObject* o = engine_.activeScene().findIncludingInactive(waiting->waitFor);
            if (!o) throw std::runtime_error("the route waits for " + waiting->waitFor + ", which the scene lacks");
            bool above = o->transform().position()[waiting->axis] >= waiting->below;
            // With "below" at -0.3, heights of -0.5, 0.1 and -0.4 end the wait on the third frame;
            // the first does not count, as wasAbove starts false.
            if (wasAbove && !above) waiting = nullptr;
            wasAbove = above;
            d = Vec3(0);
        } else if (waitFrames > 0) {
            --waitFrames;
            d = Vec3(0);
        } else if (settleFrames > 0) {
            // Let go until the character stands (or a second has passed).
            auto* c = p->getComponent<SimpleCharacterControl>();
            --settleFrames;
            // The count starts at 60 and is lowered first, so being grounded ends the settle from
            // its eleventh frame (49) on, not right at arrival.
            if (c && c->m_isGrounded && settleFrames < 50) settleFrames = 0;
            d = Vec3(0);
        } else if (glm::length(d) < route[next].tolerance) {
            // Held a little: a character just stepping off a pad jumps as it lands.
            if (route[next].jump) jumpFrames = 12;
            if (route[next].settle) settleFrames = 60;
            if (!route[next].waitFor.empty()) {
                // Points into the caller's route, which must not change during the run.
                waiting = &route[next];
                wasAbove = false;
            }
            waitFrames = static_cast<int>(route[next].wait * 60);
            ++next;
            reached_ = next;
            // Arriving at the last waypoint ends the run before another frame is steered.
            if (next == route.size()) break;
            d = settleFrames > 0 || waiting || waitFrames > 0 ? Vec3(0) : route[next].at - at;
            d.y = 0;
        } else {
            holding_ = false;
        }
        steer(d);
        // A stays down for 12 frames, the arrival frame included; the count also runs on through
        // waits.
        button(jumpFrames-- > 0);
        step_();
        reached_ = next;
        if (stop && stop()) break;
    }
    releaseAll();
    return next >= route.size();
}

// Runs a frame of its own so that the engine steps once with the controls released.
void RoutePlayer::releaseAll() {
    steer(Vec3(0));
    button(false);
    step_();
}

// Full stick towards the waypoint; SDL's stick y is positive downwards.
void RoutePlayer::steer(Vec3 d) {
    // The length test avoids dividing by zero when standing still is asked for.
    float len = glm::length(d);
    Vec3 n = len > 1e-4f ? d / len : Vec3(0);
    auto& input = engine_.services().get<InputSystem>();
    input.handlePadAxis(0, PadAxis::LeftX, n.x);
    input.handlePadAxis(0, PadAxis::LeftY, -n.z);
}

// Passes on changes only; jumpHeld_ carries the last state sent from one run to the next.
void RoutePlayer::button(bool down) {
    if (down == jumpHeld_) return;
    jumpHeld_ = down;
    engine_.services().get<InputSystem>().handlePadButton(0, PadButton::A, down);
}
