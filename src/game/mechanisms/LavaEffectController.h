// Tints a material while a lava volume (tagged "Lava") overlaps this object's
// trigger volume: the tint's alpha is 0.5 inside and 0 outside.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/render/MeshRenderer.h"

namespace Brambel::Core::Plataforms {

class LavaEffectController : public Component {
public:
    Ref<MeshRenderer> Renderer;

    static constexpr Color kInside{0.5f, 0.5f, 0.5f, 0.5f};
    static constexpr Color kOutside{0.5f, 0.5f, 0.5f, 0};

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(TypeBuilder<LavaEffectController>& t);

private:
    void tint(const Color& c);
};

}  // namespace Brambel::Core::Plataforms
