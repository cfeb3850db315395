// Animates a water surface while it is seen: the texture scrolls, the texture
// coordinates of its 11-a-row grid wobble and its vertices wave.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Brambel::Core::Plataforms {

class WaterController : public Component {
public:
    Ref<MeshRenderer> _renderer;
    Ref<MeshFilter> _meshFilter;
    float offset = 0;
    float speed = 1;
    bool uvAnim = false;
    bool vertexAnim = false;
    float heigh = 0.2f;

    // Vertices in a row of the surface's grid.
    static constexpr int kRow = 11;

    void OnStart() override;
    void OnUpdate() override;

    static void Describe(TypeBuilder<WaterController>& t);

private:
    std::vector<Vec2> uv_;
    std::vector<Vec3> vertices_;
    // Per vertex: cos i, sin i, cos 2i, sin 2i (the waves' phases).
    std::vector<Vec4> phases_;
};

}  // namespace Brambel::Core::Plataforms
