// Plays a recorded run back on the ghost's body, one recorded step per physics step
// of the level, so it keeps the level clock: it stands still while the game is paused
// (no steps run) and starts over with the level (the scene is loaded again). After its
// last step it stays where the run ended.
#pragma once

#include "game/ghost/GhostFile.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <memory>

class GhostReplay : public Component {
public:
    std::shared_ptr<const GhostRun> run;
    Ref<GameObject> body;  // may be empty (ghosts hidden): the steps still count

    void OnPhysicsStep() override;

    // Steps of the level played so far.
    std::size_t step() const { return step_; }
    // Puts the body at the pose of the current step.
    void poseBody();

private:
    std::size_t step_ = 0;
    bool lastGrounded_ = true;
};
