/*
 * Turns asset paths into meshes, textures and materials for the asset database. A path starting
 * with "builtin/" is made in code, the others are read from files, and a material file loads its
 * textures back through the same database. Bad content is reported as an AssetError that names the
 * file, except for a texture that exists but cannot be read, which becomes plain grey.
 */
#include "platform/render/RenderAssets.h"
#include "platform/core/WholeFile.h"
#include "platform/core/Log.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFile.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/Texture.h"

#include <fmt/format.h>

namespace {

constexpr std::string_view kBuiltin = "builtin/";

// Matches the text against the names in EnumNames<E>, with case counting. A value that is not a
// string falls through to the same error as an unknown name, which lists the names allowed.
template <class E>
E enumFrom(const Json& v, const std::string& file, const char* key) {
    if (v.is_string())
        for (const auto& [value, name] : EnumNames<E>::values)
            if (v.get<std::string>() == name) return value;
    std::string names;
    for (const auto& [value, name] : EnumNames<E>::values) names += fmt::format("{}\"{}\"", names.empty() ? "" : ", ", name);
    throw AssetError(fmt::format("{}: \"{}\" must be one of {}, found {}", file, key, names, v.dump()));
}

// The key is only for the message: a bad offset of "_MainTex" is reported as "_MainTex/offset".
Vec2 vec2From(const Json& v, const std::string& file, const std::string& key) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw AssetError(fmt::format("{}: \"{}\" must be two numbers, found {}", file, key, v.dump()));
    return {v[0].get<float>(), v[1].get<float>()};
}

// Each call makes a new material, so a change to one does not reach another. "Lit" is a Material
// with its defaults untouched; an unknown name gives null, which the loader turns into an error.
std::shared_ptr<Material> builtinMaterial(std::string_view name) {
    auto m = std::make_shared<Material>();
    m->name = std::string(name);
    if (name == "Lit") return m;
    if (name == "Unlit") {
        m->kind = MaterialKind::Unlit;
        return m;
    }
    if (name == "Transparent") {
        m->blend = BlendMode::Alpha;
        return m;
    }
    if (name == "Additive") {
        m->kind = MaterialKind::Unlit;
        m->blend = BlendMode::Additive;
        m->setColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.5f});
        return m;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Material> materialFromJson(AssetDatabase& assets, const Json& doc, const std::string& file) {
    if (!doc.is_object()) throw AssetError(file + ": a material file holds one JSON object");
    auto m = std::make_shared<Material>();
    m->name = file;
    // The keys may come in any order, and those left out keep the Material's defaults. The first
    // fault throws, so the caller never gets a half-filled material.
    for (const auto& [key, v] : doc.items()) {
        if (key == "kind") {
            m->kind = enumFrom<MaterialKind>(v, file, "kind");
        } else if (key == "blend") {
            m->blend = enumFrom<BlendMode>(v, file, "blend");
        } else if (key == "detail") {
            m->detail = enumFrom<DetailKind>(v, file, "detail");
        } else if (key.starts_with("_")) {
            // For a property starting with "_" the JSON value's form decides its kind: a number is
            // a float, an array a colour, a string or object a texture.
            if (v.is_number()) {
                m->setFloat(key, v.get<float>());
            } else if (v.is_array()) {
                if ((v.size() != 3 && v.size() != 4) || !std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); }))
                    throw AssetError(fmt::format("{}: colour \"{}\" must be 3 or 4 numbers, found {}", file, key, v.dump()));
                // Three numbers get an alpha of 1: [1, 0, 0] is stored as (1, 0, 0, 1).
                m->setColor(key, {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.f});
            } else if (v.is_string() || v.is_object()) {
                // An object without "texture" gives an empty path here and is refused on the next
                // line.
                std::string path = v.is_string() ? v.get<std::string>() : v.value("texture", std::string());
                if (path.empty()) throw AssetError(fmt::format("{}: texture \"{}\" names no file", file, key));
                try {
                    m->setTexture(key, assets.load<Texture>(path));
                } catch (const std::exception& e) {
                    // Wraps the loader's message, so the error names the material and property as
                    // well as the texture.
                    throw AssetError(fmt::format("{}: texture \"{}\": {}", file, key, e.what()));
                }
                if (v.is_object()) {
                    if (v.contains("offset")) m->setTextureOffset(key, vec2From(v["offset"], file, key + "/offset"));
                    if (v.contains("scale")) m->setTextureScale(key, vec2From(v["scale"], file, key + "/scale"));
                }
            } else {
                throw AssetError(fmt::format("{}: property \"{}\" has a value of no known kind: {}", file, key, v.dump()));
            }
        } else {
            throw AssetError(fmt::format("{}: unknown key \"{}\" (kind, blend, detail or a property starting with _)", file, key));
        }
    }
    return m;
}

void registerRenderAssetLoaders(AssetDatabase& assets) {
    assets.registerLoader<Mesh>([](AssetDatabase& db, const std::string& path) {
        // Tested before the built-in prefix, so a path with this ending is always read as a file.
        if (path.ends_with(".mesh.json")) return meshFromJson(*db.jsonDocument(path), path);
        if (!path.starts_with(kBuiltin))
            throw AssetError(path +
                             ": a mesh is built in (builtin/Cube, Sphere, Capsule, Cylinder, Quad, Plane) or a "
                             "generated .mesh.json file");
        // Only the part after the prefix is looked up: "builtin/Cube" asks for "Cube".
        auto m = builtinMesh(std::string_view(path).substr(kBuiltin.size()));
        if (!m) throw AssetError(path + ": no such built-in mesh (Cube, Sphere, Capsule, Cylinder, Quad, Plane)");
        return m;
    });
    assets.registerLoader<Texture>([](AssetDatabase& db, const std::string& path) {
        // A picture that cannot be read is a plain grey one: no scene is refused for it.
        // A picture that is not there at all is a fault of the build, named as such.
        if (!db.exists(path)) throw AssetError(path + ": texture file not found");
        try {
            return Texture::fromFile(db.resolve(path));
        } catch (const std::exception& e) {
            logError(std::string(e.what()) + "; a plain texture is used instead");
            auto plain = Texture::solid(128, 128, 128, 255);
            plain->name = path;
            return plain;
        }
    });
    assets.registerLoader<Material>([](AssetDatabase& db, const std::string& path) {
        if (path.starts_with(kBuiltin)) {
            auto m = builtinMaterial(std::string_view(path).substr(kBuiltin.size()));
            if (!m) throw AssetError(path + ": no such built-in material (Lit, Unlit, Transparent, Additive)");
            return m;
        }
        auto doc = db.jsonDocument(path);
        return materialFromJson(db, *doc, path);
    });
}
