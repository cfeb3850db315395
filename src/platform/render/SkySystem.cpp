/*
 * Translates the hour into light and sky once per late update while the system runs. Each pass
 * first moves the scenery under the camera, then samples skyAt(), poses the sun light and finally
 * overwrites the renderer's shared Environment. The hour is only read here, so the sky stands
 * still until something else changes it.
 */
#include "platform/render/SkySystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderService.h"
#include "platform/render/SkyCycle.h"

void SkySystem::assign(GameObject* playerObject, Camera* mainCamera) {
    player = playerObject;
    camera = mainCamera;
}

void SkySystem::startSky() {
    running_ = true;
    apply();
}

Light* SkySystem::sun() {
    // Creates the light only while the reference is empty and stores it at once, so the call made
    // on every pass returns the same light.
    if (!sunLight) {
        GameObject& o = scene().createObject("Sun", &transform());
        Light& l = o.addComponent<Light>();
        l.shadows = LightShadows::Soft;
        sunLight = &l;
    }
    return sunLight.get();
}

void SkySystem::makeSunTheScenesSun() {
    // apply() leaves this pointer alone, so it has to be set separately. Going through sun() lets
    // this run before the first apply().
    if (auto* r = engine().services().find<RenderService>()) r->environment().sun = sun();
}

void SkySystem::OnStart() { startSky(); }

void SkySystem::OnLateUpdate() {
    if (running_) apply();
}

void SkySystem::followCamera() {
    if (!scenery) return;
    Camera* cam = camera ? camera.get() : Camera::main(engine());
    if (!cam) return;
    Vec3 eye = cam->transform().position();
    Transform& t = scenery->transform();
    Vec3 p = t.position();
    t.setPosition({eye.x, p.y, eye.z});
}

void SkySystem::apply() {
    followCamera();
    SkyLook look = skyAt(hour);
    if (Light* l = sun()) {
        l->transform().setEulerAngles(look.sunEuler);
        l->color = look.sunColor;
        l->intensity = look.sunIntensity;
    }
    auto* r = engine().services().find<RenderService>();
    // Without a render service the scenery and the light are already up to date; only the
    // environment is skipped.
    if (!r) return;
    Environment& e = r->environment();
    e.ambientLight = look.ambient;
    e.skyTop = look.top;
    e.skyHorizon = look.horizon;
    e.skyGround = look.ground;
    // Uses the drawn angles, not the light's: at hour 18 the light is pitched 52 degrees and the
    // drawn sun 8, both with heading 15.
    e.skySunDirection = math::fromEuler(look.drawnSunEuler) * Vec3(0, 0, 1);
    e.skyClouds = look.clouds;
    e.skyCloudColor = look.cloudColor;
    e.skyCloudShape = look.cloudShape;
    e.skyStars = look.stars;
    e.skyTime = static_cast<float>(engine().time().time());
    e.fog = fog;
    e.fogColor = look.fog;
    e.fogMode = FogMode::Linear;
    e.fogStart = fogStartDistance;
    e.fogEnd = fogEndDistance;
}

void SkySystem::Describe(TypeBuilder<SkySystem>& t) {
    t.field("hour", &SkySystem::hour)
        .field("sunLight", &SkySystem::sunLight)
        .field("player", &SkySystem::player)
        .field("camera", &SkySystem::camera)
        .field("fog", &SkySystem::fog)
        .field("fogStartDistance", &SkySystem::fogStartDistance)
        .field("fogEndDistance", &SkySystem::fogEndDistance)
        .field("scenery", &SkySystem::scenery)
        .operation("StartSky", &SkySystem::startSky)
        .operation("MakeSunTheScenesSun", &SkySystem::makeSunTheScenesSun);
}

void SkyPostEffect::Describe(TypeBuilder<SkyPostEffect>& t) {
    t.field("exposure", &SkyPostEffect::exposure)
        .field("saturation", &SkyPostEffect::saturation)
        .field("bloom", &SkyPostEffect::bloom)
        .field("haze", &SkyPostEffect::haze);
}
