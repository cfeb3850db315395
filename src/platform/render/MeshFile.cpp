/*
 * Builds a mesh from a parsed JSON document and stops with an error at the first fault. Positions
 * and indices are read and checked before they go into the mesh, vertices first because the mesh
 * checks its triangles against them. Normals then come from the document or, without any there,
 * from the triangles just set. Texture coordinates are optional and are added last.
 */
#include "platform/render/MeshFile.h"

#include "platform/assets/AssetDatabase.h"

#include <fmt/format.h>

namespace {

std::vector<Vec3> vectors(const Json& doc, const char* key, const std::string& file) {
    // The caller makes sure the key exists, since a lookup in a const document cannot add a
    // missing one.
    const Json& list = doc[key];
    if (!list.is_array()) throw AssetError(fmt::format("{}: \"{}\" must be a list of [x, y, z]", file, key));
    std::vector<Vec3> out;
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& v = list[i];
        // The size is tested before the elements, so v[0] to v[2] are read only from a list of
        // exactly three.
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            throw AssetError(fmt::format("{}: /{}/{} must be three numbers, found {}", file, key, i, v.dump()));
        out.emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    }
    return out;
}

}  // namespace

std::shared_ptr<Mesh> meshFromJson(const Json& doc, const std::string& file) {
    if (!doc.is_object() || !doc.contains("vertices") || !doc.contains("triangles"))
        throw AssetError(file + ": a mesh file holds one object with \"vertices\" and \"triangles\"");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = file;
    std::vector<Vec3> vertices = vectors(doc, "vertices", file);
    const Json& tris = doc["triangles"];
    if (!tris.is_array()) throw AssetError(file + ": \"triangles\" must be a list of vertex indices");
    std::vector<uint32_t> triangles;
    triangles.reserve(tris.size());
    for (size_t i = 0; i < tris.size(); ++i) {
        // Compared as a signed 64-bit number, so that -1 is caught before the cast to unsigned
        // could make it a huge index. With 8 vertices, 0 to 7 pass; 2.0 is refused because it is
        // not stored as an integer.
        if (!tris[i].is_number_integer() || tris[i].get<long long>() < 0 ||
            tris[i].get<long long>() >= static_cast<long long>(vertices.size()))
            throw AssetError(fmt::format("{}: /triangles/{} must be the index of a vertex (0 to {}), found {}", file, i,
                                         vertices.size() - 1, tris[i].dump()));
        triangles.push_back(tris[i].get<uint32_t>());
    }
    // setTriangles checks this too, but would throw std::invalid_argument; testing here keeps the
    // fault an AssetError.
    if (triangles.size() % 3 != 0)
        throw AssetError(fmt::format("{}: \"triangles\" holds {} indices, not a multiple of 3", file, triangles.size()));
    // Taken before the move empties the list; normals and texture coordinates must match this
    // count.
    size_t count = vertices.size();
    mesh->setVertices(std::move(vertices));
    mesh->setTriangles(std::move(triangles));
    if (doc.contains("normals")) {
        std::vector<Vec3> normals = vectors(doc, "normals", file);
        if (normals.size() != count) throw AssetError(fmt::format("{}: {} normals for {} vertices", file, normals.size(), count));
        mesh->setNormals(std::move(normals));
    } else {
        // Faces that share a vertex get one blended normal there, so a file that wants hard edges
        // without listing normals has to repeat the vertices.
        mesh->recalculateNormals();
    }
    // Texture coordinates: a generated prop carries its baked shading in them (u picks the
    // brightness from its material's ramp).
    if (doc.contains("uv")) {
        const Json& list = doc["uv"];
        // The mesh itself accepts a list of any length, so a wrong count has to be caught here.
        if (!list.is_array() || list.size() != count)
            throw AssetError(fmt::format("{}: \"uv\" must be a list of [u, v], one for each of the {} vertices", file, count));
        std::vector<Vec2> uv;
        uv.reserve(count);
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& v = list[i];
            if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
                throw AssetError(fmt::format("{}: /uv/{} must be two numbers, found {}", file, i, v.dump()));
            uv.emplace_back(v[0].get<float>(), v[1].get<float>());
        }
        mesh->setUV(std::move(uv));
    }
    return mesh;
}
