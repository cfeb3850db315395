#include "platform/render/MeshFilter.h"

Mesh* MeshFilter::mesh() {
    if (!ownsCopy_) {
        if (Mesh* shared = sharedMesh()) current_ = std::make_shared<Mesh>(*shared);
        else current_ = std::make_shared<Mesh>();
        ownsCopy_ = true;
    }
    return current_.get();
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> m) {
    // A mesh handed over in code is this object's own: mesh() returns it as it is.
    current_ = std::move(m);
    ownsCopy_ = current_ != nullptr;
}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& t) { t.field("mesh", &MeshFilter::meshAsset); }
