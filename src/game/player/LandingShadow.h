// A soft dark disc on the ground straight below a body (a character, an enemy, the
// ghost), so the player always sees where it will come down: found by a ray down from
// where the body is drawn, lying on the surface the ray meets (turned to its normal,
// lifted a little off it), smaller and fainter the higher the body is, gone at
// `fadeHeight`. It is one alpha-blended quad of its own, a root object of the scene
// ("<body> Landing Shadow"), drawn on every quality preset and with or without real
// shadows (with them it is the contact shadow). The ray skips triggers, the body's own
// colliders and those of the bodies physics moves (so the ghost's disc never lies on the
// character). docs/camera-and-controls.md.
#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

#include <optional>

// The disc at a height above the surface below it: its radius and its opacity.
struct LandingShadowLook {
    float radius = 0;
    float alpha = 0;  // 0: not drawn
};

class LandingShadow : public Component {
public:
    static constexpr const char* kMaterial = "materials/LandingShadow.json";
    // The ray starts this far above the body's origin, so feet on the ground still meet it.
    static constexpr float kRayStart = 0.5f;

    AssetRef<Material> material;  // the disc's look; kMaterial when not set
    float radius = 0.45f;         // on the ground (metres)
    float opacity = 0.6f;         // on the ground; fades to 0 at fadeHeight
    float fadeHeight = 8.0f;      // no disc from this height up (metres)
    float smallest = 0.5f;        // share of the radius left at fadeHeight
    float feetBelow = 0.0f;       // the body's lowest point, this far below its origin
    float lift = 0.03f;           // off the surface, against z-fighting

    // The disc at `height` above the surface (negative counts as 0).
    LandingShadowLook lookAt(float height) const;

    // The disc's object; null before the body's first frame or without a material.
    GameObject* disc() const { return disc_.get(); }
    // The body's height above the surface below it at the last update; none when the
    // ray met nothing within fadeHeight.
    std::optional<float> height() const { return height_; }

    // Places the disc now (also done every frame, late).
    void place();

    void OnStart() override;
    void OnLateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Describe(TypeBuilder<LandingShadow>& t);

private:
    void makeDisc();
    Ref<GameObject> disc_;
    std::optional<float> height_;
    bool started_ = false;
};
