// A close-range enemy: once the player is near it walks at them on the navigation
// mesh, and at contact range it shoves them, again and again, with physics pushes
// along its own forward axis. It never kills.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Animator;
class NavMeshAgent;

class EnemyController : public Component {
public:
    Ref<GameObject> Player;
    Ref<Animator> EnemyAnimation;
    float distanceAtack = 0.5f;
    float distancePlayer = 4;
    Ref<NavMeshAgent> navigationAgent;
    bool isplayerNear = false;
    Ref<GameObject> playerAtack;
    float forceAttack = 50;

    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(TypeBuilder<EnemyController>& t);

private:
    Routine AtackEffect(float delayTime);
    bool warnedNoPlayer_ = false;
};
