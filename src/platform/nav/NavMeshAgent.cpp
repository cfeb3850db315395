// The agent's walk: replan from where it stands, accelerate, brake, turn, stay on the mesh.
#include "platform/nav/NavMeshAgent.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/Navigation.h"

#include <fmt/format.h>

#include <cmath>

namespace {
// Closer than this to a corner counts as there.
constexpr float kCornerReach = 0.01f;
}  // namespace

// baseOffset is taken off here and put back wherever Warp and OnUpdate set the position, so path
// queries work with the point on the mesh, not the object's origin.
Vec3 NavMeshAgent::feet() const { return transform().position() - Vec3(0, baseOffset, 0); }

// Stores a fresh route from the feet to destination_ in corners_. On failure hasPath_ goes false,
// so OnUpdate stands still until a later SetDestination finds a path.
bool NavMeshAgent::replan() {
    auto* nav = engine().services().find<Navigation>();
    hasPath_ = nav && nav->findPath(feet(), destination_, corners_);
    if (!hasPath_) {
        corners_.clear();
        // Replanning can fail again and again, so the flag keeps the log to one warning per agent.
        if (!warnedOffMesh_) {
            engine().log().write(LogLevel::Warning, fmt::format("NavMeshAgent on '{}' found no path to ({}, {}, {})", gameObject().path(),
                                                                destination_.x, destination_.y, destination_.z));
            warnedOffMesh_ = true;
        }
    }
    return hasPath_;
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    destination_ = target;
    return replan();
}

// Keeps destination_, and leaves velocity_ alone: the next OnUpdate zeroes it because hasPath_ is
// false.
void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    corners_.clear();
    desired_ = Vec3(0);
}

void NavMeshAgent::Warp(const Vec3& position) {
    Vec3 p = position;
    // samplePosition writes p only when it finds the mesh, so otherwise the agent lands exactly
    // where it was asked to.
    if (auto* nav = engine().services().find<Navigation>(); nav) nav->samplePosition(position, p, 1.0f);
    transform().setPosition(p + Vec3(0, baseOffset, 0));
    velocity_ = Vec3(0);
    ResetPath();
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_ || corners_.empty()) return 0;
    // Feet at (0, 0, 0) with corners (0, 0, 0), (3, 0, 0) and (3, 0, 4) give 0 + 3 + 4 = 7.
    float d = glm::length(corners_.front() - feet());
    for (size_t i = 1; i < corners_.size(); ++i) d += glm::length(corners_[i] - corners_[i - 1]);
    return d;
}

void NavMeshAgent::OnDisable() { velocity_ = desired_ = Vec3(0); }

void NavMeshAgent::OnUpdate() {
    float dt = engine().time().deltaTime();
    if (!hasPath_ || isStopped || dt <= 0) {
        velocity_ = desired_ = Vec3(0);
        return;
    }
    // Replanned from where the agent now is: the path stays right when it is pushed off it.
    if (!replan()) {
        velocity_ = desired_ = Vec3(0);
        return;
    }
    float remaining = remainingDistance();
    // Within stoppingDistance the agent halts but keeps its path, so it walks on if pushed away.
    // The path is dropped as finished only within kCornerReach.
    if (remaining <= std::max(stoppingDistance, kCornerReach)) {
        velocity_ = desired_ = Vec3(0);
        if (remaining <= kCornerReach) ResetPath();
        return;
    }
    Vec3 here = feet();
    // The path begins at the agent's own place on the mesh, so corners already reached are
    // skipped. The last one is never skipped, which keeps next a valid index.
    size_t next = 0;
    while (next + 1 < corners_.size() && glm::length(corners_[next] - here) <= kCornerReach) ++next;
    Vec3 toCorner = corners_[next] - here;
    float cornerDistance = glm::length(toCorner);
    Vec3 dir = cornerDistance > 0 ? toCorner / cornerDistance : Vec3(0);

    float targetSpeed = speed;
    // The highest speed that can still brake to zero in the distance left, v = sqrt(2ad). With
    // acceleration 8, 0.25 units left allow a speed of 2, while 1 unit allows 4 and the default
    // speed of 3.5 wins.
    if (autoBraking && acceleration > 0)
        targetSpeed = std::min(speed, std::sqrt(2 * acceleration * std::max(0.0f, remaining - stoppingDistance)));
    desired_ = dir * targetSpeed;
    velocity_ = math::moveTowards(velocity_, desired_, std::max(0.0f, acceleration) * dt);

    Vec3 step = velocity_ * dt;
    // Never past the goal (or past the stopping distance from it).
    float allowed = std::max(0.0f, remaining - stoppingDistance);
    if (glm::length(step) > allowed) step = math::normalizeOrZero(step) * allowed;
    auto* nav = engine().services().find<Navigation>();
    Vec3 moved = nav ? nav->moveAlongSurface(here, here + step) : here + step;
    transform().setPosition(moved + Vec3(0, baseOffset, 0));

    // Turning uses the horizontal part alone, so the agent stays upright on slopes. The threshold
    // keeps a near-zero vector, which has no heading, out of lookRotation.
    Vec3 flat(velocity_.x, 0, velocity_.z);
    if (updateRotation && glm::length(flat) > 1e-3f)
        transform().setRotation(math::rotateTowards(transform().rotation(), math::lookRotation(flat), angularSpeed * dt));
}

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& t) {
    t.field("speed", &NavMeshAgent::speed)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("autoBraking", &NavMeshAgent::autoBraking)
        .field("updateRotation", &NavMeshAgent::updateRotation)
        .field("baseOffset", &NavMeshAgent::baseOffset)
        .field("isStopped", &NavMeshAgent::isStopped)
        .operation("ResetPath", &NavMeshAgent::ResetPath);
}
