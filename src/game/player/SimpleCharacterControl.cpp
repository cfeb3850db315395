#include "game/player/SimpleCharacterControl.h"

#include "game/player/AccessOptions.h"
#include "game/player/GameHelpers.h"
#include "game/player/KeyBindings.h"
#include "game/player/PadBindings.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/TouchManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace {
// A contact counts as ground when its surface is tilted less than 60 degrees.
bool isGroundNormal(const Vec3& normal) { return glm::dot(normal, Vec3(0, 1, 0)) > 0.5f; }
}  // namespace

void SimpleCharacterControl::OnEnable() {
    auto* input = engine().services().find<InputSystem>();
    // A fresh device each enabling; the one it replaces is held by nobody and leaves.
    if (input && virtualDevice) input->detachDevice(*virtualDevice);
    virtualDevice = std::make_shared<VirtualControllerHit>();
    if (!input) return;
    // Attaches whichever device this component holds when the service sets up. The
    // handler and the device belong to this component and leave the service with it.
    Ref<SimpleCharacterControl> self(this);
    input->onSetup(
        [self, input] {
            if (SimpleCharacterControl* c = self.get(); c && c->virtualDevice) input->attachDevice(c->virtualDevice, *c);
        },
        *this);
    if (TouchManager* touch = input->touchManager(); touch && touch->areControlsEnabled()) {
        touch->setControlsEnabled(false);
        touch->enableControlsOnTouch = true;
    }
}

bool SimpleCharacterControl::countsAsGround(Collider* c) const {
    return std::any_of(m_collisions.begin(), m_collisions.end(), [c](const Ref<Collider>& r) { return r.get() == c; });
}

void SimpleCharacterControl::addGround(Collider* c) {
    if (!countsAsGround(c)) m_collisions.emplace_back(c);
    m_isGrounded = true;
}

void SimpleCharacterControl::removeGround(Collider* c) {
    std::erase_if(m_collisions, [c](const Ref<Collider>& r) { return r.get() == c || !r; });
    if (m_collisions.empty()) m_isGrounded = false;
}

void SimpleCharacterControl::OnPhysicsStep() { steepFaces_.clear(); }

void SimpleCharacterControl::noteSteepFaces(const Collision& collision) {
    for (const ContactPoint& p : collision.contacts)
        if (!isGroundNormal(p.normal)) steepFaces_.push_back(p.normal);
}

bool SimpleCharacterControl::faceRisesAboveAStep(const Vec3& towards) const {
    // A low step or kerb may still lift the character onto it as before; a face that is
    // still there a little above the capsule's lower cap is a slope or a wall. The ray
    // starts on the capsule's axis: a ray starting inside a collider does not find it,
    // so one from the capsule's surface missed a wall the body had already sunk into
    // (a frame's run is 8 cm), and the character kept running half a metre into walls.
    auto* world = engine().services().find<PhysicsWorld>();
    auto* capsule = gameObject().getComponent<CapsuleCollider>();
    if (!world || !capsule) return true;
    Vec3 scale = transform().lossyScale();
    float radius = capsule->radius * std::max(std::fabs(scale.x), std::fabs(scale.z));
    Vec3 from = transform().position() + Vec3(0, radius + 0.1f, 0);
    RaycastHit hit;
    return world->raycast(from, towards, &hit, radius + 0.17f) && hit.collider && !hit.collider->isTrigger;
}

Vec3 SimpleCharacterControl::slideAlongSteepFaces(Vec3 move) const {
    for (const Vec3& n : steepFaces_) {
        Vec3 across = math::normalizeOrZero(Vec3(n.x, 0, n.z));
        float into = glm::dot(move, across);
        if (into < 0 && faceRisesAboveAStep(-across)) move -= across * into;
    }
    return move;
}

void SimpleCharacterControl::OnContactEnter(const Collision& collision) {
    noteSteepFaces(collision);
    for (const ContactPoint& p : collision.contacts)
        if (isGroundNormal(p.normal)) addGround(collision.collider);
}

void SimpleCharacterControl::OnContactStay(const Collision& collision) {
    noteSteepFaces(collision);
    bool ground =
        std::any_of(collision.contacts.begin(), collision.contacts.end(), [](const ContactPoint& p) { return isGroundNormal(p.normal); });
    if (ground) addGround(collision.collider);
    else removeGround(collision.collider);
}

void SimpleCharacterControl::OnContactExit(const Collision& collision) { removeGround(collision.collider); }

void SimpleCharacterControl::Die() {
    Life = false;
    if (Animator* a = m_animation.get()) a->SetTrigger("Death");
}

void SimpleCharacterControl::OnUpdate() {
    if (!Life) return;
    Animator* anim = m_animation.get();
    if (anim) anim->SetBool("Grounded", m_isGrounded);
    switch (m_controlMode) {
        case ControlMode::Direct: DirectUpdate(); break;
        case ControlMode::Tank: TankUpdate(); break;
        default: logError("Unsupported state"); break;
    }
    m_wasGrounded = m_isGrounded;
}

bool SimpleCharacterControl::jumpPressed(const InputDevice* device) {
    bool held = device && padbindings::control(engine(), *device, keybindings::Action::Jump).isPressed();
    bool paused = engine().time().timeScale() == 0;
    // A press made while the game stands still belongs to the menus (A or Space on the
    // pause panel's Resume): it does not jump on resume, not until it is let go. The
    // frame after a pause counts too, since the menus resume before the frame's updates.
    if (held && (paused || pausedLastFrame_)) jumpHeldFromPause_ = true;
    if (!held) jumpHeldFromPause_ = false;
    pausedLastFrame_ = paused;
    return held && !paused && !jumpHeldFromPause_;
}

