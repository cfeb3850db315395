/*
 * Ties the lava's light to the player and its effect object to the main camera. OnStart() records
 * the height and does the camera part once; OnPhysicsStep() then moves the light, taking x and z
 * from the player and y from the recorded height.
 */
#include "game/mechanisms/LavaController.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Brambel::Core::Plataforms {

void LavaController::OnStart() {
    currentPosY = transform().position().y;
    player.reset(engine().findWithTag("Player"));
    if (GameObject* effect = LavaCamera.get()) {
        if (Camera* cam = Camera::main(engine())) {
            // Parent first: the local position set next is an offset from the camera only once the
            // camera is the parent.
            effect->transform().setParent(&cam->transform(), false);
            effect->transform().setLocalPosition(kCameraEffectPosition);
        } else {
            logWarning("LavaController: no main camera to hang the lava effect on");
        }
    }
}

void LavaController::OnPhysicsStep() {
    // A level whose character is made on the same first frame has it a step
    // later.
    if (!player && !looked_) player.reset(engine().findWithTag("Player"));
    // The search above repeats each step until a player and a light have both been present once;
    // after that a lost player is not looked up again.
    GameObject* who = player.get();
    GameObject* light = LavaLight.get();
    if (!who || !light) return;
    looked_ = true;
    Vec3 p = who->transform().position();
    light->transform().setPosition(Vec3(p.x, currentPosY, p.z));
}

void LavaController::Describe(TypeBuilder<LavaController>& t) {
    t.field("LavaLight", &LavaController::LavaLight)
        .field("LavaCamera", &LavaController::LavaCamera)
        .field("player", &LavaController::player)
        .field("currentPosY", &LavaController::currentPosY);
}

}  // namespace Brambel::Core::Plataforms
