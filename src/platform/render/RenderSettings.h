// A scene's lighting settings (ambient light, fog, its sun), copied into the renderer's
// environment when the component is enabled and on its first frame (and by Apply).
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"

class RenderSettings : public Component {
public:
    Color ambientLight{0.36f, 0.38f, 0.45f, 1};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::Linear;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    float fogDensity = 0.01f;
    Ref<Light> sun;

    // Writes the fields into the renderer's environment.
    void apply();

    void OnEnable() override { apply(); }
    void OnStart() override { apply(); }
    static void Describe(TypeBuilder<RenderSettings>& t);
};
