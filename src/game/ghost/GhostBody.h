// The ghost's body: the looks of a skin's character (its "Model" and its animator)
// without its body, collider, controls or sounds, drawn translucent and tinted, with a
// faint landing shadow of its own.
#pragma once

#include "platform/assets/TemplateRef.h"
#include "platform/core/Math.h"

class GameObject;
class Scene;

namespace ghost {

// Translucent pale blue, mixed into each part's own colour.
inline const Color kTint{0.55f, 0.8f, 1.0f, 0.45f};
inline constexpr float kTintShare = 0.4f;
// A shared ghost raced beside the own one: translucent orange.
inline const Color kRaceTint{1.0f, 0.55f, 0.15f, 0.5f};
inline constexpr float kRaceTintShare = 0.6f;
// The ghost's landing shadow on the ground (the character's is 0.6).
inline constexpr float kShadowOpacity = 0.3f;

// A new root object "Ghost" in `scene` looking like `skinTemplate`'s character; null
// (and a logged error) when the template cannot be built or has no "Model".
GameObject* makeGhostBody(Scene& scene, const TemplateRef& skinTemplate, const Color& tintColor = kTint, float tintShare = kTintShare,
                          const char* name = "Ghost");

}  // namespace ghost
