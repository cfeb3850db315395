/*
 * Copies the component's ambient light, fog and sun into the render service's environment each
 * time apply runs, so a field changed afterwards changes nothing there until the next call.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderService.h"

void RenderSettings::apply() {
    auto* r = engine().services().find<RenderService>();
    if (!r) return;
    Environment& e = r->environment();
    e.ambientLight = ambientLight;
    e.fog = fog;
    e.fogColor = fogColor;
    e.fogMode = fogMode;
    e.fogStart = fogStartDistance;
    e.fogEnd = fogEndDistance;
    e.fogDensity = fogDensity;
    // An empty sun leaves the environment's present one in place, so this can replace a sun but
    // not clear it.
    if (sun) e.sun = sun;
}

void RenderSettings::Describe(TypeBuilder<RenderSettings>& t) {
    t.field("ambientLight", &RenderSettings::ambientLight)
        .field("fog", &RenderSettings::fog)
        .field("fogColor", &RenderSettings::fogColor)
        .field("fogMode", &RenderSettings::fogMode)
        .field("fogStartDistance", &RenderSettings::fogStartDistance)
        .field("fogEndDistance", &RenderSettings::fogEndDistance)
        .field("fogDensity", &RenderSettings::fogDensity)
        .field("sun", &RenderSettings::sun)
        .operation("Apply", &RenderSettings::apply);
}
