/*
 * Makes an enemy's decisions frame by frame: hold its height, test for a clear line to the target,
 * then wander, patrol, hunt, chase, flee or close in. Initialize opens the gate that OnUpdate
 * checks, and AIFunctionality then works in a fixed order, because the sight test also refreshes
 * go and playerHasBeenSeen for the rules after it. Steering goes through MoveTowards and height
 * through MonitorGravity, both ending in the mover. Hunting, waypoint pauses and the attack clock
 * are routines spread over frames, which share flags such as targetIsOutOfSight, pauseWpControl
 * and enemyCanAttack with the per-frame code.
 */
#include "game/enemies/SimpleEnemyAIBehavior.h"

#include "platform/core/Engine.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

#include <fmt/format.h>

namespace {
// Directions shorter than this steer nowhere.
constexpr float kShortestDirection = 0.00001f;
}  // namespace

float SimpleEnemyAIBehavior::now() const { return static_cast<float>(engine().time().time()); }

float SimpleEnemyAIBehavior::frameTime() const { return engine().time().deltaTime(); }

void SimpleEnemyAIBehavior::OnStart() { startRoutine(Initialize()); }

void SimpleEnemyAIBehavior::OnUpdate() {
    if (on && initialGo) AIFunctionality();
}

Routine SimpleEnemyAIBehavior::Initialize() {
    if (estimateElevation && floatHeight > 0) estGravityTimer = now();
    characterController = gameObject().getComponent<CharacterMover>();
    // Without a mover the enemy cannot move; it says so once and stands where it is.
    if (!characterController)
        logError(fmt::format("SimpleEnemyAIBehavior on '{}' has no CharacterMover: it stands still", gameObject().path()));
    initialGo = true;
    co_await NextFrame{};
}

void SimpleEnemyAIBehavior::AIFunctionality() {
    GameObject* t = target.get();
    // A missing but required target skips the whole frame, height keeping included.
    if (requireTarget && !t) return;

    Vec3 S = transform().position();
    Vec3 T = t ? t->transform().position() : S;
    // Stored on each frame with a target, seen or not, so a hunt heads for where the target stood
    // on the frame its sight was lost.
    if (t) lastVisTargetPos = T;

    // Here go still holds the answer of the last sight test, as TargetIsInSight runs further down.
    if (go) MonitorGravity();

    // Without a required target the enemy just patrols, even if a target is set; the sight and
    // attack rules below are not reached.
    if (!requireTarget) {
        Patrol();
        return;
    }

    float d = glm::length(S - T);
    bool inSight = TargetIsInSight();
    auto toward = [&] { MoveTowards(T - S); };
    auto away = [&] { MoveTowards(S - T); };

    if (!inSight) {
        if (playerHasBeenSeen && !targetIsOutOfSight && go) {
            // Set before the routine starts, because its first pass already compares the clock
            // with it.
            lostPlayerTimer = now() + huntingTimer;
            startRoutine(HuntDownTarget(lastVisTargetPos));
        } else if (playerHasBeenSeen) {
            if (useWaypoints) Patrol();
        } else if (useWaypoints) {
            Patrol();
        } else if (go && (moveableRadius == 0 || d < moveableRadius)) {
            WalkNewPath();
        }
        return;
    }
    if (!go) return;

    // Movement: the first rule that matches.
    bool fleeOrClose = runAway || runTo;
    // With the default ranges a plain enemy walks in from beyond 10 and stands once it is there. A
    // fleeing one wanders beyond 25, starts to run below 25, and keeps running until it is past
    // 50, so it does not flicker between the two at one border.
    if (d > attackRange && !runAway && !runTo) {
        enemyCanAttack = false;
        toward();
    } else if (d > attackRange + 5 && smoothAttackRangeBuffer) {
        smoothAttackRangeBuffer = false;
        WalkNewPath();
    } else if (fleeOrClose && !executeBufferState && d > runDistance) {
        monitorRunTo = false;
        if (runAway) WalkNewPath();
        else toward();
    } else if (fleeOrClose && !executeBufferState && d < runDistance) {
        enemyCanAttack = false;
        // monitorRunTo stops the run state from being set again at once. With runTo at distance
        // 20, the first frame sets it, the second clears it because 20 is under 50, and later
        // frames approach at walking speed.
        if (!monitorRunTo) executeBufferState = true;
        walkInRandomDirection = false;
        if (runAway) away();
        else toward();
    } else if (runAway && executeBufferState && d < runBufferDistance) {
        away();
    } else if (runTo && d > runBufferDistance) {
        if (runAway) away();
        else toward();
    } else if (executeBufferState && ((runAway && d > runBufferDistance) || (runTo && d < runBufferDistance))) {
        monitorRunTo = true;
        executeBufferState = false;
    }

    // The attack clock.
    bool clockRuns = false;
    // Inside attackRange the clock runs for any enemy; one that neither flees nor closes in also
    // runs it out to runDistance, 25 by default.
    if (d < attackRange) {
        if (runAway) smoothAttackRangeBuffer = true;
        clockRuns = true;
    } else if (!runAway && !runTo && d < runDistance) {
        clockRuns = true;
    }
    if (clockRuns && now() > lastShotFired + attackTime) startRoutine(Attack());
}

