#include "game/ghost/GhostReplay.h"

#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"

#include <algorithm>

void GhostReplay::OnPhysicsStep() {
    // The recorder took step n+1 as the pose after the level's step n: the body takes
    // it now, so it is drawn moving through this step as the recorded character was.
    ++step_;
    poseBody();
}

void GhostReplay::poseBody() {
    GameObject* b = body.get();
    if (!b || !run || run->samples.empty()) return;
    const auto& samples = run->samples;
    GhostPose pose = ghost::dequantize(samples[std::min(step_, samples.size() - 1)]);
    b->transform().setPosition(pose.position);
    b->transform().setRotation(ghost::rotationOf(pose.yawDegrees));
    if (auto* anim = b->getComponent<Animator>()) {
        anim->SetBool("Grounded", pose.grounded);
        anim->SetFloat("MoveSpeed", pose.moveSpeed);
        // The character's own jump and landing triggers, from the grounded flag.
        if (lastGrounded_ && !pose.grounded) anim->SetTrigger("Jump");
        if (!lastGrounded_ && pose.grounded) anim->SetTrigger("Land");
    }
    lastGrounded_ = pose.grounded;
}
