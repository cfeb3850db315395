// The renderer's asset loaders: meshes ("builtin/Cube", "builtin/Plane"... or generated
// "meshes/NAME.mesh.json" files, see MeshFile.h), materials
// ("materials/Name.material.json" or "builtin/Lit", "builtin/Unlit", "builtin/Transparent",
// "builtin/Additive") and textures (PNG files). A material file is one JSON object:
//   {"kind": "Lit"|"Unlit", "blend": "Opaque"|"Alpha"|"Additive", "detail": "Stone" (DetailKind.h),
//    "_Color": [r, g, b, a], "_Glossiness": 0.5,
//    "_MainTex": "textures/x.png" or {"texture": "textures/x.png", "offset": [u, v], "scale": [u, v]}}
#pragma once

#include "platform/assets/Json.h"

#include <memory>
#include <string>

class AssetDatabase;
class Material;

void registerRenderAssetLoaders(AssetDatabase& assets);
// A material from its JSON document; throws AssetError naming `file` and the faulty key.
std::shared_ptr<Material> materialFromJson(AssetDatabase& assets, const Json& doc, const std::string& file);
