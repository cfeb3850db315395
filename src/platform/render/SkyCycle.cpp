#include "platform/render/SkyCycle.h"

#include <array>
#include <cmath>

namespace {

struct Key {
    float hour;
    Color sun;
    float intensity;
    Color ambient, top, horizon;
    float clouds;
    Color cloud;
    float stars;
    // Degrees: the shadow light's elevation, the drawn sun's elevation, and their heading
    // (0 shines along +Z, away from a camera that looks along +Z; positive turns towards +X).
    float shadowElevation, drawnElevation, heading;
    // The clouds' shape: their size (larger draws smaller clouds), how far they stretch
    // along X (long bands at dawn and dusk), and how soft their edges are.
    float cloudScale, cloudStretch, cloudSoft;
};

// Hand-picked colours through the day (docs/art-direction.md); everything between is
// interpolated. The hours the levels use sit on a key or between two keys of the same
// mood. The heading stays within about 16 degrees of +Z, so a shadow falls ahead of or
// behind the feet as the camera first looks, not to one side, and the faces the camera
// sees are the lit ones.
constexpr Key kNight = {0.0f,
                        {0.58f, 0.70f, 1.00f},
                        0.42f,
                        {0.22f, 0.26f, 0.40f},
                        {0.02f, 0.04f, 0.14f},
                        {0.09f, 0.20f, 0.30f},
                        0.18f,
                        {0.20f, 0.25f, 0.35f},
                        1.0f,
                        62,
                        38,
                        -15,
                        0.8f,
                        2.0f,
                        0.35f};

const std::array<Key, 13> kKeys = {{
    kNight,
    {5.0f,
     {0.58f, 0.70f, 1.00f},
     0.42f,
     {0.23f, 0.26f, 0.40f},
     {0.04f, 0.05f, 0.18f},
     {0.14f, 0.20f, 0.36f},
     0.15f,
     {0.30f, 0.30f, 0.40f},
     0.8f,
     60,
     30,
     -15,
     0.8f,
     2.5f,
     0.3f},
    {7.0f,
     {1.00f, 0.85f, 0.80f},
     0.70f,
     {0.44f, 0.44f, 0.56f},
     {0.30f, 0.25f, 0.56f},
     {1.00f, 0.76f, 0.60f},
     0.45f,
     {1.00f, 0.80f, 0.78f},
     0.0f,
     52,
     9,
     -15,
     0.8f,
     3.2f,
     0.2f},
    {8.0f,
     {1.00f, 0.94f, 0.82f},
     0.72f,
     {0.38f, 0.43f, 0.52f},
     {0.20f, 0.46f, 0.88f},
     {0.66f, 0.87f, 0.96f},
     0.45f,
     {0.98f, 0.98f, 1.00f},
     0.0f,
     57,
     20,
     -15,
     1.2f,
     1.0f,
     0.22f},
    {10.0f,
     {1.00f, 0.95f, 0.86f},
     0.72f,
     {0.38f, 0.43f, 0.51f},
     {0.16f, 0.43f, 0.89f},
     {0.69f, 0.87f, 0.98f},
     0.42f,
     {0.99f, 0.99f, 1.00f},
     0.0f,
     62,
     38,
     -10,
     1.3f,
     1.0f,
     0.22f},
    {12.0f,
     {1.00f, 0.98f, 0.94f},
     0.70f,
     {0.40f, 0.42f, 0.47f},
     {0.10f, 0.38f, 0.90f},
     {0.74f, 0.87f, 1.00f},
     0.30f,
     {1.00f, 1.00f, 1.00f},
     0.0f,
     68,
     62,
     0,
     1.8f,
     1.0f,
     0.17f},
    {14.0f,
     {1.00f, 0.93f, 0.80f},
     0.72f,
     {0.41f, 0.41f, 0.42f},
     {0.15f, 0.40f, 0.86f},
     {0.80f, 0.88f, 0.96f},
     0.42f,
     {1.00f, 0.98f, 0.94f},
     0.0f,
     62,
     48,
     6,
     1.4f,
     1.1f,
     0.22f},
    {15.0f,
     {1.00f, 0.90f, 0.72f},
     0.72f,
     {0.42f, 0.40f, 0.38f},
     {0.20f, 0.42f, 0.82f},
     {0.96f, 0.89f, 0.74f},
     0.55f,
     {1.00f, 0.95f, 0.86f},
     0.0f,
     58,
     36,
     12,
     0.9f,
     1.3f,
     0.3f},
    {16.5f,
     {1.00f, 0.88f, 0.68f},
     0.72f,
     {0.43f, 0.40f, 0.38f},
     {0.22f, 0.41f, 0.78f},
     {0.98f, 0.86f, 0.70f},
     0.55f,
     {1.00f, 0.93f, 0.82f},
     0.0f,
     56,
     24,
     14,
     0.9f,
     1.4f,
     0.3f},
    {18.0f,
     {1.00f, 0.84f, 0.72f},
     0.70f,
     {0.44f, 0.46f, 0.56f},
     {0.22f, 0.20f, 0.48f},
     {1.00f, 0.60f, 0.44f},
     0.55f,
     {1.00f, 0.66f, 0.58f},
     0.0f,
     52,
     8,
     15,
     0.7f,
     3.5f,
     0.24f},
    {19.5f,
     {1.00f, 0.80f, 0.70f},
     0.68f,
     {0.43f, 0.45f, 0.57f},
     {0.16f, 0.14f, 0.40f},
     {0.98f, 0.52f, 0.46f},
     0.55f,
     {0.98f, 0.60f, 0.62f},
     0.1f,
     52,
     2,
     16,
     0.7f,
     3.8f,
     0.24f},
    {21.0f, kNight.sun, kNight.intensity, kNight.ambient, kNight.top, kNight.horizon, kNight.clouds, kNight.cloud, kNight.stars,
     kNight.shadowElevation, kNight.drawnElevation, kNight.heading, kNight.cloudScale, kNight.cloudStretch, kNight.cloudSoft},
    {24.0f, kNight.sun, kNight.intensity, kNight.ambient, kNight.top, kNight.horizon, kNight.clouds, kNight.cloud, kNight.stars,
     kNight.shadowElevation, kNight.drawnElevation, kNight.heading, kNight.cloudScale, kNight.cloudStretch, kNight.cloudSoft},
}};

}  // namespace

SkyLook skyAt(float hour) {
    float h = std::fmod(hour, 24.f);
    if (h < 0) h += 24.f;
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
    s.ground = s.horizon;
    s.clouds = math::lerp(a.clouds, b.clouds, t);
    s.cloudColor = Color::lerp(a.cloud, b.cloud, t);
    s.cloudShape = {math::lerp(a.cloudScale, b.cloudScale, t), math::lerp(a.cloudStretch, b.cloudStretch, t),
                    math::lerp(a.cloudSoft, b.cloudSoft, t)};
    s.stars = math::lerp(a.stars, b.stars, t);
    float heading = math::lerp(a.heading, b.heading, t);
    s.sunEuler = {math::lerp(a.shadowElevation, b.shadowElevation, t), heading, 0};
    s.drawnSunEuler = {math::lerp(a.drawnElevation, b.drawnElevation, t), heading, 0};
    return s;
}
