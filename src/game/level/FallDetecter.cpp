/*
 * Sorts what falls into the volume by tag: a player ends the run, an enemy is destroyed after a
 * delay. For the player, control is cut first, then the panels are swapped, then camera and touch
 * input are switched off, and onFall is raised last. GameHelpers leads to the level controller,
 * and both are required.
 */
#include "game/level/FallDetecter.h"

#include "game/level/LevelController.h"
#include "game/player/FreeLookCam.h"
#include "game/player/GameHelpers.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchManager.h"
#include "platform/physics/Collider.h"

#include <stdexcept>

void FallDetecter::OnTriggerEnter(Collider& other) {
    GameObject& who = other.gameObject();
    if (who.compareTag("Player")) PlayerFell(who);
    // The enemy stays in the scene for 7 more seconds, so it is not seen vanishing as it enters.
    if (who.compareTag("Enemy")) engine().destroy(who, kEnemyLifetime);
}

void FallDetecter::PlayerFell(GameObject& player) {
    // The character stops taking input and keeps falling under physics.
    if (auto* character = player.getComponentInParent<SimpleCharacterControl>()) character->setEnabled(false);

    GameHelpers* helpers = GameHelpers::Instance();
    if (!helpers) throw std::runtime_error("FallDetecter: no GameHelpers is registered to end the run");
    helpers->Vibrate();

    GameObject* controllerObject = helpers->LevelController.get();
    LevelController* level = controllerObject ? controllerObject->getComponent<LevelController>() : nullptr;
    if (!level) throw std::runtime_error("FallDetecter: GameHelpers holds no LevelController to show the game-over panel");
    // The main panel makes way for the game-over panel; either may be unset, and the rest still
    // runs.
    if (GameObject* panel = level->PanelPrincipal.get()) panel->setActive(false);
    if (GameObject* panel = level->PanelGameOver.get()) panel->setActive(true);

    if (GameObject* rig = helpers->MainCamera.get())
        if (auto* look = rig->getComponent<FreeLookCam>()) look->setEnabled(false);
    if (GameObject* mobile = helpers->MobilInput.get()) mobile->setActive(false);
    if (auto* input = engine().services().find<InputSystem>())
        if (TouchManager* touch = input->touchManager()) touch->setControlsEnabled(false);

    // Listeners find the game-over panel already up and the controls off.
    onFall.Invoke();
}

void FallDetecter::Describe(TypeBuilder<FallDetecter>& t) { t.field("onFall", &FallDetecter::onFall); }
