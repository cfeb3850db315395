/*
 * Turns off the sky post-processing effect on two cameras at different times. OnWake() handles the
 * main camera; OnStart() only finds the level-end camera, whose effect stays as it is until
 * CameraCompleteDisableSky() runs.
 */
#include "game/mechanisms/OceanController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SkySystem.h"

namespace Brambel::Core::Plataforms {

namespace {
SkyPostEffect* effectOn(class Camera* cam) { return cam ? cam->gameObject().getComponent<SkyPostEffect>() : nullptr; }
}  // namespace

void OceanController::OnWake() {
    // The member named Camera hides the class of that name inside these methods, hence `::Camera`
    // here and `class Camera` in OnStart().
    Camera.reset(::Camera::main(engine()));
    if (SkyPostEffect* fx = effectOn(Camera.get())) fx->setEnabled(false);
    else
        logWarning(
            "OceanController: the main camera has no sky post-processing "
            "effect to switch off");
}

void OceanController::OnStart() {
    // The level-end camera hangs under the completion scenery, which stays hidden until
    // the level ends: it is looked up hidden or not.
    GameObject* o = engine().activeScene().findIncludingInactive(kFinalCameraPath);
    // Replaces whatever the field held. If the object or its camera is not found the reference is
    // empty, and CameraCompleteDisableSky() then does nothing.
    CameraFinal.reset(o ? o->getComponent<class Camera>() : nullptr);
}

void OceanController::CameraCompleteDisableSky() {
    if (SkyPostEffect* fx = effectOn(CameraFinal.get())) fx->setEnabled(false);
}

void OceanController::Describe(TypeBuilder<OceanController>& t) {
    t.field("Camera", &OceanController::Camera)
        .field("CameraFinal", &OceanController::CameraFinal)
        .operation("CameraCompleteDisableSky", &OceanController::CameraCompleteDisableSky);
}

}  // namespace Brambel::Core::Plataforms
