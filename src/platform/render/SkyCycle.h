// The look of the sky by hour of day (night, dawn, morning, noon, afternoon, dusk): the
// light's direction, colour and strength, the ambient light, the fog, the sky's gradient,
// its clouds and stars, and where the sun is drawn in it.
#pragma once

#include "platform/core/Math.h"

struct SkyLook {
    // Where the light that casts shadows points (Euler degrees: elevation about X,
    // heading about Y). It stands high at every hour so a shadow falls near the feet that
    // cast it; at night it is the moon: high, dim and blue.
    Vec3 sunEuler{50, -30, 0};
    // Where the sun (or the moon) is drawn in the sky: the same heading, but as low as the
    // hour puts it.
    Vec3 drawnSunEuler{30, -30, 0};
    Color sunColor = Color::white();
    float sunIntensity = 1;
    Color ambient;
    // The fog's colour: the horizon's, so far things melt into the sky.
    Color fog;
    // The sky straight up, at the horizon, and below it (the fog's colour again, so the
    // horizon never ends in a band).
    Color top, horizon, ground;
    // How much of the sky the clouds cover (0 to 1) and their lit colour.
    float clouds = 0;
    Color cloudColor = Color::white();
    // Their shape by hour: size (larger is smaller clouds), stretch along X, edge softness.
    Vec3 cloudShape{1, 1, 0.28f};
    // How bright the stars are (0 by day, 1 at night).
    float stars = 0;
};

// Any hour; wrapped into [0, 24). Dawn is about 6 to 7.5, morning 8 to 10, noon 11 to 13,
// afternoon 14 to 17, dusk 17.5 to 20, night 21 to 5.
SkyLook skyAt(float hour);
