#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderService.h"

Vec3 Light::direction() const { return transform().forward(); }

void Light::OnEnable() {
    if (auto* r = engine().services().find<RenderService>()) r->add(*this);
}

void Light::OnDisable() {
    if (auto* r = engine().services().find<RenderService>()) r->remove(*this);
}

void Light::Describe(TypeBuilder<Light>& t) {
    // "type" names the component in a scene file, so the light's kind goes by another name.
    t.field("lightType", &Light::type)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("shadows", &Light::shadows)
        .field("shadowStrength", &Light::shadowStrength);
}
