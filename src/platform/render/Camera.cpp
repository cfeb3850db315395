/*
 * Finds the main camera and turns its pose and lens settings into matrices, screen points and
 * rays. Two views exist side by side: viewMatrix uses the transform's own pose and feeds the
 * screen conversions, while drawnViewMatrix uses the drawn pose plus the kick, so a jolt never
 * shifts picking. A kick is only an offset, a start time and a length; kickOffset works out the
 * current displacement when asked, so nothing has to be updated per frame. Enabling and disabling
 * keep the camera in the renderer's list, which main searches first.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderService.h"
#include "platform/render/detail/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>

Camera* Camera::main(Engine& engine) {
    // The renderer's list holds every enabled camera: one tagged camera there is the
    // answer without a walk over every object. None or several (where the scene's order
    // decides) take the walk.
    if (auto* r = engine.services().find<RenderService>()) {
        Camera* found = nullptr;
        int count = 0;
        for (Camera* c : r->cameras()) {
            GameObject& o = c->gameObject();
            if (c->enabled() && !c->destroyRequested() && o.activeInHierarchy() && !o.destroyRequested() && o.compareTag("MainCamera")) {
                found = c;
                // A second match already settles that the list cannot decide, so the search stops
                // there.
                if (++count > 1) break;
            }
        }
        if (count == 1) return found;
    }
    for (GameObject* o : engine.findAllWithTag("MainCamera"))
        if (o->activeInHierarchy())
            for (Camera* c : o->getComponents<Camera>())
                if (c->enabled()) return c;
    return nullptr;
}

// Null also when no engine is current.
Camera* Camera::main() {
    Engine* e = Engine::tryCurrent();
    return e ? main(*e) : nullptr;
}

Mat4 Camera::viewMatrix() const { return glViewFromPose(transform().position(), transform().rotation()); }

Mat4 Camera::drawnViewMatrix() const { return glViewFromPose(transform().drawnPosition() + kickOffset(), transform().drawnRotation()); }

// A new kick replaces a running one instead of adding to it. Rejecting non-positive lengths keeps
// kickSeconds_ fit to divide by.
void Camera::kick(Vec3 offset, float seconds) {
    if (!kicks || seconds <= 0) return;
    kick_ = offset;
    kickStart_ = engine().time().time();
    kickSeconds_ = seconds;
}

Vec3 Camera::kickOffset() const {
    if (!kicks || kickSeconds_ <= 0) return Vec3(0);
    // The start is kept as a double, so the difference is taken at that precision before
    // narrowing; a long-running clock would otherwise make short kicks jerky.
    float t = static_cast<float>((engine().time().time() - kickStart_) / kickSeconds_);
    if (t < 0 || t >= 1) return Vec3(0);
    // Out fast and back: the whole offset a quarter of the way in, gone at the end.
    float k = t < 0.25f ? t / 0.25f : 1 - (t - 0.25f) / 0.75f;
    // For a kick of 0.2 seconds, k reaches 1 after 0.05 seconds and is back to 0.5 after 0.125
    // seconds (t = 0.625).
    return kick_ * k;
}

Mat4 Camera::projectionMatrix(float aspect) const {
    // Near stays above zero and far is pushed past near, since the projection divides by both
    // near-dependent terms and their difference.
    float n = std::max(nearClipPlane, 0.001f);
    return glm::perspective(glm::radians(fieldOfView), aspect, n, std::max(farClipPlane, n + 0.001f));
}

float Camera::aspect(int screenWidth, int screenHeight) const {
    float w = rect.z * static_cast<float>(screenWidth), h = rect.w * static_cast<float>(screenHeight);
    // An area without height gives 1 instead of a division by zero.
    return h > 0 ? w / h : 1.f;
}

// The z returned is the distance ahead along the view axis, negated because view space looks down
// -Z. Points behind the camera still get an x and y, so callers must check that z is positive
// before using them.
Vec3 Camera::worldToScreenPoint(const Vec3& world, int screenWidth, int screenHeight) const {
    Vec4 view = viewMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix(aspect(screenWidth, screenHeight)) * view;
    // A point with w of 0 has no projection and lands in the middle of the camera's rectangle.
    Vec3 ndc = clip.w != 0 ? Vec3(clip) / clip.w : Vec3(0);
    float w = rect.z * static_cast<float>(screenWidth), h = rect.w * static_cast<float>(screenHeight);
    return {rect.x * static_cast<float>(screenWidth) + (ndc.x * 0.5f + 0.5f) * w,
            rect.y * static_cast<float>(screenHeight) + (ndc.y * 0.5f + 0.5f) * h, -view.z};
}

// Runs the projection backwards: the pixel becomes -1..1 within the camera's rectangle, then is
// unprojected at both depth ends. For a full-width camera on a 1920 pixel screen, x = 960 gives 0.
// The ray starts on the near plane, not at the camera's position, so distances along it are
// measured from there.
Ray Camera::screenPointToRay(Vec2 pixel, int screenWidth, int screenHeight) const {
    float w = rect.z * static_cast<float>(screenWidth), h = rect.w * static_cast<float>(screenHeight);
    Vec2 ndc((pixel.x - rect.x * static_cast<float>(screenWidth)) / w * 2 - 1,
             (pixel.y - rect.y * static_cast<float>(screenHeight)) / h * 2 - 1);
    Mat4 inv = glm::inverse(projectionMatrix(aspect(screenWidth, screenHeight)) * viewMatrix());
    Vec4 a = inv * Vec4(ndc, -1, 1), b = inv * Vec4(ndc, 1, 1);
    Vec3 pa = Vec3(a) / a.w, pb = Vec3(b) / b.w;
    return {pa, math::normalizeOrZero(pb - pa)};
}

void Camera::OnEnable() {
    if (auto* r = engine().services().find<RenderService>()) r->add(*this);
}

void Camera::OnDisable() {
    if (auto* r = engine().services().find<RenderService>()) r->remove(*this);
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth)
        .field("clearFlags", &Camera::clearFlags)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("rect", &Camera::rect)
        .field("kicks", &Camera::kicks);
}
