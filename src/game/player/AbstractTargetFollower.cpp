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

void AbstractTargetFollower::OnPhysicsStep() { refindTarget(); }

void AbstractTargetFollower::OnLateUpdate() {
    refindTarget();
    // A rig on the physics step follows at that step's pace, but every frame and
    // towards where the target is drawn: stepping it only on physics steps made the
    // character jump about on screen whenever the display ran faster than the steps.
    if (m_UpdateType == UpdateType::PhysicsStep || m_UpdateType == UpdateType::LateFrame) FollowTarget(engine().time().deltaTime());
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