// Sight needs the line to hit the target's own object: a hit on another object blocks it, and a
// line that hits nothing also counts as unseen. go is set before the early returns, so it is fresh
// even when the answer is false. A radius of 0 means no limit. At distance 150 with the default
// radii of 100 and 200, the enemy may move but does not see.
bool SimpleEnemyAIBehavior::TargetIsInSight() {
    GameObject* t = target.get();
    if (!t) return false;
    Vec3 S = transform().position();
    Vec3 T = t->transform().position();
    float distance = glm::length(T - S);
    go = !(moveableRadius > 0 && distance > moveableRadius);
    if (visualRadius > 0 && distance > visualRadius) return false;
    auto* physics = engine().services().find<PhysicsWorld>();
    RaycastHit hit;
    if (!physics || !physics->linecast(S, T, &hit) || !hit.collider) return false;
    if (&hit.collider->gameObject() != t) return false;
    playerHasBeenSeen = true;
    return true;
}

// Only the heading of the direction matters, not its length. Speed is scaled by how well the enemy
// already faces that way: 60 degrees off gives half speed, and 90 or more gives none, so it turns
// before it walks.
void SimpleEnemyAIBehavior::MoveTowards(const Vec3& direction) {
    float speed = static_cast<float>(executeBufferState ? runSpeed : walkInRandomDirection ? randomSpeed : walkSpeed);
    float dt = frameTime();
    Vec3 flat(direction.x, 0, direction.z);
    float length = glm::length(flat);
    Transform& self = transform();
    // A point straight above or below gives no way to face: the enemy keeps its heading.
    if (length > kShortestDirection) self.setRotation(math::slerp(self.rotation(), math::lookRotation(flat), rotationSpeed * dt));
    // Keeps the yaw alone, so the forward axis stays level and the enemy does not tilt.
    self.setEulerAngles(Vec3(0, self.eulerAngles().y, 0));
    Vec3 f = self.forward();
    Vec3 u = length > kShortestDirection ? flat / length : Vec3(0);
    float k = std::clamp(glm::dot(f, u), 0.0f, 1.0f);
    Vec3 velocity = f * speed * k;
    // A fixed fall speed of 20 units per second, not a growing one. It applies even when the
    // direction is too short to steer by.
    if (isGroundWalker()) velocity.y -= gravity;
    if (characterController) characterController->Move(velocity * dt);
}

// The call that picks a direction does not move; later calls walk it until more than 2 seconds
// have passed, and the call after that picks again.
void SimpleEnemyAIBehavior::WalkNewPath() {
    if (walkInRandomDirection) {
        MoveTowards(randomDirection);
    } else {
        walkInRandomDirection = true;
        float spread = playerHasBeenSeen ? 0.5f : 0.15f;
        float x = engine().random().range(-spread, spread);
        float z = engine().random().range(-spread, spread);
        randomDirection = Vec3(x, 0, z);
        randomDirectionTimer = now();
    }
    if (now() - randomDirectionTimer > 2) walkInRandomDirection = false;
}

void SimpleEnemyAIBehavior::Patrol() {
    if (pauseWpControl) return;
    // Nothing to patrol: the enemy stands (a list emptied in the scene, or every point gone).
    if (waypoints.empty()) return;
    Vec3 S = transform().position();
    Vec3 W = CurrentPath();
    float r = glm::length(S - W);
    MoveTowards(W - S);
    // The distance includes height, so the hover height is added to the reach: an enemy floating
    // at 3 arrives within 4.5 of a point on the ground.
    if (r <= floatHeight + 1.5f) {
        if (pauseAtWaypoints) {
            // Raised before the routine starts, so the following frames do not start a second
            // pause.
            pauseWpControl = true;
            startRoutine(WaypointPause());
        } else {
            NewPath();
        }
    }
}

