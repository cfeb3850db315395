// The camera rig of the hub and the levels: follows the character, turns about it and
// tilts with the active device's right stick, with a finger dragged on the look area,
// and with the mouse while its right button is held or the look key has captured it.
#pragma once

#include "game/player/AccessOptions.h"
#include "game/player/CameraClearance.h"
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

    // Degrees of turn for a drag across the whole screen width, and of tilt for one
    // across its height, at sensitivity 1 (a finger or the mouse).
    static constexpr float kPointerTurnDegrees = 180;
    static constexpr float kPointerTiltDegrees = 100;
    // The preference that scales all camera turning (1 when unset), and its bounds.
    // The axes, the turning towards the run and the kick follow accessibility::Options.
    static constexpr const char* kSensitivityKey = accessibility::kSensitivityKey;
    static constexpr float kMinSensitivity = accessibility::kMinSensitivity;
    static constexpr float kMaxSensitivity = accessibility::kMaxSensitivity;
    // Turning towards the run: after this long without a turn from the player, at
    // this share of the remaining angle per second, while the character runs at least
    // this fast and not more than kAutoTurnWidest degrees away from where the camera looks.
    static constexpr float kAutoTurnWait = 0.6f;
    static constexpr float kAutoTurnRate = 1.5f;
    static constexpr float kAutoTurnMinSpeed = 1.0f;
    static constexpr float kAutoTurnWidest = 120;
    float sensitivity() const;
    bool mouseLookCaptured() const { return captured_; }
    // What keeps the character in view: the camera's pull-in and the props it fades.
    const CameraClearance& clearance() const { return clearance_; }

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
    // This frame's turn towards the way the character runs (degrees), 0 when the
    // option is off or the player turned the camera lately.
    float autoTurn(bool turnedByHand);
    // This frame's turn (x) and upward tilt (y) in degrees from a finger or the mouse.
    Vec2 pointerLook(float sensitivity) const;
    void updateMouseCapture();
    void setCursor(bool locked);
    Routine StartUpSnap();
    Routine GiveTouchControlsBack();

    bool mouseLook_ = false;
    float sinceHandTurn_ = 0;
    Vec3 lastTargetPosition_{0};
    bool haveTargetPosition_ = false;
    bool captured_ = false;
    CameraClearance clearance_;
};
