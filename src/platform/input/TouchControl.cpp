/*
 * Measures distances in window heights, so circles stay round.
 */
#include "platform/input/TouchControl.h"

float touchDistance(Vec2 a, Vec2 b, float aspect) {
    Vec2 d = b - a;
    // At aspect 2, an x gap of 0.1 counts as 0.2.
    d.x *= aspect;
    return glm::length(d);
}
