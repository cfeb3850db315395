// The ocean level's camera switch: the sky's post-processing effect goes off on
// the main camera at once, and on the level-end camera when
// CameraCompleteDisableSky is called.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/render/Camera.h"

namespace Brambel::Core::Plataforms {

class OceanController : public Component {
public:
    Ref<::Camera> Camera;
    Ref<::Camera> CameraFinal;

    static constexpr const char* kFinalCameraPath = "Game/Player Assets/Complete/Places/Camera";

    void CameraCompleteDisableSky();

    void OnWake() override;
    void OnStart() override;

    static void Describe(TypeBuilder<OceanController>& t);
};

}  // namespace Brambel::Core::Plataforms
