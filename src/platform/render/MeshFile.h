// Meshes written by the asset generators: "meshes/NAME.mesh.json", one JSON object
//   {"vertices": [[x, y, z], ...], "triangles": [a, b, c, ...], "normals": [[x, y, z], ...]}
// with triangles wound so that (b - a) × (c - a) faces out; normals may be left out
// (then computed from the triangles).
#pragma once

#include "platform/assets/Json.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <string>

// Throws AssetError naming `file` and the faulty key.
std::shared_ptr<Mesh> meshFromJson(const Json& doc, const std::string& file);