// Clamps the index to the list. When the enemy's own position is returned for a lost waypoint,
// Patrol measures a distance of 0, takes the point as reached and moves on to the next.
Vec3 SimpleEnemyAIBehavior::CurrentPath() const {
    int n = static_cast<int>(waypoints.size());
    int i = std::clamp(wpPatrol, 0, std::max(0, n - 1));
    GameObject* w = n > 0 ? waypoints[i].get() : nullptr;
    // A waypoint destroyed since the scene loaded holds the enemy where it is.
    return w ? w->transform().position() : transform().position();
}

// With three waypoints and reversePatrol the order is 0, 1, 2, 1, 0, 1; without it, 0, 1, 2, 0.
// The turn goes to n - 2 so that the last point is not visited twice in a row.
void SimpleEnemyAIBehavior::NewPath() {
    int n = static_cast<int>(waypoints.size());
    if (wpCountdown) {
        if (reversePatrol) {
            wpPatrol -= 1;
            if (wpPatrol < 0) {
                wpCountdown = false;
                // With one waypoint there is no second one to turn to: stay at the first.
                wpPatrol = std::min(1, std::max(0, n - 1));
            }
        }
    } else {
        wpPatrol += 1;
        if (wpPatrol >= n) {
            if (reversePatrol) {
                wpCountdown = true;
                wpPatrol = std::max(0, n - 2);
            } else {
                wpPatrol = 0;
            }
        }
    }
}

Routine SimpleEnemyAIBehavior::WaypointPause() {
    co_await WaitForSeconds(engine().random().range(pauseMin, pauseMax));
    NewPath();
    pauseWpControl = false;
}

// Takes the position by value: the routine outlives the call, and lastVisTargetPos keeps changing
// while the hunt heads for one fixed point. Seeing the target ends the hunt with playerHasBeenSeen
// still set; running out of time clears it, so the enemy goes back to wandering or patrolling.
Routine SimpleEnemyAIBehavior::HuntDownTarget(Vec3 position) {
    targetIsOutOfSight = true;
    while (targetIsOutOfSight) {
        // A target destroyed during the hunt cannot be found again: the hunt gives up.
        if (!target.get()) {
            targetIsOutOfSight = false;
            playerHasBeenSeen = false;
            co_return;
        }
        MoveTowards(position - transform().position());
        if (TargetIsInSight()) {
            targetIsOutOfSight = false;
            co_return;
        }
        if (now() > lostPlayerTimer) {
            targetIsOutOfSight = false;
            playerHasBeenSeen = false;
            co_return;
        }
        co_await NextFrame{};
    }
}

// Deals no damage; it stamps lastShotFired every attackTime seconds. The flag is raised before the
// check, so a call made while the loop is running keeps that loop going instead of adding another.
Routine SimpleEnemyAIBehavior::Attack() {
    enemyCanAttack = true;
    if (enemyIsAttacking) co_return;
    enemyIsAttacking = true;
    while (enemyCanAttack) {
        lastShotFired = now();
        co_await WaitForSeconds(attackTime);
    }
}

// Leaves h untouched when it returns false, which also happens when there is no physics world.
bool SimpleEnemyAIBehavior::probeGround(float maxDistance, float& h) const {
    auto* physics = engine().services().find<PhysicsWorld>();
    RaycastHit hit;
    if (!physics || !physics->raycast(transform().position(), Vec3(0, -1, 0), &hit, maxDistance)) return false;
    h = hit.distance;
    return true;
}

