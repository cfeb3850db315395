/*
 * Turns player input into the rig's yaw and the pivot's tilt, and moves the rig after its target.
 * OnUpdate settles the mouse capture and then turns; FollowTarget, called by the base class
 * according to the update type, moves the rig and hands pivot and camera to the clearance.
 * m_LookAngle and m_TiltAngle hold the wanted angles in degrees, and the transforms are eased or
 * set towards them.
 */
#include "game/player/FreeLookCam.h"

#include "game/player/KeyBindings.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/TouchManager.h"
#include "platform/render/Camera.h"
#include "platform/storage/PreferenceStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

void FreeLookCam::setCursor(bool locked) {
    if (auto* k = engine().services().find<Keyboard>()) {
        k->setCursorLocked(locked);
        k->setCursorVisible(!locked);
    }
}

void FreeLookCam::OnWake() {
    PivotBasedCameraRig::OnWake();
    setCursor(m_LockCursor);
    if (GameObject* pivot = m_Pivot.get()) {
        // Tilting replaces the pivot's x angle alone; y and z are put back from here each time.
        m_PivotEulers = pivot->transform().eulerAngles();
        m_PivotTargetRot = pivot->transform().localRotation();
    }
    m_TransformTargetRot = transform().localRotation();
    // Reduced motion: nothing kicks this rig's camera.
    if (GameObject* camera = m_Cam.get())
        if (auto* c = camera->getComponent<Camera>()) c->kicks = !accessibility::read(engine()).reducedMotion;
    startRoutine(StartUpSnap());
}

Routine FreeLookCam::StartUpSnap() {
    // For the first second the rig catches up with the target almost at once.
    temp_MoveSpeed = m_MoveSpeed;
    // In followFraction 100 times the 0.02 s step clamps to 1, so on the physics pace a frame
    // closes the whole gap.
    m_MoveSpeed = 100;
    co_await WaitForSeconds(1);
    m_MoveSpeed = temp_MoveSpeed;
}

void FreeLookCam::OnEnable() { startRoutine(GiveTouchControlsBack()); }

Routine FreeLookCam::GiveTouchControlsBack() {
    co_await WaitForSeconds(0.5f);
    auto* input = engine().services().find<InputSystem>();
    if (TouchManager* touch = input ? input->touchManager() : nullptr) touch->setControlsEnabled(true);
}

void FreeLookCam::OnUpdate() {
    // Comes first, since pointerLook counts mouse motion only while captured_ is set.
    updateMouseCapture();
    HandleRotationMovement();
    auto* k = engine().services().find<Keyboard>();
    if (m_LockCursor && k && k->mouseWentUp(MouseButton::Left)) setCursor(true);
}

void FreeLookCam::OnDisable() {
    // Forgetting the capture lets a later update notice a change and take the cursor again.
    captured_ = false;
    setCursor(false);
}

float FreeLookCam::sensitivity() const { return accessibility::read(engine()).sensitivity; }

void FreeLookCam::updateMouseCapture() {
    auto* k = engine().services().find<Keyboard>();
    if (!k) return;
    // A time scale below the smallest normal float counts as paused, here and in
    // HandleRotationMovement.
    bool playing = engine().time().timeScale() >= std::numeric_limits<float>::min();
    if (playing && keybindings::wentDown(engine(), keybindings::Action::MouseLook)) mouseLook_ = !mouseLook_;
    // The cursor is held in the window while the mouse looks, and free over a pause panel.
    bool capture = playing && (mouseLook_ || k->mouseHeld(MouseButton::Right));
    if (capture == captured_) return;
    captured_ = capture;
    // When capture ends the cursor still stays locked if m_LockCursor asks for it.
    setCursor(capture || m_LockCursor);
}

Vec2 FreeLookCam::pointerLook(float s) const {
    Vec2 motion(0);
    if (auto* input = engine().services().find<InputSystem>()) motion += input->activeDevice().lookMotion();
    auto* k = engine().services().find<Keyboard>();
    // The mouse's y is flipped before it joins the device's look motion, which counts whether or
    // not the mouse is captured.
    if (k && captured_) motion += Vec2(k->mouseMotion().x, -k->mouseMotion().y);
    return motion * Vec2(kPointerTurnDegrees, kPointerTiltDegrees) * s;
}

float FreeLookCam::followFraction(float deltaTime) const {
    if (m_UpdateType != UpdateType::PhysicsStep) return std::clamp(deltaTime * m_MoveSpeed, 0.0f, 1.0f);
    // The fraction a 0.02 s step covers, compounded over however much of a step this
    // frame is: the same pace as following on every physics step, at any display rate.
    float step = Time::kFixedStep;
    float perStep = std::clamp(step * m_MoveSpeed, 0.0f, 1.0f);
    if (deltaTime <= 0) return 0;
    // At m_MoveSpeed 1 a step covers 0.02. A 0.01 s frame gives 1 - 0.98^0.5, about 0.01005, and
    // two of them leave 0.98 of the gap, just as one step does.
    return 1.0f - std::pow(1.0f - perStep, deltaTime / step);
}

void FreeLookCam::FollowTarget(float deltaTime) {
    GameObject* target = m_Target.get();
    if (!target) return;
    Vec3 p = transform().position();
    Vec3 t = target->transform().drawnPosition();
    // The rig moves before the clearance runs, so the sweep starts from this frame's pivot
    // position.
    transform().setPosition(p + (t - p) * followFraction(deltaTime));
    GameObject* pivot = m_Pivot.get();
    GameObject* camera = m_Cam.get();
    if (pivot && camera) clearance_.update(engine(), *pivot, *camera, target, deltaTime);
}

