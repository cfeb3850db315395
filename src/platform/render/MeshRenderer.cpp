/*
 * Chooses the material and mesh a renderer draws, and keeps it listed with the RenderService while
 * it is enabled. The material is current_ if set, then the material asset, then one default shared
 * by all; ownsCopy_ tells a private copy in current_ from a material handed in by
 * setSharedMaterial. The mesh is reached through a remembered MeshFilter.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderService.h"

namespace {
const Material& defaultMaterial() {
    static const Material m = [] {
        Material d;
        d.name = "Default";
        return d;
    }();
    return m;
}
}  // namespace

Material& MeshRenderer::material() {
    if (!ownsCopy_) {
        // The copy starts from what is drawn now, so the look holds until the caller changes it.
        current_ = std::make_shared<Material>(sharedMaterial());
        ownsCopy_ = true;
    }
    return *current_;
}

const Material& MeshRenderer::sharedMaterial() const {
    if (current_) return *current_;
    if (materialAsset) return *materialAsset.get();
    return defaultMaterial();
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> m) {
    current_ = std::move(m);
    // Makes the next material() call copy this material instead of editing it for its other
    // holders. A null one falls back to the asset or the default.
    ownsCopy_ = false;
}

// Null when only the default applies, where sharedMaterial() still gives a material.
std::shared_ptr<Material> MeshRenderer::materialPointer() const { return current_ ? current_ : materialAsset.asset; }

MeshFilter* MeshRenderer::filter() const {
    // Components are only ever added after the others, so a kept filter still in place is
    // still the first one: found again only when it goes (no type search every frame).
    if (MeshFilter* kept = filter_.get(); kept && !kept->destroyRequested() && &kept->gameObject() == &gameObject()) return kept;
    MeshFilter* found = gameObject().getComponent<MeshFilter>();
    filter_.reset(found);
    return found;
}

Bounds MeshRenderer::worldBounds() const {
    MeshFilter* f = filter();
    const Mesh* m = f ? f->sharedMesh() : nullptr;
    if (!m) return {transform().position(), Vec3(0)};
    return m->bounds().transformed(transform().localToWorldMatrix());
}

void MeshRenderer::OnEnable() {
    if (auto* r = engine().services().find<RenderService>()) r->add(*this);
}

void MeshRenderer::OnDisable() {
    if (auto* r = engine().services().find<RenderService>()) r->remove(*this);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
    t.field("material", &MeshRenderer::materialAsset)
        .field("color", &MeshRenderer::color)
        .field("castShadows", &MeshRenderer::castShadows)
        .field("receiveShadows", &MeshRenderer::receiveShadows)
        .field("detail", &MeshRenderer::detail)
        .field("occlusion", &MeshRenderer::occlusion);
}
