// Draws its object's mesh (from the MeshFilter beside it) with a material. material()
// gives this renderer its own instance, so recolouring one button leaves the others.
#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

class MeshFilter;

class MeshRenderer : public Component {
public:
    AssetRef<Material> materialAsset;
    // Multiplies the material's colour; white leaves it. Lets a scene colour shared
    // materials per object without a material file each.
    Color color = Color::white();
    bool castShadows = true;
    bool receiveShadows = true;
    // The surface's material kind (docs/art-direction.md): its detail maps, picked by the
    // way each surface faces, and the edge band of a box. None takes the material's.
    DetailKind detail = DetailKind::None;
    // How dark the box's four low corners are where they meet the ground or another block
    // (0 open, 1 fully shut in), in the order -x-z, +x-z, -x+z, +x+z of the object's own
    // axes; the darkness fades up the sides. Drawn with a detail kind only.
    Vec4 occlusion{0};

    // This renderer's own material, copied from the shared one on first use.
    Material& material();
    // The material drawn: the instance if there is one, else the shared material (or the
    // default white lit material).
    const Material& sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> m);
    std::shared_ptr<Material> materialPointer() const;

    // Was it inside some camera's view in the last rendered frame?
    bool isVisible() const { return visible_; }
    // World-space box around the drawn mesh; empty without a mesh.
    Bounds worldBounds() const;
    MeshFilter* filter() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(TypeBuilder<MeshRenderer>& t);

private:
    friend class RenderService;
    std::shared_ptr<Material> current_;
    bool ownsCopy_ = false;
    bool visible_ = false;
    // For the sun's kept shadow map: what was drawn last frame, and for how many frames in
    // a row the renderer has drawn the same (a still caster stays in the kept map).
    Mat4 lastDrawn_{0};
    const Mesh* lastMesh_ = nullptr;
    uint64_t lastMeshVersion_ = 0;
    int stillFrames_ = 0;
    // The filter found last (it stays the first one beside the renderer until it goes).
    mutable Ref<MeshFilter> filter_;
};
