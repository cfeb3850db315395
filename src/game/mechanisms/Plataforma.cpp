/*
 * Drives several kinds of platform from one component, chosen by plataformType. Bridges and doors
 * wait for DoAction(); spikes and pistons start a routine in OnStart() that switches them every
 * `timer` seconds; jumpers and spikes also react to bodies entering their trigger. Spikes and
 * pistons share posAction, which holds the state to apply next, 0 or 1, and is flipped after each
 * use.
 */
#include "game/mechanisms/Plataforma.h"

#include "game/level/LevelController.h"
#include "game/player/GameHelpers.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Brambel::Core::Plataforms {

void Plataforma::DoAction(int mode) {
    if (plataformType != PlataformType::Puente && plataformType != PlataformType::Puerta) return;
    if (mode != 0 && mode != 1) return;
    // Mode 0 sets "Action" to true and mode 1 to false. A missing animator is only logged, so the
    // sound still plays.
    setAction(mode == 0);
    if (GameHelpers* helpers = GameHelpers::Instance()) helpers->CreateSound(AudioClip, transform().position(), 90, 110, 1, 20);
    else logError(fmt::format("Plataforma '{}': no GameHelpers to play its sound", gameObject().name()));
}

void Plataforma::setAction(bool value) {
    if (Animator* a = PlataformAnimation.get()) a->SetBool("Action", value);
    else logError(fmt::format("Plataforma '{}': no animation state machine to send \"Action\"", gameObject().name()));
}

void Plataforma::OnStart() {
    if (plataformType == PlataformType::Spike) {
        // Must be set before the routine starts, since the routine's loop runs only while it is
        // true.
        canAction = true;
        if (posAction == 0) {
            currentAction = false;
            posAction = 1;
        } else if (posAction == 1) {
            currentAction = true;
            posAction = 0;
        }
        // The first state is applied at once, not after the first wait. With posAction 1 and timer
        // 2, "Action" is true at 0 s, false at 2 s and true again at 4 s.
        setAction(currentAction);
        startRoutine(SpikeTimer(timer));
    } else if (plataformType == PlataformType::Piston) {
        canAction = true;
        if (posAction == 0) {
            posAction = 1;
        } else if (posAction == 1) {
            // Invoked here without moving the head, so that a listener that toggles stays in step
            // with the strokes. With a PistonController bound and inactive, posAction 1 turns it
            // on now, off at the first inward stroke and on at the next outward one.
            onPressedEvent.Invoke();
            posAction = 0;
        }
        startRoutine(PistonTimer(timer));
    }
}

Routine Plataforma::SpikeTimer(float fadeAway) {
    while (canAction) {
        co_await WaitForSeconds(fadeAway);
        if (posAction == 0) {
            currentAction = false;
            posAction = 1;
        } else if (posAction == 1) {
            currentAction = true;
            posAction = 0;
        }
        setAction(currentAction);
    }
}

Routine Plataforma::PistonTimer(float fadeAway) {
    TweenOptions move;
    move.ease = Ease::InOutCirc;
    while (canAction) {
        co_await WaitForSeconds(fadeAway);
        // Fetched anew after each wait, because the object may have gone meanwhile. Without it the
        // event still fires and posAction still flips.
        GameObject* head = piston.get();
        if (posAction == 1) {
            onPressedEvent.Invoke();
            // The tween is not awaited, so strokes start `timer` seconds apart whatever
            // kPistonMoveSeconds is.
            if (head) Tweens::of(engine()).moveLocal(*head, Vec3(kPistonOut, 0, 0), kPistonMoveSeconds, move);
            posAction = 0;
        } else if (posAction == 0) {
            onPressedEvent.Invoke();
            if (head) Tweens::of(engine()).moveLocal(*head, Vec3(kPistonIn, 0, 0), kPistonMoveSeconds, move);
            posAction = 1;
        }
        if (!head) logError(fmt::format("Plataforma '{}': a piston without its moving part", gameObject().name()));
    }
}

void Plataforma::OnTriggerEnter(Collider& other) {
    GameObject& who = other.gameObject();
    // Jumpers throw whatever enters, while spikes act on the player alone.
    if (plataformType == PlataformType::Jumper) {
        throwBody(who);
    } else if (plataformType == PlataformType::Spike && who.compareTag("Player")) {
        killPlayer(who);
    }
}

void Plataforma::throwBody(GameObject& who) {
    // Comes before the body check, so listeners hear of every collider that enters, even one
    // without a Rigidbody.
    onPressedEvent.Invoke();
    // The pad throws the body its collider belongs to; a collider without one is
    // left alone.
    Rigidbody* body = who.getComponent<Rigidbody>();
    if (!body) return;
    // Cancels the fall first, so the throw does not depend on how fast the body landed.
    body->setVelocity(Vec3(0));
    body->addForce(Vec3(0, Force, 0), ForceMode::Force);
}

// Ends the run in order: stop the character, play its death, vibrate, swap the panels, then switch
// off the main camera and the touch controls. GameHelpers and its LevelController are required and
// their absence throws; the animator, panels and touch input are optional and skipped when absent.
void Plataforma::killPlayer(GameObject& player) {
    if (auto* character = player.getComponent<SimpleCharacterControl>()) character->setEnabled(false);
    Animator* animator = player.getComponent<Animator>();
    // An animator on the player itself takes precedence; otherwise the one its character control
    // refers to is used.
    if (!animator)
        if (auto* character = player.getComponent<SimpleCharacterControl>()) animator = character->m_animation.get();
    if (animator) animator->SetBool("Death", true);

    GameHelpers* helpers = GameHelpers::Instance();
    if (!helpers) throw std::runtime_error("Plataforma: no GameHelpers is registered to end the run");
    helpers->Vibrate();
    GameObject* controllerObject = helpers->LevelController.get();
    LevelController* level = controllerObject ? controllerObject->getComponent<LevelController>() : nullptr;
    if (!level)
        throw std::runtime_error(
            "Plataforma: GameHelpers holds no LevelController "
            "to show the game-over panel");
    if (GameObject* panel = level->PanelPrincipal.get()) panel->setActive(false);
    if (GameObject* panel = level->PanelGameOver.get()) panel->setActive(true);
    helpers->MainCameraEnable(false);
    if (auto* input = engine().services().find<InputSystem>())
        if (TouchManager* touch = input->touchManager()) touch->setControlsEnabled(false);
}

void Plataforma::Describe(TypeBuilder<Plataforma>& t) {
    t.field("plataformType", &Plataforma::plataformType)
        .field("PlataformAnimation", &Plataforma::PlataformAnimation)
        .field("AudioClip", &Plataforma::AudioClip)
        .field("timer", &Plataforma::timer)
        .field("posAction", &Plataforma::posAction)
        .field("piston", &Plataforma::piston)
        .field("onPressedEvent", &Plataforma::onPressedEvent)
        .field("Force", &Plataforma::Force)
        .operation("DoAction", &Plataforma::DoAction);
}

}  // namespace Brambel::Core::Plataforms
