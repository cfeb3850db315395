/*
 * Keeps a flat quad on the surface under its object, updated in every late update. OnStart makes
 * the quad; from then on place() casts a ray down, turns the hit distance into a height, asks
 * lookAt() for size and opacity, and either moves the quad there or switches it off. The quad is a
 * separate object, so OnDisable and OnDestroy have to hide and destroy it themselves.
 */
#include "game/player/LandingShadow.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

// The built-in quad faces -Z: the disc's forward is turned into the surface, so that face
// looks out along the normal.
Quat facing(Vec3 normal) {
    normal = math::normalizeOrZero(normal);
    if (normal == Vec3(0)) normal = Vec3(0, 1, 0);
    // The up vector must not run parallel to the direction. Z serves for floors, and X takes over
    // once the normal is within about 26 degrees of the Z axis.
    Vec3 up = std::fabs(normal.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    return math::lookRotation(-normal, up);
}

}  // namespace

LandingShadowLook LandingShadow::lookAt(float height) const {
    // The comparisons are negated so that a NaN fails them too and gives the empty look.
    if (!(fadeHeight > 0) || !(radius > 0) || !(height < fadeHeight)) return {};
    float t = std::clamp(height / fadeHeight, 0.0f, 1.0f);
    float small = std::clamp(smallest, 0.0f, 1.0f);
    // With the default fields, a height of 4 gives t = 0.5, a radius of 0.45 * 0.75 = 0.3375 and
    // an opacity of 0.3.
    return {radius * (1 - (1 - small) * t), std::clamp(opacity, 0.0f, 1.0f) * (1 - t)};
}

void LandingShadow::OnStart() {
    started_ = true;
    if (!(fadeHeight > 0) || !(radius > 0))
        logError("LandingShadow on '" + gameObject().path() + "': radius and fadeHeight must be above 0; no disc is drawn");
    makeDisc();
    place();
}

void LandingShadow::makeDisc() {
    if (disc_) return;
    auto& assets = engine().services().get<AssetDatabase>();
    // A failed load is logged and leaves disc_ empty; place() then returns at once and the body
    // goes on without a disc.
    try {
        if (!material) material = {kMaterial, assets.load<Material>(kMaterial)};
        GameObject& disc = scene().createObject(gameObject().name() + " Landing Shadow");
        disc.addComponent<MeshFilter>().setMesh(assets.load<Mesh>("builtin/Quad"));
        auto& look = disc.addComponent<MeshRenderer>();
        look.setSharedMaterial(material.asset);
        look.castShadows = false;
        look.receiveShadows = false;
        disc_ = &disc;
    } catch (const std::exception& e) {
        logError("LandingShadow on '" + gameObject().path() + "': no disc: " + e.what());
    }
}

void LandingShadow::place() {
    GameObject* disc = disc_.get();
    if (!disc) return;
    // Cleared before the cast, so a miss does not leave the last height standing.
    height_.reset();
    auto* physics = engine().services().find<PhysicsWorld>();
    LandingShadowLook look;
    RaycastHit hit;
    Vec3 from = transform().drawnPosition() + Vec3(0, kRayStart, 0);
    RayFilter filter{.hitTriggers = false, .ignore = &gameObject(), .skipMovingBodies = true};
    float reach = kRayStart + std::max(0.0f, feetBelow) + std::max(0.0f, fadeHeight);
    if (physics && physics->raycast(from, Vec3(0, -1, 0), filter, &hit, reach)) {
        // The distance counts from the raised start: a hit at 2.5 with feetBelow 0 is a height of
        // 2. Feet sunk into the surface count as 0.
        height_ = std::max(0.0f, hit.distance - kRayStart - feetBelow);
        look = lookAt(*height_);
    }
    // A miss leaves look at opacity 0, so it goes out here too, and the code below can rely on a
    // filled hit.
    if (look.alpha <= 0.005f) {
        if (disc->activeSelf()) disc->setActive(false);
        return;
    }
    Transform& t = disc->transform();
    t.setPosition(hit.point + math::normalizeOrZero(hit.normal) * lift);
    t.setRotation(facing(hit.normal));
    t.setLocalScale(Vec3(2 * look.radius, 2 * look.radius, 1));
    if (auto* r = disc->getComponent<MeshRenderer>()) r->color = Color(1, 1, 1, look.alpha);
    if (!disc->activeSelf()) disc->setActive(true);
}

void LandingShadow::OnLateUpdate() { place(); }

void LandingShadow::OnEnable() {
    // Before OnStart there is no disc to place. On a later enabling the disc is placed at once,
    // without waiting for the late update.
    if (started_) place();
}

void LandingShadow::OnDisable() {
    if (GameObject* disc = disc_.get(); disc && disc->activeSelf()) disc->setActive(false);
}

void LandingShadow::OnDestroy() {
    if (GameObject* disc = disc_.get()) engine().destroy(*disc);
}

void LandingShadow::Describe(TypeBuilder<LandingShadow>& t) {
    t.field("material", &LandingShadow::material)
        .field("radius", &LandingShadow::radius)
        .field("opacity", &LandingShadow::opacity)
        .field("fadeHeight", &LandingShadow::fadeHeight)
        .field("smallest", &LandingShadow::smallest)
        .field("feetBelow", &LandingShadow::feetBelow)
        .field("lift", &LandingShadow::lift);
}
