/*
 * Walks an enemy towards the player and shoves them when close. Each frame OnUpdate compares the
 * distance with two limits and sets the animator and the navigation agent to match. The trigger
 * callbacks separately record whom the enemy touches, and a shove needs both the short distance
 * and that contact. AtackEffect delivers it after a delay, looking the target up again.
 */
#include "game/enemies/EnemyController.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <fmt/format.h>

namespace {
// Seconds between reaching the player and the shove.
constexpr float kShoveDelay = 0.5f;
}  // namespace

void EnemyController::OnUpdate() {
    GameObject* player = Player.get();
    if (!player) {
        // Nothing to walk at; said once so a level builder sees the missing field.
        if (!warnedNoPlayer_) logWarning(fmt::format("EnemyController on '{}' has no Player to walk at", gameObject().path()));
        warnedNoPlayer_ = true;
        return;
    }
    // Paused: a shove queued in every paused frame would all land at once on resuming.
    if (engine().time().deltaTime() <= 0) return;
    Vec3 target = player->transform().position();
    float d = glm::length(transform().position() - target);
    // With distancePlayer 10 and distanceAtack 2, a distance of 12 stops here with animation and
    // destination left as they were, 6 or exactly 2 walks, and 1 attacks.
    if (!(d < distancePlayer)) return;
    Animator* anim = EnemyAnimation.get();
    if (d < distanceAtack) {
        if (anim) {
            anim->SetBool("Walk", false);
            anim->SetBool("Atack", true);
        }
        // Every unpaused frame in reach starts its own routine, so several can be waiting at once.
        if (isplayerNear && playerAtack) startRoutine(AtackEffect(kShoveDelay));
        logInfo("Atack");
        return;
    }
    if (anim) anim->SetBool("Atack", false);
    NavMeshAgent* agent = navigationAgent.get();
    if (agent) agent->SetDestination(target);
    if (anim) anim->SetBool("Walk", true);
    // A zero velocity has no direction to look along, so a standing enemy keeps its facing.
    if (agent && agent->velocity() != Vec3(0)) transform().setRotation(math::lookRotation(agent->velocity()));
}

void EnemyController::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    playerAtack = &other.gameObject();
    isplayerNear = true;
}

void EnemyController::OnTriggerStay(Collider& other) {
    // Sets the flag alone; the target still comes from OnTriggerEnter.
    if (other.gameObject().compareTag("Player")) isplayerNear = true;
}

void EnemyController::OnTriggerExit(Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    isplayerNear = false;
    // Clearing the target also cancels waiting shoves, unless the player is back in the trigger
    // before their delay ends.
    playerAtack.reset();
}

Routine EnemyController::AtackEffect(float delayTime) {
    co_await WaitForSeconds(delayTime);
    GameObject* player = playerAtack.get();
    if (!player) co_return;
    Rigidbody* body = player->getComponent<Rigidbody>();
    if (!body) co_return;
    // The player's own motion (a jump too) is cancelled first, so every shove is the same size.
    if (body->speed() > 0) body->setVelocity(Vec3(0));
    // Uses the enemy's facing when the shove lands, not when it was queued.
    body->addForce(transform().forward() * forceAttack, ForceMode::Force);
}

void EnemyController::Describe(TypeBuilder<EnemyController>& t) {
    t.field("Player", &EnemyController::Player)
        .field("EnemyAnimation", &EnemyController::EnemyAnimation)
        .field("distanceAtack", &EnemyController::distanceAtack)
        .field("distancePlayer", &EnemyController::distancePlayer)
        .field("navigationAgent", &EnemyController::navigationAgent)
        .field("isplayerNear", &EnemyController::isplayerNear)
        .field("playerAtack", &EnemyController::playerAtack)
        .field("forceAttack", &EnemyController::forceAttack);
}
