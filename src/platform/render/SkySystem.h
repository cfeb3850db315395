// The sky-and-weather system: one per level, driven by the hour of day. It turns its sun
// light and sets the ambient light, fog and sky (gradient, clouds, stars, the drawn sun)
// of the renderer, and keeps the distant scenery centred under the camera; the level
// assigns it the player and the main camera and starts it, and makes its sun the scene's
// sun.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

class SkySystem : public Component {
public:
    float hour = 9;
    // The light it turns as the sun; made as a child "Sun" on the first frame when empty.
    Ref<Light> sunLight;
    Ref<GameObject> player;
    Ref<Camera> camera;
    // Linear fog in the hour's horizon colour when on: from past the play area to the
    // distant scenery's far edge.
    bool fog = true;
    float fogStartDistance = 45;
    float fogEndDistance = 420;
    // The distant scenery (hills, sea, rocks): moved every frame so it stays centred
    // under the camera (across the ground; its height stays), so it is never reached.
    Ref<GameObject> scenery;

    void setHour(float h) { hour = h; }
    void assign(GameObject* playerObject, Camera* mainCamera);
    // Runs the cycle from now on (OnStart starts it too).
    void startSky();
    bool running() const { return running_; }
    Light* sun();
    // The renderer takes this system's sun light as the scene's sun.
    void makeSunTheScenesSun();

    void OnStart() override;
    void OnLateUpdate() override;
    static void Describe(TypeBuilder<SkySystem>& t);

private:
    void apply();
    void followCamera();
    bool running_ = false;
};

// The sky's post-processing effect on its camera: exposure, saturation, a haze that lifts
// the darker parts towards the sky's horizon colour of the hour, and a soft bloom around
// bright parts. Switching the component off switches the effect off on that camera.
class SkyPostEffect : public Component {
public:
    float exposure = 1;
    float saturation = 1.1f;
    float bloom = 0.2f;
    float haze = 0.06f;
    static void Describe(TypeBuilder<SkyPostEffect>& t);
};
