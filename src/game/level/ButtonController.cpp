/*
 * Turns a landing of the player on a floor button into one counted press with its feedback. The
 * trigger handler decides whether the contact counts, and Press does the rest: it raises the level
 * controller's count, lets that controller react, plays the button's own effects and fires
 * onPressedEvent. Clearing isActive makes the press a single one. Press needs a level controller
 * and throws without one before it has changed anything.
 */
#include "game/level/ButtonController.h"

#include "game/level/LevelController.h"
#include "game/player/AccessOptions.h"
#include "game/player/GameHelpers.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

#include <fmt/format.h>

#include <stdexcept>

void ButtonController::OnStart() {
    GameObject* controller = engine().find("LevelController");
    // A missing controller is not reported here; the reference stays empty and the first press
    // throws.
    levelController.reset(controller ? controller->getComponent<LevelController>() : nullptr);
}

void ButtonController::OnTriggerEnter(Collider& other) {
    GameObject& who = other.gameObject();
    if (!who.compareTag("Player") || !isActive) return;
    // Walking on does not count: only a character still in the air presses the button.
    auto* character = who.getComponentInParent<SimpleCharacterControl>();
    if (!character || character->m_isGrounded) return;
    Press();
}

void ButtonController::Press() {
    LevelController* level = levelController.get();
    if (!level) throw std::runtime_error(fmt::format("ButtonController '{}': no LevelController in this scene", gameObject().name()));
    // The count lives in the level controller, and SetCurrentCount compares it with the total, so
    // it has to be raised before that call.
    level->ButtonsTouch += 1;
    // The last button finishes the level inside this call, before the button reacts.
    level->SetCurrentCount();
    isActive = false;

    if (GameObject* s = spark.get()) s->setActive(true);
    // Reduced motion (the player's option): no kick, whatever camera is drawing.
    if (cameraKick > 0 && !accessibility::read(engine()).reducedMotion)
        if (Camera* cam = Camera::main(engine())) cam->kick(Vec3(0, -cameraKick, 0), cameraKickSeconds);
    if (auto* anim = gameObject().getComponent<Animator>()) anim->SetTrigger("Touch");

    Transform& self = transform();
    // The mesh to grey is expected on the second child, index 1. With fewer children the pointer
    // is null, which is logged while the press goes on.
    MeshRenderer* renderer = self.childCount() > 1 ? self.child(1).gameObject().getComponent<MeshRenderer>() : nullptr;
    if (renderer) renderer->material().setColor("_Color", kPressedColor);
    else logError(fmt::format("ButtonController '{}': its second child has no MeshRenderer to grey", gameObject().name()));

    if (GameHelpers* helpers = GameHelpers::Instance()) helpers->CreateSound(audioClip, self.position(), 90, 110, 1, 20);
    else logError("ButtonController: no GameHelpers to play the button's sound");

    // Listeners run last, when the count, a possible level finish and the button's own effects are
    // already done.
    onPressedEvent.Invoke();
}

void ButtonController::Describe(TypeBuilder<ButtonController>& t) {
    t.field("isActive", &ButtonController::isActive)
        .field("audioClip", &ButtonController::audioClip)
        .field("levelController", &ButtonController::levelController)
        .field("spark", &ButtonController::spark)
        .field("onPressedEvent", &ButtonController::onPressedEvent)
        .field("cameraKick", &ButtonController::cameraKick, 0.f, 1.f)
        .field("cameraKickSeconds", &ButtonController::cameraKickSeconds, 0.f, 2.f);
}
