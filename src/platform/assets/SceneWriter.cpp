/*
 * Walks live objects and writes them as JSON in two shapes, sharing componentFields for the
 * reflected values. A snapshot is a flat list with world poses, while a clone document is a nested
 * tree with local poses and the keys that SceneReader accepts. The SaveContext passed to the field
 * writers decides how references come out, and for a clone it must hold every local id before the
 * first field is written.
 */
#include "platform/assets/SceneWriter.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldCodec.h"
#include "platform/core/Engine.h"

namespace {

// A component without type information gives an empty object, so snapshots still list it while
// having no fields to show.
Json componentFields(const Component& c, const TypeInfo* info, SaveContext& ctx) {
    Json fields = Json::object();
    if (!info) return fields;
    for (auto& f : info->fields) fields[f.name] = f.write(c, ctx);
    return fields;
}

void snapshotObject(GameObject& g, const ComponentRegistry* registry, Json& out) {
    SaveContext ctx(SaveContext::Mode::Snapshot);
    Json o;
    o["path"] = g.path();
    o["tag"] = g.tag();
    o["active"] = g.activeSelf();
    o["activeInHierarchy"] = g.activeInHierarchy();
    o["position"] = FieldCodec<Vec3>::write(g.transform().position(), ctx);
    o["rotation"] = FieldCodec<Quat>::write(g.transform().rotation(), ctx);
    Json comps = Json::array();
    for (auto& c : g.components()) {
        Json cj;
        cj["type"] = std::string(c->typeName());
        cj["enabled"] = c->enabled();
        cj["fields"] = componentFields(*c, registry ? registry->typeOf(*c) : nullptr, ctx);
        comps.push_back(std::move(cj));
    }
    o["components"] = std::move(comps);
    out.push_back(std::move(o));
    // The parent is pushed before its children, all into the same list; only "path" tells where an
    // object sat in the hierarchy.
    for (Transform* child : g.transform().children()) snapshotObject(child->gameObject(), registry, out);
}

}  // namespace

Json snapshotScene(Engine& engine) {
    const ComponentRegistry* registry = engine.services().find<ComponentRegistry>();
    Json doc;
    doc["scene"] = engine.activeScene().name();
    doc["frame"] = engine.time().frameCount();
    doc["time"] = engine.time().time();
    Json objects = Json::array();
    for (Scene* s : {&engine.activeScene(), &engine.persistentScene()})
        for (GameObject* root : s->roots()) snapshotObject(*root, registry, objects);
    doc["objects"] = std::move(objects);
    return doc;
}

Json cloneDocument(const GameObject& root, const ComponentRegistry& registry, SaveContext& ctx) {
    // Local ids first, so references in any direction resolve inside the copy.
    const_cast<GameObject&>(root).visit([&](GameObject& g) {
        // The size is read before the insertion, so an empty context numbers the root "o0" and the
        // next object visited "o1". The writer below uses at(), which throws for an object this
        // visit did not reach.
        ctx.localIds.emplace(&g, "o" + std::to_string(ctx.localIds.size()));
        return true;
    });
    std::function<Json(const GameObject&)> write = [&](const GameObject& g) {
        Json o;
        o["name"] = g.name();
        o["id"] = ctx.localIds.at(&g);
        o["tag"] = g.tag();
        o["layer"] = g.layer();
        o["active"] = g.activeSelf();
        o["position"] = FieldCodec<Vec3>::write(g.transform().localPosition(), ctx);
        o["rotation"] = FieldCodec<Quat>::write(g.transform().localRotation(), ctx);
        o["scale"] = FieldCodec<Vec3>::write(g.transform().localScale(), ctx);
        Json comps = Json::array();
        for (auto& c : g.components()) {
            const TypeInfo* info = registry.typeOf(*c);
            // Left out are components the reader could not create again and those already due for
            // destruction.
            if (!info || !info->create || c->destroyRequested()) continue;
            Json cj = componentFields(*c, info, ctx);
            // Set after the fields, so "type" and "enabled" replace reflected fields of the same
            // name; the reader gives both keys a meaning of their own.
            cj["type"] = info->name;
            cj["enabled"] = c->enabled();
            comps.push_back(std::move(cj));
        }
        o["components"] = std::move(comps);
        Json kids = Json::array();
        for (Transform* child : g.transform().children()) kids.push_back(write(child->gameObject()));
        o["children"] = std::move(kids);
        return o;
    };
    return write(root);
}
