/*
 * Switches the effect's tint when a collider tagged "Lava" enters or leaves the trigger; other
 * colliders change nothing. Both handlers go through tint(), which writes the material's
 * "_TintColor", so no work is done between events.
 */
#include "game/mechanisms/LavaEffectController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

#include <fmt/format.h>

namespace Brambel::Core::Plataforms {

void LavaEffectController::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().compareTag("Lava")) return;
    logInfo("Toco");
    tint(kInside);
}

void LavaEffectController::OnTriggerExit(Collider& other) {
    if (other.gameObject().compareTag("Lava")) tint(kOutside);
}

void LavaEffectController::tint(const Color& c) {
    MeshRenderer* r = Renderer.get();
    // An unset Renderer costs only the tint: the error names the object and play goes on.
    if (!r) {
        logError(fmt::format("LavaEffectController '{}': no Renderer to tint", gameObject().name()));
        return;
    }
    r->material().setColor("_TintColor", c);
}

void LavaEffectController::Describe(TypeBuilder<LavaEffectController>& t) { t.field("Renderer", &LavaEffectController::Renderer); }

}  // namespace Brambel::Core::Plataforms
