// The route player (game/autoplay/RoutePlayer.h) on a whole-scene test's engine: it
// steps the run with ScenePlay::frames, so scripted input events keep their times.
// Routes and their waypoints: game/autoplay/Route.h.
#pragma once

#include "game/autoplay/RoutePlayer.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/assets/Json.h"
#include "platform/input/InputSystem.h"
#include "support/ScenePlay.h"

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class RouteFollower : public RoutePlayer {
public:
    RouteFollower(ScenePlay& play, std::function<GameObject*()> player)
        : RoutePlayer(
              play.engine(), [&play] { play.frames(1); }, std::move(player)) {}
};
