#include "game/player/AbstractTargetFollower.h"

#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"

void AbstractTargetFollower::OnStart() {
    if (m_AutoTargetPlayer) FindAndTargetPlayer();
    if (GameObject* t = m_Target.get()) targetRigidbody.reset(t->getComponent<Rigidbody>());
}

void AbstractTargetFollower::refindTarget() {
    // A character made or remade at run time is picked up here.
    GameObject* t = m_Target.get();
    if (m_AutoTargetPlayer && (!t || !t->activeInHierarchy())) FindAndTargetPlayer();
}

void AbstractTargetFollower::OnPhysicsStep() {
    refindTarget();
    if (m_UpdateType == UpdateType::PhysicsStep) FollowTarget(engine().time().fixedDeltaTime());
}

void AbstractTargetFollower::OnLateUpdate() {
    refindTarget();
    if (m_UpdateType == UpdateType::LateFrame) FollowTarget(engine().time().deltaTime());
}

void AbstractTargetFollower::ManualUpdate() {
    refindTarget();
    if (m_UpdateType == UpdateType::Manual) FollowTarget(engine().time().deltaTime());
}

void AbstractTargetFollower::FindAndTargetPlayer() {
    if (GameObject* player = engine().findWithTag("Player")) SetTarget(player);
}

void AbstractTargetFollower::Describe(TypeBuilder<AbstractTargetFollower>& t) {
    t.field("m_Target", &AbstractTargetFollower::m_Target)
        .field("m_AutoTargetPlayer", &AbstractTargetFollower::m_AutoTargetPlayer)
        .field("m_UpdateType", &AbstractTargetFollower::m_UpdateType)
        .operation("ManualUpdate", &AbstractTargetFollower::ManualUpdate)
        .operation("FindAndTargetPlayer", &AbstractTargetFollower::FindAndTargetPlayer)
        .operation("SetTarget", &AbstractTargetFollower::SetTarget);
}