// Picks a vertical speed for the frame. A hoverer at floatHeight 3 rises at 2 when the ground is
// 2.5 below, holds at 3.4, and falls at 20 when no ground lies within 4. The other kinds correct
// at 2 either way and hold within 0.5 of floatHeight.
void SimpleEnemyAIBehavior::MonitorGravity() {
    bool estimating = estimateElevation && estRayTimer > 0;
    float dt = frameTime();
    float v = 0;
    float h = 0;
    // One probe result sets the estimate the same way for every kind of enemy.
    auto estimateFrom = [&](float height) {
        if (height < floatHeight - 0.5f) {
            estCheckDirection = 1;
            estHeight = floatHeight - height;
        } else if (height > floatHeight + 0.5f) {
            estCheckDirection = 2;
            estHeight = height - floatHeight;
        } else {
            estCheckDirection = 3;
        }
    };

    if (!canFly && floatHeight > 0) {
        if (estimating) {
            // Casts a ray once per estRayTimer seconds; the frames between follow the last
            // estimate.
            if (now() > estGravityTimer) {
                if (probeGround(PhysicsWorld::kUnlimited, h)) {
                    estimateFrom(h);
                } else {
                    estCheckDirection = 2;
                    estHeight = 2 * floatHeight;
                }
                estGravityTimer = now() + estRayTimer;
            }
            v = estCheckDirection == 2 ? -gravity : estCheckDirection == 1 ? antigravity : 0;
            if (estCheckDirection == 1 || estCheckDirection == 2) estHeight -= v * dt;
        } else if (probeGround(floatHeight + 1, h)) {
            v = h < floatHeight ? antigravity : 0;
        } else {
            v = -gravity;
        }
    } else {
        if (estimating) {
            if (now() > estGravityTimer) {
                // With no ground below, the earlier estimate stays in force.
                if (probeGround(PhysicsWorld::kUnlimited, h)) estimateFrom(h);
                estGravityTimer = now() + estRayTimer;
            }
            v = estCheckDirection == 2 ? -antigravity : estCheckDirection == 1 ? antigravity : 0;
            if (estCheckDirection == 1 || estCheckDirection == 2) estHeight -= v * dt;
        } else if (probeGround(PhysicsWorld::kUnlimited, h)) {
            if (h < floatHeight - 0.5f) v = antigravity;
            else if (h > floatHeight + 0.5f) v = -antigravity;
        }
    }

    // Ends an estimated climb: a gap of 1 at speed 2 is used up after half a second, and the enemy
    // then waits for the next probe.
    if (estimateElevation && estHeight < 0) return;
    if (characterController) characterController->Move(Vec3(0, v * dt, 0));
}

// Registers the settings; running state such as go and wpPatrol is left out.
void SimpleEnemyAIBehavior::Describe(TypeBuilder<SimpleEnemyAIBehavior>& t) {
    t.field("on", &SimpleEnemyAIBehavior::on)
        .field("canFly", &SimpleEnemyAIBehavior::canFly)
        .field("floatHeight", &SimpleEnemyAIBehavior::floatHeight)
        .field("runAway", &SimpleEnemyAIBehavior::runAway)
        .field("runTo", &SimpleEnemyAIBehavior::runTo)
        .field("runDistance", &SimpleEnemyAIBehavior::runDistance)
        .field("runBufferDistance", &SimpleEnemyAIBehavior::runBufferDistance)
        .field("walkSpeed", &SimpleEnemyAIBehavior::walkSpeed)
        .field("runSpeed", &SimpleEnemyAIBehavior::runSpeed)
        .field("randomSpeed", &SimpleEnemyAIBehavior::randomSpeed)
        .field("rotationSpeed", &SimpleEnemyAIBehavior::rotationSpeed)
        .field("visualRadius", &SimpleEnemyAIBehavior::visualRadius)
        .field("moveableRadius", &SimpleEnemyAIBehavior::moveableRadius)
        .field("attackRange", &SimpleEnemyAIBehavior::attackRange)
        .field("attackTime", &SimpleEnemyAIBehavior::attackTime)
        .field("useWaypoints", &SimpleEnemyAIBehavior::useWaypoints)
        .field("reversePatrol", &SimpleEnemyAIBehavior::reversePatrol)
        .field("waypoints", &SimpleEnemyAIBehavior::waypoints)
        .field("pauseAtWaypoints", &SimpleEnemyAIBehavior::pauseAtWaypoints)
        .field("pauseMin", &SimpleEnemyAIBehavior::pauseMin)
        .field("pauseMax", &SimpleEnemyAIBehavior::pauseMax)
        .field("huntingTimer", &SimpleEnemyAIBehavior::huntingTimer)
        .field("estimateElevation", &SimpleEnemyAIBehavior::estimateElevation)
        .field("estRayTimer", &SimpleEnemyAIBehavior::estRayTimer)
        .field("requireTarget", &SimpleEnemyAIBehavior::requireTarget)
        .field("target", &SimpleEnemyAIBehavior::target);
}
