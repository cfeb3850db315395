// A patrolling guard: it walks a loop of patrol points on the navigation mesh, chases
// its target inside the detection range and, inside the attack range, kills the player
// (SimpleCharacterControl.Die), at most once per cooldown.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

class Animator;
class NavMeshAgent;

class EnemyControllerV2 : public Component {
public:
    Ref<Animator> EnemyAnimation;
    std::vector<Ref<GameObject>> patrolPoints;
    Ref<GameObject> target;
    float detectionRange = 10;
    float attackRange = 2;
    float attackCooldown = 2;
    Ref<NavMeshAgent> agent;
    int currentPatrolIndex = 0;
    float attackTimer = 0;

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(TypeBuilder<EnemyControllerV2>& t);

private:
    void GoToNextPatrolPoint();
    void Attack();
    void setBlend(float value);
    bool warnedNoAgent_ = false;
};
