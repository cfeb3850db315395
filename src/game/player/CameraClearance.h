// Keeps the character in view from the camera rig: the camera pulls in in front of
// anything solid between the pivot and its place (a ball swept from the pivot, never
// meeting the character's own colliders or trigger volumes) and eases back out once the
// way is clear, still looking at the character; small props near the lens fade out, and
// the ghost fades as the camera nears it. FreeLookCam runs it after each follow.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <vector>

class Engine;
class MeshRenderer;

class CameraClearance {
public:
    // The ball swept from the pivot towards the camera, and the camera's nearest place.
    static constexpr float kRadius = 0.3f;
    static constexpr float kNearest = 0.7f;
    // How fast the camera goes back out: the share of the remaining way per second
    // (compounded), so it eases out instead of jumping back.
    static constexpr float kEaseOutRate = 3.0f;
    // Props at most this wide (both ways across) fade between these distances from the
    // lens, to this opacity at the nearest.
    static constexpr float kPropSize = 2.6f;
    static constexpr float kFadeFar = 1.4f;
    static constexpr float kFadeNear = 0.5f;
    static constexpr float kFadedAlpha = 0.15f;
    // The ghost fades out between these distances from the lens.
    static constexpr float kGhostFar = 2.6f;
    static constexpr float kGhostNear = 0.9f;

    void update(Engine& engine, GameObject& pivot, GameObject& camera, GameObject* target, float deltaTime);

    // The camera's distance from the pivot now, and where it rests when the way is clear.
    float distance() const { return current_; }
    float restDistance() const { return glm::length(restLocal_); }
    // How opaque `renderer` is drawn now against its own colour (1 when not faded).
    float fadeOf(const MeshRenderer& renderer) const;

private:
    struct Faded {
        Ref<MeshRenderer> renderer;
        float alpha = 1;  // the renderer's own colour alpha
        BlendMode blend = BlendMode::Opaque;
        float fade = 1;
    };
    void pullIn(Engine& engine, GameObject& pivot, GameObject& camera, GameObject* target, float deltaTime);
    void fadeProps(Engine& engine, const Vec3& lens, GameObject* target, GameObject& rig);
    void fadeGhost(Engine& engine, const Vec3& lens);
    void setFade(MeshRenderer& renderer, float fade);
    Faded* faded(const MeshRenderer& renderer);

    bool ready_ = false;
    Vec3 restLocal_{0};
    Quat restRotation_{1, 0, 0, 0};
    Vec3 lookLocal_{0};  // the point the camera looks at, in the pivot's space
    float current_ = -1;
    std::vector<Ref<MeshRenderer>> props_;
    uint64_t propsVersion_ = 0;
    std::vector<Faded> faded_;
    // The ghost, found again only when the scene's objects change (not every frame).
    Ref<GameObject> ghost_;
    uint64_t ghostVersion_ = 0;
};
