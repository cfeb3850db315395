// The camera rig of the hub and the levels: follows the character, turns about
// it and tilts with the active device's right stick.
#pragma once

#include "game/player/PivotBasedCameraRig.h"

class FreeLookCam : public PivotBasedCameraRig {
public:
    float m_MoveSpeed = 1;
    float m_TurnSpeed = 1.5f;
    float m_TurnSmoothing = 0;
    float m_TiltMax = 75;
    float m_TiltMin = 45;
    bool m_LockCursor = false;
    bool m_VerticalAutoReturn = false;
    float m_LookAngle = 0;
    float m_TiltAngle = 0;
    Vec3 m_PivotEulers{0};
    Quat m_PivotTargetRot{1, 0, 0, 0};
    Quat m_TransformTargetRot{1, 0, 0, 0};
    float temp_MoveSpeed = 0;
    float MouseScale = 0.9f;

    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<FreeLookCam>& t);

protected:
    void FollowTarget(float deltaTime) override;

private:
    // How much of the way to the target one follow of `deltaTime` covers.
    float followFraction(float deltaTime) const;
    void HandleRotationMovement();
    void setCursor(bool locked);
    Routine StartUpSnap();
    Routine GiveTouchControlsBack();
};
