/*
 * Places the camera on the line from pivot to rest position, then thins out what stands near the
 * lens. update records the rest pose on its first usable call, moves the camera, and fades props
 * and ghost from the lens's new position. Both fades share faded_, which holds a renderer's
 * original alpha and blend while it is drawn faded.
 */
#include "game/player/CameraClearance.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

// An S-curve from 0 to 1, flat at both ends; the edges must differ. With edges 0.5 and 1.4, x =
// 0.95 gives t = 0.5 and a result of 0.5.
float smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float distanceToBox(const Bounds& b, const Vec3& p) {
    Vec3 d = glm::max(glm::abs(p - b.center) - b.extents, Vec3(0));
    return glm::length(d);
}

bool partOf(const GameObject& o, const GameObject* holder) { return holder && o.transform().isChildOf(holder->transform()); }

}  // namespace

// The pointer goes into faded_ itself, so adding or erasing an entry makes it invalid.
CameraClearance::Faded* CameraClearance::faded(const MeshRenderer& renderer) {
    for (Faded& f : faded_)
        if (f.renderer.get() == &renderer) return &f;
    return nullptr;
}

float CameraClearance::fadeOf(const MeshRenderer& renderer) const {
    for (const Faded& f : faded_)
        if (f.renderer.get() == &renderer) return f.fade;
    return 1;
}

void CameraClearance::setFade(MeshRenderer& renderer, float fade) {
    Faded* f = faded(renderer);
    if (fade >= 0.999f) {
        if (!f) return;
        renderer.color.a = f->alpha;
        renderer.material().blend = f->blend;
        faded_.erase(faded_.begin() + (f - faded_.data()));
        return;
    }
    if (!f) {
        faded_.push_back({Ref<MeshRenderer>(&renderer), renderer.color.a, renderer.sharedMaterial().blend, 1});
        f = &faded_.back();
    }
    f->fade = fade;
    renderer.material().blend = BlendMode::Alpha;
    // Scaled from the stored alpha: 0.8 at fade 0.5 gives 0.4 however often it runs, where scaling
    // the current alpha would shrink it further each time.
    renderer.color.a = f->alpha * fade;
}

void CameraClearance::update(Engine& engine, GameObject& pivot, GameObject& camera, GameObject* target, float deltaTime) {
    if (!ready_) {
        restLocal_ = camera.transform().localPosition();
        restRotation_ = camera.transform().localRotation();
        // Where the resting camera's view meets the pivot's upright plane: the point it
        // keeps looking at when it comes closer.
        Vec3 forward = restRotation_ * Vec3(0, 0, 1);
        // With the camera at (0, 0, -4) facing +Z, t is 4 and the look point is the pivot itself.
        // A view running along the plane never meets it, so the rest distance stands in.
        float t = std::abs(forward.z) > 1e-4f ? -restLocal_.z / forward.z : glm::length(restLocal_);
        lookLocal_ = restLocal_ + forward * std::max(t, 0.0f);
        // pullIn divides by the rest distance, so a camera lying on the pivot is not accepted and
        // the pose is read again next time.
        ready_ = glm::length(restLocal_) > 1e-4f;
        if (!ready_) return;
    }
    pullIn(engine, pivot, camera, target, deltaTime);
    GameObject* rig = pivot.transform().parentObject();
    Vec3 lens = camera.transform().position();
    fadeProps(engine, lens, target, rig ? *rig : pivot);
    fadeGhost(engine, lens);
}

