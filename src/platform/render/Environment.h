// The light around a scene: ambient colour, fog, the sun and the sky's colours. The
// RenderSettings component of a scene and the sky system write it; the renderer reads it.
#pragma once

#include "platform/assets/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Light;

enum class FogMode { Linear, Exponential, ExponentialSquared };
template <>
struct EnumNames<FogMode> {
    static constexpr std::pair<FogMode, const char*> values[] = {
        {FogMode::Linear, "Linear"}, {FogMode::Exponential, "Exponential"}, {FogMode::ExponentialSquared, "ExponentialSquared"}};
};

struct Environment {
    Color ambientLight{0.36f, 0.38f, 0.45f, 1};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::Linear;
    float fogStart = 0;
    float fogEnd = 300;
    float fogDensity = 0.01f;
    // The scene's sun; when empty, the first enabled directional light is used.
    Ref<Light> sun;
    // The sky a camera clears to: colour straight up, at the horizon and below it.
    Color skyTop{0.25f, 0.45f, 0.80f, 1};
    Color skyHorizon{0.70f, 0.80f, 0.92f, 1};
    Color skyGround{0.35f, 0.36f, 0.38f, 1};
    // Where the sun or moon is drawn in the sky (the way its light would travel); when
    // zero, the scene's sun light's own direction.
    Vec3 skySunDirection{0};
    // The sky's clouds (how much they cover, 0 to 1, and their lit colour), its stars
    // (brightness, 0 to 1), and the time in seconds the clouds drift by.
    float skyClouds = 0;
    Color skyCloudColor{1, 1, 1, 1};
    // The clouds' size, stretch along X and edge softness (SkyLook::cloudShape).
    Vec3 skyCloudShape{1, 1, 0.28f};
    float skyStars = 0;
    float skyTime = 0;
};
