/*
 * Turns the character's pose into one quantized sample per physics step, until the run is stopped
 * or grows past the step limit.
 */
#include "game/ghost/GhostRecorder.h"

#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"

GhostSample GhostRecorder::sampleOf(GameObject& c) {
    GhostPose pose;
    pose.position = c.transform().position();
    pose.yawDegrees = ghost::yawOf(c.transform().rotation());
    // With no animator the pose keeps its defaults, grounded and speed 0.
    if (auto* anim = c.getComponentInChildren<Animator>(true)) {
        pose.grounded = anim->GetBool("Grounded");
        pose.moveSpeed = anim->GetFloat("MoveSpeed");
    }
    return ghost::quantize(pose);
}

void GhostRecorder::OnPhysicsStep() {
    if (!recording_) return;
    GameObject* c = character.get();
    if (!c) return;
    if (samples_.size() >= ghost::kMaxSteps) {
        overflowed_ = true;
        recording_ = false;
        samples_.clear();
        // clear() alone would keep the capacity of an hour's samples.
        samples_.shrink_to_fit();
        return;
    }
    // Room for 3000 steps, a minute at 50 steps a second, to spare early reallocations.
    if (samples_.empty()) samples_.reserve(60 * 50);
    samples_.push_back(sampleOf(*c));
}