void FreeLookCam::HandleRotationMovement() {
    if (engine().time().timeScale() < std::numeric_limits<float>::min()) return;
    auto* input = engine().services().find<InputSystem>();
    Vec2 stick = input ? Vec2(input->activeDevice().rightStick().x(), input->activeDevice().rightStick().y()) : Vec2(0);
    const accessibility::Options options = accessibility::read(engine());
    float s = options.sensitivity;
    float x = stick.x * MouseScale * s;
    float y = stick.y * MouseScale * s;
    // A drag turns by how far it went, whatever the frame rate; a stick by how long it is held.
    Vec2 pointer = pointerLook(s);
    // Inverted axes turn and tilt the other way, from every device alike.
    if (options.invertX) {
        x = -x;
        pointer.x = -pointer.x;
    }
    if (options.invertY) {
        y = -y;
        pointer.y = -pointer.y;
    }
    bool byHand = std::abs(x) > 1e-4f || std::abs(y) > 1e-4f || std::abs(pointer.x) > 1e-4f || std::abs(pointer.y) > 1e-4f;

    m_LookAngle += x * m_TurnSpeed + pointer.x;
    // Called in hand-turned frames too, because it keeps the target's last position and the
    // waiting time. Switched off, that position is dropped, so switching on later doesn't read the
    // distance in between as one huge move.
    if (options.autoTurn) m_LookAngle += autoTurn(byHand);
    else haveTargetPosition_ = false;
    m_TransformTargetRot = math::fromEuler({0, m_LookAngle, 0});

    // With auto return the tilt follows the stick directly and a centred stick means 0: y = 0.5
    // and m_TiltMin = 40 give -20. Otherwise it adds up between -m_TiltMin and m_TiltMax, so
    // m_TiltMin is given as a positive size.
    if (m_VerticalAutoReturn) {
        m_TiltAngle = y > 0 ? -m_TiltMin * std::min(y, 1.0f) : m_TiltMax * std::min(-y, 1.0f);
    } else {
        // Stick up tilts the camera up.
        m_TiltAngle = std::clamp(m_TiltAngle - y * m_TurnSpeed - pointer.y, -m_TiltMin, m_TiltMax);
    }
    m_PivotTargetRot = math::fromEuler({m_TiltAngle, m_PivotEulers.y, m_PivotEulers.z});

    GameObject* pivot = m_Pivot.get();
    if (m_TurnSmoothing > 0) {
        float f = m_TurnSmoothing * engine().time().deltaTime();
        if (pivot) pivot->transform().setLocalRotation(math::slerp(pivot->transform().localRotation(), m_PivotTargetRot, f));
        transform().setLocalRotation(math::slerp(transform().localRotation(), m_TransformTargetRot, f));
    } else {
        if (pivot) pivot->transform().setLocalRotation(m_PivotTargetRot);
        transform().setLocalRotation(m_TransformTargetRot);
    }
}

float FreeLookCam::autoTurn(bool turnedByHand) {
    float dt = engine().time().deltaTime();
    GameObject* target = m_Target.get();
    if (!target || dt <= 0) return 0;
    Vec3 now = target->transform().drawnPosition();
    Vec3 moved = haveTargetPosition_ ? now - lastTargetPosition_ : Vec3(0);
    lastTargetPosition_ = now;
    haveTargetPosition_ = true;
    sinceHandTurn_ = turnedByHand ? 0 : sinceHandTurn_ + dt;
    // Height is dropped so that a jump or fall doesn't count as running.
    moved.y = 0;
    float speed = glm::length(moved) / dt;
    if (sinceHandTurn_ < kAutoTurnWait || speed < kAutoTurnMinSpeed) return 0;
    // The rig's yaw that looks along the run (forward is +Z at yaw 0).
    float want = glm::degrees(std::atan2(moved.x, moved.z));
    // The shortest way round, from -180 to 180: want 170 against a look angle of -170 is 340,
    // which becomes -20. m_LookAngle may therefore grow past a full turn.
    float diff = std::remainder(want - m_LookAngle, 360.0f);
    // Running towards the camera does not spin it round.
    if (std::abs(diff) > kAutoTurnWidest) return 0;
    // The share is capped at 1, so a long frame cannot overshoot the wanted yaw.
    return diff * std::clamp(kAutoTurnRate * dt, 0.0f, 1.0f);
}

void FreeLookCam::Describe(TypeBuilder<FreeLookCam>& t) {
    t.inherit<PivotBasedCameraRig>()
        .field("m_MoveSpeed", &FreeLookCam::m_MoveSpeed)
        .field("m_TurnSpeed", &FreeLookCam::m_TurnSpeed)
        .field("m_TurnSmoothing", &FreeLookCam::m_TurnSmoothing)
        .field("m_TiltMax", &FreeLookCam::m_TiltMax)
        .field("m_TiltMin", &FreeLookCam::m_TiltMin)
        .field("m_LockCursor", &FreeLookCam::m_LockCursor)
        .field("m_VerticalAutoReturn", &FreeLookCam::m_VerticalAutoReturn)
        .field("MouseScale", &FreeLookCam::MouseScale);
}
