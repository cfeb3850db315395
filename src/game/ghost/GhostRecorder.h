// Records the character's pose at every physics step of a run: where it stands, its
// heading and its animation ("Grounded", "MoveSpeed").
#pragma once

#include "game/ghost/GhostTrack.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

class GhostRecorder : public Component {
public:
    Ref<GameObject> character;

    void OnPhysicsStep() override;

    // Takes the pose of `c` (its animator on it or below it) as one step.
    static GhostSample sampleOf(GameObject& c);

    // The run is over: no more steps are added.
    void stop() { recording_ = false; }
    bool recording() const { return recording_; }
    // Set when the run went past ghost::kMaxSteps: such a run is not kept.
    bool overflowed() const { return overflowed_; }
    const std::vector<GhostSample>& samples() const { return samples_; }

private:
    std::vector<GhostSample> samples_;
    bool recording_ = true;
    bool overflowed_ = false;
};
