// An enemy that drives itself: it wanders or patrols waypoints while its target is
// unseen, chases, flees or closes in once a straight line of sight exists, hunts the
// last seen position for a while when sight is lost, keeps an attack clock while the
// target is near, and keeps its height as a ground walker, a hoverer or a flyer. It
// steers straight at points (no path finding) through the character mover on its own
// object.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

#include <vector>

class CharacterMover;

class SimpleEnemyAIBehavior : public Component {
public:
    bool on = true;
    bool canFly = false;
    float floatHeight = 0;
    bool runAway = false;
    bool runTo = false;
    float runDistance = 25;
    float runBufferDistance = 50;
    int walkSpeed = 10;
    int runSpeed = 15;
    int randomSpeed = 10;
    float rotationSpeed = 20;
    float visualRadius = 100;
    float moveableRadius = 200;
    float attackRange = 10;
    float attackTime = 0.5f;
    bool useWaypoints = false;
    bool reversePatrol = true;
    std::vector<Ref<GameObject>> waypoints;
    bool pauseAtWaypoints = false;
    float pauseMin = 1;
    float pauseMax = 3;
    float huntingTimer = 5;
    bool estimateElevation = false;
    float estRayTimer = 1;
    bool requireTarget = true;
    Ref<GameObject> target;

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(TypeBuilder<SimpleEnemyAIBehavior>& t);

    // State for tests to read; nothing in the game reads it.
    bool hasSeenTarget() const { return playerHasBeenSeen; }
    bool isHunting() const { return targetIsOutOfSight; }
    bool isFleeing() const { return executeBufferState; }
    bool isPausedAtWaypoint() const { return pauseWpControl; }
    int currentWaypoint() const { return wpPatrol; }
    float lastAttackTick() const { return lastShotFired; }

private:
    Routine Initialize();
    void AIFunctionality();
    void MonitorGravity();
    bool TargetIsInSight();
    void MoveTowards(const Vec3& direction);
    void WalkNewPath();
    void Patrol();
    Vec3 CurrentPath() const;
    void NewPath();
    Routine WaypointPause();
    Routine HuntDownTarget(Vec3 position);
    Routine Attack();

    float now() const;
    float frameTime() const;
    bool isGroundWalker() const { return !canFly && floatHeight <= 0; }
    // The first ground below the enemy's position; h is its distance.
    bool probeGround(float maxDistance, float& h) const;

    bool initialGo = false;
    bool go = true;
    Vec3 lastVisTargetPos{0};
    CharacterMover* characterController = nullptr;
    bool playerHasBeenSeen = false;
    bool enemyCanAttack = false;
    bool enemyIsAttacking = false;
    bool executeBufferState = false;
    bool walkInRandomDirection = false;
    float lastShotFired = 0;
    float lostPlayerTimer = 0;
    bool targetIsOutOfSight = false;
    Vec3 randomDirection{0};
    float randomDirectionTimer = 0;
    static constexpr float gravity = 20;
    static constexpr float antigravity = 2;
    float estHeight = 0;
    float estGravityTimer = 0;
    int estCheckDirection = 0;
    bool wpCountdown = false;
    bool monitorRunTo = false;
    int wpPatrol = 0;
    bool pauseWpControl = false;
    bool smoothAttackRangeBuffer = false;
};