void CameraClearance::pullIn(Engine& engine, GameObject& pivot, GameObject& camera, GameObject* target, float deltaTime) {
    float rest = glm::length(restLocal_);
    float want = rest;
    if (auto* physics = engine.services().find<PhysicsWorld>()) {
        Vec3 from = pivot.transform().position();
        Vec3 to = pivot.transform().transformPoint(restLocal_);
        RaycastHit hit;
        auto solid = [target](const Collider& c) { return !c.isTrigger && !partOf(c.gameObject(), target); };
        // A hit at 0.4 still leaves the camera at 0.7. A rest distance under kNearest becomes the
        // lower bound, which keeps the clamp's bounds in order.
        if (physics->sphereCast(from, kRadius, to - from, &hit, rest, layers::kDefaultRaycast, solid))
            want = std::clamp(hit.distance, std::min(kNearest, rest), rest);
    }
    // current_ starts at -1, so the first call takes its distance without easing.
    if (current_ < 0 || want < current_) {
        current_ = want;  // in at once: the lens never sits inside a wall
    } else {
        // The exponential makes the pace independent of frame rate: a 0.02 s frame covers 1 -
        // exp(-0.06), about 5.8% of what remains.
        float share = 1 - std::exp(-kEaseOutRate * std::max(deltaTime, 0.0f));
        current_ += (want - current_) * share;
        if (want - current_ < 1e-3f) current_ = want;
    }
    Vec3 local = restLocal_ * (current_ / rest);
    camera.transform().setLocalPosition(local);
    if (current_ >= rest - 1e-4f) {
        camera.transform().setLocalRotation(restRotation_);
    } else {
        Vec3 look = lookLocal_ - local;
        if (glm::length(look) > 1e-3f) camera.transform().setLocalRotation(math::lookRotation(glm::normalize(look)));
    }
}

void CameraClearance::fadeProps(Engine& engine, const Vec3& lens, GameObject* target, GameObject& rig) {
    Scene& scene = engine.activeScene();
    if (scene.structureVersion() != propsVersion_) {
        propsVersion_ = scene.structureVersion();
        props_.clear();
        for (MeshRenderer* r : scene.findObjectsOfType<MeshRenderer>(true)) {
            // Faded ones are ours (drawn blended now); other blended surfaces are not props.
            if (r->sharedMaterial().blend != BlendMode::Opaque && !faded(*r)) continue;
            if (partOf(r->gameObject(), target) || partOf(r->gameObject(), &rig)) continue;
            if (r->gameObject().name() == "Ghost" || r->gameObject().transform().root().gameObject().name() == "Ghost") continue;
            props_.emplace_back(r);
        }
        std::erase_if(faded_, [](const Faded& f) { return !f.renderer; });
    }
    for (const Ref<MeshRenderer>& ref : props_) {
        MeshRenderer* r = ref.get();
        if (!r) continue;
        float fade = 1;
        if (r->gameObject().activeInHierarchy()) {
            Bounds b = r->worldBounds();
            // Height is left out, so a tall thin post still counts as a prop.
            bool small = b.extents.x * 2 <= kPropSize && b.extents.z * 2 <= kPropSize;
            if (small) fade = kFadedAlpha + (1 - kFadedAlpha) * smooth(kFadeNear, kFadeFar, distanceToBox(b, lens));
        }
        // Called at fade 1 as well, which is what restores a prop once the lens has moved off or
        // the prop went inactive.
        setFade(*r, fade);
    }
}

void CameraClearance::fadeGhost(Engine& engine, const Vec3& lens) {
    const uint64_t version = engine.activeScene().structureVersion();
    if (version != ghostVersion_) {
        ghostVersion_ = version;
        ghost_.reset(engine.find("Ghost"));
    }
    GameObject* ghost = ghost_.get();
    if (!ghost) return;
    // Measured to a point 0.65 above the ghost's origin. At a distance of 1.75 the curve gives
    // 0.5; from 0.9 inwards the fade stays at 0.001, not 0.
    float fade = std::max(smooth(kGhostNear, kGhostFar, glm::length(ghost->transform().position() + Vec3(0, 0.65f, 0) - lens)), 0.001f);
    // Works on colour alpha alone and leaves the material's blend as it is, unlike setFade.
    for (MeshRenderer* r : ghost->getComponentsInChildren<MeshRenderer>()) {
        Faded* f = faded(*r);
        if (!f) {
            if (fade >= 0.999f) continue;
            faded_.push_back({Ref<MeshRenderer>(r), r->color.a, r->sharedMaterial().blend, 1});
            f = &faded_.back();
        }
        f->fade = fade;
        r->color.a = f->alpha * fade;
        if (fade >= 0.999f) {
            r->color.a = f->alpha;
            faded_.erase(faded_.begin() + (f - faded_.data()));
        }
    }
}
