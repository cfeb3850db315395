// The look of the sky by hour of day (night, dawn, day, dusk): the sun's direction,
// colour and strength, the ambient light, the fog and the sky's gradient.
#pragma once

#include "platform/core/Math.h"

struct SkyLook {
    // Where the sun light points (Euler degrees: elevation about X, heading about Y). At
    // night it is the moon: high, dim and blue.
    Vec3 sunEuler{50, -30, 0};
    Color sunColor = Color::white();
    float sunIntensity = 1;
    Color ambient;
    Color fog;
    Color top, horizon, ground;
};

// Any hour; wrapped into [0, 24). Dawn is about 5 to 8, day 8 to 17, dusk 17 to 20.
SkyLook skyAt(float hour);
