// Base of camera rigs that follow a target: finds the object tagged "Player" when there
// is no usable target, and follows at the pace its update type names. Following happens
// late in every frame (also for PhysicsStep, which keeps the pace of the fixed step)
// towards where the target is drawn, so the target sits still on screen.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Rigidbody;

class AbstractTargetFollower : public Component {
public:
    enum class UpdateType { PhysicsStep = 0, LateFrame = 1, Manual = 2 };

    Ref<GameObject> m_Target;
    bool m_AutoTargetPlayer = true;
    UpdateType m_UpdateType = UpdateType::PhysicsStep;
    Ref<Rigidbody> targetRigidbody;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    void ManualUpdate();
    void FindAndTargetPlayer();
    virtual void SetTarget(GameObject* newTransform) { m_Target.reset(newTransform); }
    GameObject* Target() const { return m_Target.get(); }

    static void Describe(TypeBuilder<AbstractTargetFollower>& t);

protected:
    virtual void FollowTarget(float deltaTime) = 0;

private:
    void refindTarget();
};

template <>
struct EnumNames<AbstractTargetFollower::UpdateType> {
    static constexpr std::pair<AbstractTargetFollower::UpdateType, const char*> values[] = {
        {AbstractTargetFollower::UpdateType::PhysicsStep, "PhysicsStep"},
        {AbstractTargetFollower::UpdateType::LateFrame, "LateFrame"},
        {AbstractTargetFollower::UpdateType::Manual, "Manual"}};
};