void SimpleCharacterControl::DirectUpdate() {
    auto* input = engine().services().find<InputSystem>();
    InputDevice* device = input ? &input->activeDevice() : nullptr;
    bool jump = jumpPressed(device);
    bool freshJump = jump && !jumpHeldLastFrame_;
    jumpHeldLastFrame_ = jump;
    // Input while time stands still does not act on the character.
    if (engine().time().timeScale() == 0) return;
    const accessibility::Options options = accessibility::read(engine());
    float v = device ? device->direction().y() : 0;
    float h = device ? device->direction().x() : 0;

    Camera* cam = Camera::main(engine());
    Vec3 forward = cam ? cam->transform().forward() : Vec3(0, 0, 1);
    Vec3 right = cam ? cam->transform().right() : Vec3(1, 0, 0);

    auto* keyboard = engine().services().find<Keyboard>();
    if (walking(keyboard, device, options.walkToggle)) {
        v *= m_walkScale;
        h *= m_walkScale;
    }

    float dt = engine().time().deltaTime();
    float t = std::clamp(dt * m_interpolation, 0.0f, 1.0f);
    m_currentV += (v - m_currentV) * t;
    m_currentH += (h - m_currentH) * t;

    // Flattened onto the ground but keeping its full length, so a tilted camera does
    // not slow the character.
    Vec3 direction = forward * m_currentV + right * m_currentH;
    float length = glm::length(direction);
    direction.y = 0;
    direction = math::normalizeOrZero(direction) * length;

    if (glm::dot(direction, direction) >= 1e-10f) {
        m_currentDirection = math::slerpVector(m_currentDirection, direction, dt * m_interpolation);
        transform().setRotation(math::lookRotation(m_currentDirection, Vec3(0, 1, 0)));
        transform().setPosition(transform().position() + slideAlongSteepFaces(m_currentDirection * m_moveSpeed * dt));
        if (Animator* a = m_animation.get()) a->SetFloat("MoveSpeed", glm::length(direction));
    }

    JumpingAndLanding(jump);
    if (options.airJump) AirJump(freshJump);
}

bool SimpleCharacterControl::walking(const Keyboard* keyboard, const InputDevice* device, bool toggle) {
    using keybindings::Action;
    const InputControl* padWalk = device ? &padbindings::control(engine(), *device, Action::Walk) : nullptr;
    bool held = (keyboard && keybindings::held(engine(), Action::Walk)) || (padWalk && padWalk->isPressed());
    if (!toggle) {
        walkToggled_ = false;
        return held;
    }
    // A press walks, the next runs again.
    if ((keyboard && keybindings::wentDown(engine(), Action::Walk)) || (padWalk && padWalk->wasPressed())) walkToggled_ = !walkToggled_;
    return walkToggled_;
}

void SimpleCharacterControl::AirJump(bool freshPress) {
    if (m_isGrounded) {
        airJumpUsed_ = false;
        return;
    }
    float now = static_cast<float>(engine().time().time());
    if (!freshPress || airJumpUsed_ || (now - m_jumpTimeStamp) < m_minJumpInterval) return;
    Rigidbody* body = m_body.get();
    if (!body) return;
    airJumpUsed_ = true;
    m_jumpTimeStamp = now;
    // The same lift as a jump from the ground, whatever the fall had reached.
    Vec3 v = body->velocity();
    body->setVelocity(Vec3(v.x, 0, v.z));
    body->addForce(Vec3(0, 1, 0) * m_jumpForce, ForceMode::Impulse);
    if (!jumpClips.empty())
        if (GameHelpers* helpers = GameHelpers::Instance())
            helpers->CreateSound(jumpClips.front(), transform().position(), 100, 120, 1, 20);
    if (Animator* anim = m_animation.get()) anim->SetTrigger("Jump");
}

void SimpleCharacterControl::JumpingAndLanding(bool IsPressed) {
    float now = static_cast<float>(engine().time().time());
    bool jumpCooldownOver = (now - m_jumpTimeStamp) >= m_minJumpInterval;
    if (jumpCooldownOver && m_isGrounded && IsPressed) {
        if (!jumpClips.empty()) {
            // Two sounds to choose from; a skin with only one always plays that one.
            size_t index = std::min<size_t>(static_cast<size_t>(engine().random().range(0, 2)), jumpClips.size() - 1);
            if (GameHelpers* helpers = GameHelpers::Instance())
                helpers->CreateSound(jumpClips[index], transform().position(), 90, 110, 1, 20);
        }
        m_jumpTimeStamp = now;
        if (Rigidbody* body = m_body.get()) body->addForce(Vec3(0, 1, 0) * m_jumpForce, ForceMode::Impulse);
    }
    Animator* anim = m_animation.get();
    if (!m_wasGrounded && m_isGrounded && anim) anim->SetTrigger("Land");
    if (!m_isGrounded && m_wasGrounded && anim) anim->SetTrigger("Jump");
}

void SimpleCharacterControl::Describe(TypeBuilder<SimpleCharacterControl>& t) {
    t.field("m_moveSpeed", &SimpleCharacterControl::m_moveSpeed)
        .field("m_jumpForce", &SimpleCharacterControl::m_jumpForce)
        .field("m_animation", &SimpleCharacterControl::m_animation)
        .field("m_body", &SimpleCharacterControl::m_body)
        .field("m_controlMode", &SimpleCharacterControl::m_controlMode)
        .field("m_isGrounded", &SimpleCharacterControl::m_isGrounded)
        .field("jumpClips", &SimpleCharacterControl::jumpClips)
        .field("Life", &SimpleCharacterControl::Life)
        .operation("Die", &SimpleCharacterControl::Die);
}
