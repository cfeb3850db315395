/*
 * Looks up the renderer and mesh filter on its own object at start, then on each visible frame
 * moves the texture by a running offset and recomputes the mesh from the clock. Each mesh pass
 * reads an array into a member buffer, changes it and writes it back.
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
    // The scroll offset stands still while unseen, but the waves depend on the clock and resume at
    // its current phase.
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
    if (uvAnim) {
        Vec3 s = transform().localScale();
        uv_ = mesh->uv();
        uv_.resize(mesh->vertexCount());
        for (size_t i = 0; i < uv_.size(); ++i) {
            float fi = static_cast<float>(i);
            // Vertex 25 is column 25 % 11 = 3 of row 25 / 11 = 2; with a scale of 11 its u is 3,
            // give or take 0.08.
            uv_[i].x = (s.x / kRow) * (0.08f * std::sin(t + 2 * fi) + static_cast<float>(i % kRow));
            uv_[i].y = (s.z / kRow) * (0.08f * std::cos(t + 2 * fi) + static_cast<float>(i / kRow));
        }
        mesh->setUV(uv_);
    }
    if (vertexAnim) {
        vertices_ = mesh->vertices();
        // Height is replaced, not added to, so it stays within plus or minus heigh and does not
        // drift.
        for (size_t i = 0; i < vertices_.size(); ++i) vertices_[i].y = std::sin(2 * t + static_cast<float>(i)) * heigh;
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
