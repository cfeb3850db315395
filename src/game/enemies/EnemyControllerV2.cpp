#include "game/enemies/EnemyControllerV2.h"

#include "game/level/LevelController.h"
#include "game/player/GameHelpers.h"
#include "game/player/SimpleCharacterControl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchManager.h"
#include "platform/nav/NavMeshAgent.h"

#include <fmt/format.h>

namespace {
// Closer than this to a patrol point counts as there.
constexpr float kArrived = 0.5f;

// A kill ends the run as a fall or a spike does: the game-over panel in place of the main
// one, one vibration, the camera rig and the on-screen controls stopped. Without it the
// dead character stood in a level whose clock and counter went on as if the run were
// still on. A scene with no level (the Enemies ground) has no panel to show.
void endTheRun(Engine& engine) {
    GameHelpers* helpers = GameHelpers::Instance();
    GameObject* controllerObject = helpers ? helpers->LevelController.get() : nullptr;
    LevelController* level = controllerObject ? controllerObject->getComponent<LevelController>() : nullptr;
    if (!level || level->isFinish) return;
    helpers->Vibrate();
    if (GameObject* panel = level->PanelPrincipal.get()) panel->setActive(false);
    if (GameObject* panel = level->PanelGameOver.get()) panel->setActive(true);
    if (helpers->MainCamera) helpers->MainCameraEnable(false);
    if (auto* input = engine.services().find<InputSystem>())
        if (TouchManager* touch = input->touchManager()) touch->setControlsEnabled(false);
}
}  // namespace

void EnemyControllerV2::OnStart() {
    agent = gameObject().getComponent<NavMeshAgent>();
    GoToNextPatrolPoint();
}

void EnemyControllerV2::setBlend(float value) {
    if (Animator* a = EnemyAnimation.get()) a->SetFloat("Blend", value);
}

void EnemyControllerV2::GoToNextPatrolPoint() {
    if (patrolPoints.empty()) return;
    int n = static_cast<int>(patrolPoints.size());
    // An index set out of range in the scene starts the loop where it wraps to.
    currentPatrolIndex = ((currentPatrolIndex % n) + n) % n;
    NavMeshAgent* a = agent.get();
    if (GameObject* point = patrolPoints[currentPatrolIndex].get(); point && a) a->SetDestination(point->transform().position());
    currentPatrolIndex = (currentPatrolIndex + 1) % n;
}

void EnemyControllerV2::OnUpdate() {
    GameObject* t = target.get();
    if (!t) {
        logWarning("No target assigned to EnemyAI.");
        return;
    }
    NavMeshAgent* a = agent.get();
    if (!a) {
        // Without an agent the guard cannot walk; it still attacks what comes within reach.
        if (!warnedNoAgent_) logError(fmt::format("EnemyControllerV2 on '{}' has no NavMeshAgent: it cannot walk", gameObject().path()));
        warnedNoAgent_ = true;
    }
    Vec3 targetPosition = t->transform().position();
    float d = glm::length(transform().position() - targetPosition);
    attackTimer -= engine().time().deltaTime();
    if (d <= attackRange) {
        Attack();
        return;
    }
    setBlend(0.5f);
    if (!a) return;
    if (d <= detectionRange) a->SetDestination(targetPosition);
    else if (!patrolPoints.empty() && !a->pathPending() && a->remainingDistance() < kArrived) GoToNextPatrolPoint();
}

void EnemyControllerV2::Attack() {
    if (NavMeshAgent* a = agent.get()) a->ResetPath();
    GameObject* t = target.get();
    Vec3 here = transform().position();
    Vec3 look(t->transform().position().x, here.y, t->transform().position().z);
    // A target straight above gives no way to face; the guard keeps its heading.
    if (glm::length(look - here) > 1e-5f) transform().setRotation(math::lookRotation(look - here));
    if (attackTimer > 0) return;
    setBlend(1);
    logInfo("NPC ataca al jugador!");
    attackTimer = attackCooldown;
    if (auto* character = t->getComponent<SimpleCharacterControl>()) {
        bool wasAlive = character->Life;
        character->Die();
        if (wasAlive) endTheRun(engine());
    }
}

void EnemyControllerV2::Describe(TypeBuilder<EnemyControllerV2>& t) {
    t.field("EnemyAnimation", &EnemyControllerV2::EnemyAnimation)
        .field("patrolPoints", &EnemyControllerV2::patrolPoints)
        .field("target", &EnemyControllerV2::target)
        .field("detectionRange", &EnemyControllerV2::detectionRange)
        .field("attackRange", &EnemyControllerV2::attackRange)
        .field("attackCooldown", &EnemyControllerV2::attackCooldown)
        .field("agent", &EnemyControllerV2::agent)
        .field("currentPatrolIndex", &EnemyControllerV2::currentPatrolIndex)
        .field("attackTimer", &EnemyControllerV2::attackTimer);
}
