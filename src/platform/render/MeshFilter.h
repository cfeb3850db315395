// Holds the mesh an object draws. Scene files name a built-in mesh ("builtin/Cube") or a
// generated one ("meshes/NAME.mesh.json"); mesh() gives the object its own copy to
// rewrite, leaving the shared one alone.
#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

class MeshFilter : public Component {
public:
    AssetRef<Mesh> meshAsset;

    // The object's own mesh, copied from the shared one on first use.
    Mesh* mesh();
    Mesh* sharedMesh() const { return current_ ? current_.get() : meshAsset.get(); }
    void setMesh(std::shared_ptr<Mesh> m);
    std::shared_ptr<Mesh> meshPointer() const { return current_ ? current_ : meshAsset.asset; }

    static void Describe(TypeBuilder<MeshFilter>& t);

private:
    std::shared_ptr<Mesh> current_;
    bool ownsCopy_ = false;
};
