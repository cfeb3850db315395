// The player's character: camera-relative running from the active input device, jumps
// with an impulse when grounded, grounding from contacts, animation parameters, the
// jump sound, and death.
#pragma once

#include "game/player/VirtualControllerHit.h"
#include "platform/assets/AssetRef.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

#include <memory>
#include <vector>

class Animator;
class Keyboard;
class Collider;
class Rigidbody;

enum class ControlMode { Tank = 0, Direct = 1 };

template <>
struct EnumNames<ControlMode> {
    static constexpr std::pair<ControlMode, const char*> values[] = {{ControlMode::Tank, "Tank"}, {ControlMode::Direct, "Direct"}};
};

class SimpleCharacterControl : public Component {
public:
    float m_moveSpeed = 2;
    float m_jumpForce = 4;
    Ref<Animator> m_animation;
    Ref<Rigidbody> m_body;
    ControlMode m_controlMode = ControlMode::Direct;
    float m_currentV = 0;
    float m_currentH = 0;
    static constexpr float m_interpolation = 10;
    static constexpr float m_walkScale = 0.33f;
    bool m_wasGrounded = false;
    Vec3 m_currentDirection{0};
    float m_jumpTimeStamp = 0;
    float m_minJumpInterval = 0.25f;
    bool m_isGrounded = false;
    std::vector<Ref<Collider>> m_collisions;
    std::vector<AssetRef<AudioClip>> jumpClips;
    std::shared_ptr<VirtualControllerHit> virtualDevice;
    bool Life = true;

    void OnEnable() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Collision& collision) override;
    void OnContactStay(const Collision& collision) override;
    void OnContactExit(const Collision& collision) override;

    void Die();
    void TankUpdate() {}
    void DirectUpdate();
    void JumpingAndLanding(bool IsPressed);
    // The assist's one extra jump in mid-air: a fresh press of jump while airborne,
    // once until the character stands again.
    void AirJump(bool freshPress);
    bool airJumpUsed() const { return airJumpUsed_; }
    // The walk key (keybindings, Left Shift unless remapped) slows the run: held, or
    // pressed once with the toggle option.
    bool walkToggled() const { return walkToggled_; }

    static void Describe(TypeBuilder<SimpleCharacterControl>& t);

private:
    bool countsAsGround(Collider* c) const;
    void addGround(Collider* c);
    void removeGround(Collider* c);
    // Keeps a move from pushing into faces too steep to stand on (they would lift the
    // character off the ground); the move slides along them instead.
    Vec3 slideAlongSteepFaces(Vec3 move) const;
    void noteSteepFaces(const Collision& collision);
    bool faceRisesAboveAStep(const Vec3& towards) const;
    // Normals of the steep faces touched in the last physics step.
    std::vector<Vec3> steepFaces_;
    // The jump control, minus a press that belongs to a pause (see DirectUpdate).
    bool jumpPressed(const InputDevice* device);

    bool walking(const Keyboard* keyboard, const InputDevice* device, bool toggle);

    bool pausedLastFrame_ = false;
    bool jumpHeldLastFrame_ = false;
    bool airJumpUsed_ = false;
    bool walkToggled_ = false;
    bool jumpHeldFromPause_ = false;
};
