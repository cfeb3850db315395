// The sun's shadow box: an orthographic box around the part of the camera's view that
// gets shadows. It reaches a margin beyond that part and moves only when the part would
// leave it, so the still casters' kept map stays true while the camera moves within the
// margin; when it moves it lands on whole shadow texels, so shadows do not crawl.
#pragma once

#include "platform/core/Math.h"

class ShadowBox {
public:
    // The margin as a fraction of the shadowed part's radius: the map's texels are this
    // much larger than a box fitted every frame would give.
    static constexpr float kMargin = 0.15f;

    // The light's view-projection for this frame; `moved` tells whether it differs from
    // the last frame's.
    const Mat4& fit(const Vec3& direction, const Vec3& camPos, const Vec3& camForward, float distance, int mapSize, bool& moved);
    // Forgets the box: the next fit places a new one.
    void reset() { placed_ = false; }

private:
    bool placed_ = false;
    Vec3 direction_{0};
    float distance_ = 0;
    int mapSize_ = 0;
    Vec3 centre_{0};  // in the light's view
    Mat4 matrix_{1};
};
