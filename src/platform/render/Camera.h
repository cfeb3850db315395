// A camera component: perspective view from its object (looking along +Z), field of view,
// clipping distances, draw order by depth, what it clears to, and its part of the screen.
#pragma once

#include "platform/assets/EnumNames.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Engine;

enum class CameraClear { Skybox, SolidColor, Depth, Nothing };
template <>
struct EnumNames<CameraClear> {
    static constexpr std::pair<CameraClear, const char*> values[] = {{CameraClear::Skybox, "Skybox"},
                                                                     {CameraClear::SolidColor, "SolidColor"},
                                                                     {CameraClear::Depth, "Depth"},
                                                                     {CameraClear::Nothing, "Nothing"}};
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras draw in increasing depth; a later camera draws over an earlier one.
    float depth = 0;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    // The part of the screen it draws into: x, y (from the bottom left), width, height in 0..1.
    Vec4 rect{0, 0, 1, 1};
    // Whether kicks move the drawn view; off for players who want less motion.
    bool kicks = true;

    // The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main(Engine& engine);
    static Camera* main();

    // World to view space (GL convention: the camera looks down -Z).
    Mat4 viewMatrix() const;
    // The same from where the camera is drawn this frame (between physics steps).
    Mat4 drawnViewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;
    // Width over height of the camera's part of a screen of that size.
    float aspect(int screenWidth, int screenHeight) const;
    // Screen pixels (origin bottom left) and depth in metres, for a screen of that size.
    Vec3 worldToScreenPoint(const Vec3& world, int screenWidth, int screenHeight) const;
    Ray screenPointToRay(Vec2 pixel, int screenWidth, int screenHeight) const;

    // A short jolt of the drawn view (a button press felt): the view moves by `offset`
    // (world metres) and back over `seconds` of game time. Drawing only: the camera's
    // transform, and whatever reads it, never moves. Ignored while `kicks` is off.
    void kick(Vec3 offset, float seconds);
    // Where the kick puts the drawn view now; zero outside a kick.
    Vec3 kickOffset() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<Camera>& t);

private:
    Vec3 kick_{0};
    double kickStart_ = 0;
    float kickSeconds_ = 0;
};
