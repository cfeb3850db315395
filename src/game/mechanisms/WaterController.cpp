/*
 * Drives a water mesh from the engine's clock. OnStart looks up the renderer and mesh filter on
 * the same object, and OnUpdate works through them. The scroll builds up in offset, while wobble
 * and waves are worked out afresh from absolute time, so they gather no error from frame to frame.
 */
#include "game/mechanisms/WaterController.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace Brambel::Core::Plataforms {

void WaterController::OnStart() {
    _renderer.reset(gameObject().getComponent<MeshRenderer>());
    _meshFilter.reset(gameObject().getComponent<MeshFilter>());
}

void WaterController::OnUpdate() {
    MeshRenderer* r = _renderer.get();
    // While hidden nothing advances: the scroll resumes where it stopped, but the waves jump to
    // the current time.
    if (!r || !r->isVisible()) return;
    const float t = static_cast<float>(engine().time().time());
    const float dt = engine().time().deltaTime();

    if (speed != 0) {
        offset += speed * dt;
        r->material().setMainTextureOffset(Vec2(0, offset));
    }
    MeshFilter* f = _meshFilter.get();
    Mesh* mesh = f && (uvAnim || vertexAnim) ? f->mesh() : nullptr;
    if (!mesh) return;
    // sin(a + b) = sin a cos b + cos a sin b: the waves' per-vertex phases are kept, so a
    // frame takes four sines for the whole grid instead of three per vertex.
    const size_t n = mesh->vertexCount();
    if (phases_.size() != n) {
        phases_.resize(n);
        for (size_t i = 0; i < n; ++i) {
            float fi = static_cast<float>(i);
            phases_[i] = {std::cos(fi), std::sin(fi), std::cos(2 * fi), std::sin(2 * fi)};
        }
    }
    if (uvAnim) {
        Vec3 s = transform().localScale();
        const float st = std::sin(t), ct = std::cos(t);
        uv_ = mesh->uv();
        uv_.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const Vec4& p = phases_[i];
            // These work out to sin(t + 2i) and cos(t + 2i), so a point circles its grid place by
            // 0.08 of a cell. Vertex 25 sits in column 25 % 11 = 3 of row 25 / 11 = 2.
            uv_[i].x = (s.x / kRow) * (0.08f * (st * p.z + ct * p.w) + static_cast<float>(i % kRow));
            uv_[i].y = (s.z / kRow) * (0.08f * (ct * p.z - st * p.w) + static_cast<float>(i / kRow));
        }
        mesh->setUV(uv_);
    }
    if (vertexAnim) {
        const float s2 = std::sin(2 * t), c2 = std::cos(2 * t);
        vertices_ = mesh->vertices();
        // Equals sin(2t + i) * heigh. The mesh's own y is replaced, not added to; x and z stay.
        for (size_t i = 0; i < vertices_.size() && i < n; ++i) vertices_[i].y = (s2 * phases_[i].x + c2 * phases_[i].y) * heigh;
        mesh->setVertices(vertices_);
    }
}

void WaterController::Describe(TypeBuilder<WaterController>& t) {
    t.field("_renderer", &WaterController::_renderer)
        .field("_meshFilter", &WaterController::_meshFilter)
        .field("offset", &WaterController::offset)
        .field("speed", &WaterController::speed)
        .field("uvAnim", &WaterController::uvAnim)
        .field("vertexAnim", &WaterController::vertexAnim)
        .field("heigh", &WaterController::heigh);
}

}  // namespace Brambel::Core::Plataforms
