/*
 * Turns an hour into a sky look by blending two neighbouring rows of a fixed table. One fraction
 * drives the blend of all colours and the intensity, and fog and ground are then derived from the
 * blended horizon. The sun's direction is not in the table but is worked out from the hour. No
 * state is kept, so the same hour gives the same look.
 */
#include "platform/render/SkyCycle.h"

#include <array>
#include <cmath>

namespace {

// Hours must rise strictly from 0 to 24, since skyAt divides by the gap between neighbours. The
// first and last rows hold the same colours, so midnight shows no jump.
struct Key {
    float hour;
    Color sun;
    float intensity;
    Color ambient, top, horizon;
};

// Hand-picked colours through the day; everything between is interpolated.
const std::array<Key, 9> kKeys = {{
    {0.0f, {0.55f, 0.62f, 0.85f}, 0.18f, {0.10f, 0.12f, 0.20f}, {0.01f, 0.02f, 0.06f}, {0.06f, 0.08f, 0.16f}},
    {4.5f, {0.55f, 0.62f, 0.85f}, 0.18f, {0.10f, 0.12f, 0.20f}, {0.02f, 0.03f, 0.09f}, {0.08f, 0.09f, 0.18f}},
    {6.0f, {1.00f, 0.55f, 0.30f}, 0.55f, {0.32f, 0.26f, 0.30f}, {0.22f, 0.28f, 0.50f}, {0.95f, 0.55f, 0.35f}},
    {8.0f, {1.00f, 0.88f, 0.70f}, 0.90f, {0.36f, 0.38f, 0.45f}, {0.24f, 0.44f, 0.78f}, {0.75f, 0.80f, 0.88f}},
    {12.0f, {1.00f, 0.97f, 0.90f}, 1.05f, {0.40f, 0.42f, 0.48f}, {0.20f, 0.42f, 0.82f}, {0.70f, 0.82f, 0.95f}},
    {16.5f, {1.00f, 0.90f, 0.72f}, 0.95f, {0.38f, 0.38f, 0.42f}, {0.24f, 0.42f, 0.76f}, {0.78f, 0.78f, 0.82f}},
    {18.5f, {1.00f, 0.42f, 0.20f}, 0.55f, {0.30f, 0.22f, 0.26f}, {0.20f, 0.18f, 0.40f}, {0.95f, 0.42f, 0.22f}},
    {20.0f, {0.55f, 0.62f, 0.85f}, 0.18f, {0.10f, 0.12f, 0.20f}, {0.03f, 0.03f, 0.10f}, {0.10f, 0.09f, 0.18f}},
    {24.0f, {0.55f, 0.62f, 0.85f}, 0.18f, {0.10f, 0.12f, 0.20f}, {0.01f, 0.02f, 0.06f}, {0.06f, 0.08f, 0.16f}},
}};

}  // namespace

SkyLook skyAt(float hour) {
    float h = std::fmod(hour, 24.f);
    // fmod keeps the sign of its argument: -1 stays -1 and becomes 23 here.
    if (h < 0) h += 24.f;
    // The search stops at the last row but one, so row i + 1 exists. Hour 9 lands on the row for
    // 8, and t is (9 - 8) / (12 - 8) = 0.25.
    size_t i = 0;
    while (i + 2 < kKeys.size() && h >= kKeys[i + 1].hour) ++i;
    const Key& a = kKeys[i];
    const Key& b = kKeys[i + 1];
    float t = (h - a.hour) / (b.hour - a.hour);
    SkyLook s;
    s.sunColor = Color::lerp(a.sun, b.sun, t);
    s.sunIntensity = math::lerp(a.intensity, b.intensity, t);
    s.ambient = Color::lerp(a.ambient, b.ambient, t);
    s.top = Color::lerp(a.top, b.top, t);
    s.horizon = Color::lerp(a.horizon, b.horizon, t);
    s.fog = s.horizon;
    s.ground = {s.horizon.r * 0.45f, s.horizon.g * 0.45f, s.horizon.b * 0.45f, 1};
    // The sun rises in the east (+X) at 6, stands high at noon and sets in the west at 18;
    // at night the moon light stands high in the south.
    bool day = h >= 5.5f && h <= 18.5f;
    if (day) {
        float arc = std::clamp((h - 6.f) / 12.f, -0.04f, 1.04f);
        // The height peaks at 62 degrees at noon; the floor of 8 keeps the light above the horizon
        // near 6 and 18, where the sine reaches zero or below.
        float elevation = std::max(8.f, std::sin(arc * math::kPi) * 62.f);
        float heading = -90.f + arc * 180.f;
        s.sunEuler = {elevation, heading, 0};
    } else {
        s.sunEuler = {55, 20, 0};
    }
    return s;
}
