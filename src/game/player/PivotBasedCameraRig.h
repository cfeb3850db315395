// A target follower that knows its pivot (the tilting child) and the camera under it.
#pragma once

#include "game/player/AbstractTargetFollower.h"

class PivotBasedCameraRig : public AbstractTargetFollower {
public:
    Ref<GameObject> m_Cam;
    Ref<GameObject> m_Pivot;

    // Takes the first camera among the rig's descendants and its parent as the pivot.
    void OnWake() override;

    static void Describe(TypeBuilder<PivotBasedCameraRig>& t);
};
