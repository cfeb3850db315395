/*
 * Fills m_Cam and m_Pivot on waking, so a subclass can use them once this OnWake returns.
 */
#include "game/player/PivotBasedCameraRig.h"

#include "platform/render/Camera.h"

void PivotBasedCameraRig::OnWake() {
    Camera* cam = gameObject().getComponentInChildren<Camera>(true);
    m_Cam.reset(cam ? &cam->gameObject() : nullptr);
    // Without a camera both references end up empty.
    m_Pivot.reset(cam ? cam->transform().parentObject() : nullptr);
}

void PivotBasedCameraRig::Describe(TypeBuilder<PivotBasedCameraRig>& t) { t.inherit<AbstractTargetFollower>(); }
