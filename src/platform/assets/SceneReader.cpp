/*
 * Turns scene and template documents into live objects. readObject and readObjectBody recurse
 * through children, and step into readTemplate when an object names a template, which comes back
 * through readObject with the template's own document. The scene and each template instance get a
 * scope of their own, whose references are resolved once its objects exist. The file and scope in
 * ctx_ are shared state that readTemplate switches and puts back. Bad content is recorded as a
 * fault and reading goes on with the next key or object, so one load can report several faults.
 */
#include "platform/assets/SceneReader.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldCodec.h"
#include "platform/core/Scene.h"

namespace {
// Stops a template that contains itself, which would otherwise recurse without end.
constexpr int kMaxTemplateDepth = 16;
// Objects inside objects (through children and templates alike).
constexpr int kMaxObjectDepth = 50;

// Keys such as "_note" are skipped in scenes, objects, override entries and component fields.
bool isComment(const std::string& key) { return !key.empty() && key[0] == '_'; }
}  // namespace

void SceneReader::readScene(Scene& scene, const Json& doc, const std::string& file) {
    ctx_.setFile(file);
    ctx_.setScope(std::make_shared<IdScope>());
    if (!doc.is_object()) {
        ctx_.fault("", "a scene file holds an object {\"objects\": [...]}");
        return;
    }
    for (auto& [key, value] : doc.items()) {
        if (key == "objects" || isComment(key)) continue;
        // An unknown key is reported but does not stop the objects from being read.
        ctx_.fault("/" + key, "unknown key '" + key + "' of a scene (objects)");
    }
    auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array()) {
        ctx_.fault("/objects", "a scene needs a list \"objects\"");
        return;
    }
    for (size_t i = 0; i < objects->size(); ++i) readObject(scene, (*objects)[i], nullptr, jsonPathJoin("/objects", i));
    // Runs after the whole list, so an object may refer to one that stands later in the file.
    finishScope();
}

void SceneReader::finishScope() { ctx_.resolvePending(ctx_.scope()); }

GameObject* SceneReader::readTemplate(Scene& scene, const std::string& name, Transform* parent, const std::string& path) {
    if (depth_ >= kMaxTemplateDepth) {
        ctx_.fault(path, "templates nest too deep (does '" + name + "' contain itself?)");
        return nullptr;
    }
    if (!ctx_.spendTemplateInstance(path)) return nullptr;
    // Holding the shared pointer keeps the document alive while the recursion below reads it.
    std::shared_ptr<const Json> doc;
    try {
        doc = ctx_.assets().templateDocument(name);
    } catch (const std::exception& e) {
        ctx_.fault(path, e.what());
        return nullptr;
    }
    // The instance may sit in the middle of another file, whose remaining keys need their own file
    // name and ids again afterwards.
    std::string savedFile = ctx_.file();
    auto savedScope = ctx_.scope();
    ctx_.setFile(AssetDatabase::templateFile(name));
    ctx_.setScope(std::make_shared<IdScope>());
    ++depth_;
    // The path starts again at "" because faults from here on name the template's file.
    GameObject* root = readObject(scene, *doc, parent, "");
    --depth_;
    // Must come before the old scope is put back, since finishScope resolves whichever scope is
    // current.
    finishScope();
    ctx_.setFile(savedFile);
    ctx_.setScope(savedScope);
    return root;
}

// Returns whether the key is one of an object's own, even if its value was faulty. On false,
// readObjectBody reports an unknown key, while applyOverrides goes on to try the key as a
// component type. The path passed in is the object's; the key is appended here.
bool SceneReader::readObjectKey(GameObject& g, const std::string& key, const Json& v, const std::string& path) {
    std::string p = jsonPathJoin(path, key);
    if (key == "name") {
        std::string n;
        FieldCodec<std::string>::read(n, v, ctx_, p);
        g.setName(n);
    } else if (key == "tag") {
        std::string t;
        FieldCodec<std::string>::read(t, v, ctx_, p);
        g.setTag(t);
    } else if (key == "layer") {
        // Starts from the current layer, so a read that writes nothing leaves it unchanged.
        // Position, rotation and scale work the same way.
        int l = g.layer();
        FieldCodec<int>::read(l, v, ctx_, p);
        g.setLayer(l);
    } else if (key == "active") {
        bool a = true;
        FieldCodec<bool>::read(a, v, ctx_, p);
        g.setActive(a);
    } else if (key == "position") {
        Vec3 pos = g.transform().localPosition();
        FieldCodec<Vec3>::read(pos, v, ctx_, p);
        g.transform().setLocalPosition(pos);
    } else if (key == "rotation") {
        Quat q = g.transform().localRotation();
        FieldCodec<Quat>::read(q, v, ctx_, p);
        g.transform().setLocalRotation(q);
    } else if (key == "scale") {
        Vec3 s = g.transform().localScale();
        FieldCodec<Vec3>::read(s, v, ctx_, p);
        g.transform().setLocalScale(s);
    } else {
        return false;
    }
    return true;
}

GameObject* SceneReader::readObject(Scene& scene, const Json& o, Transform* parent, const std::string& path) {
    if (!o.is_object()) {
        ctx_.fault(path, "expected an object description, found " + codec_detail::kindOf(o));
        return nullptr;
    }
    // Level 50 is still built and level 51 refused. An instance and the root its template
    // describes take a level each, though they are one GameObject.
    if (objectDepth_ >= kMaxObjectDepth) {
        ctx_.fault(path, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        return nullptr;
    }
    ++objectDepth_;
    // The body has several early returns; keeping the counter out here balances it for all of
    // them.
    GameObject* g = readObjectBody(scene, o, parent, path);
    --objectDepth_;
    return g;
}

GameObject* SceneReader::readObjectBody(Scene& scene, const Json& o, Transform* parent, const std::string& path) {
    GameObject* g = nullptr;
    auto tmpl = o.find("template");
    if (tmpl != o.end()) {
        if (!tmpl->is_string()) {
            ctx_.fault(jsonPathJoin(path, "template"), "expected a template name");
            return nullptr;
        }
        // The template's root becomes this object, so the keys read below replace what the
        // template set. Its objects are counted inside the nested readObject.
        g = readTemplate(scene, tmpl->get<std::string>(), parent, jsonPathJoin(path, "template"));
        if (!g) return nullptr;
    } else {
        if (!ctx_.spendObject(path)) return nullptr;
        std::string name = "GameObject";
        // A name that is not a string is passed over here; the key loop below reads it again and
        // reports it.
        if (auto n = o.find("name"); n != o.end() && n->is_string()) name = n->get<std::string>();
        g = &scene.createObject(name, parent);
    }

    // Components, overrides and children are left for later, so their order does not depend on the
    // order of keys.
    for (auto& [key, value] : o.items()) {
        std::string p = jsonPathJoin(path, key);
        if (key == "template" || key == "components" || key == "children" || key == "overrides" || isComment(key)) continue;
        if (key == "id") {
            if (!value.is_string() || value.get<std::string>().empty()) {
                ctx_.fault(p, "expected an id string");
                continue;
            }
            // readTemplate has put the outer scope back by now, so an instance's id belongs to the
            // file that places it. On a duplicate id the first object keeps it.
            auto& ids = ctx_.scope()->ids;
            if (!ids.emplace(value.get<std::string>(), g).second) ctx_.fault(p, "id '" + value.get<std::string>() + "' is used twice");
            continue;
        }
        if (!readObjectKey(*g, key, value, path))
            ctx_.fault(p, "unknown key '" + key +
                              "' of an object (name, id, tag, layer, active, position, rotation, scale, components, "
                              "children, template, overrides)");
    }
    if (auto comps = o.find("components"); comps != o.end()) {
        if (!comps->is_array()) {
            ctx_.fault(jsonPathJoin(path, "components"), "expected a list of components");
        } else {
            for (size_t i = 0; i < comps->size(); ++i) readComponent(*g, (*comps)[i], jsonPathJoin(jsonPathJoin(path, "components"), i));
        }
    }
    // Comes after the instance's own components, which overrides can therefore reach, and before
    // its own children, which they cannot.
    if (auto ov = o.find("overrides"); ov != o.end()) {
        if (tmpl == o.end()) ctx_.fault(jsonPathJoin(path, "overrides"), "only a template instance has overrides");
        else applyOverrides(scene, *g, *ov, jsonPathJoin(path, "overrides"));
    }
    if (auto kids = o.find("children"); kids != o.end()) {
        if (!kids->is_array()) {
            ctx_.fault(jsonPathJoin(path, "children"), "expected a list of objects");
        } else {
            for (size_t i = 0; i < kids->size(); ++i)
                readObject(scene, (*kids)[i], &g->transform(), jsonPathJoin(jsonPathJoin(path, "children"), i));
        }
    }
    return g;
}

void SceneReader::readComponent(GameObject& g, const Json& c, const std::string& path) {
    if (!c.is_object()) {
        ctx_.fault(path, "expected a component {\"type\": ...}");
        return;
    }
    auto type = c.find("type");
    if (type == c.end() || !type->is_string()) {
        ctx_.fault(path, "a component needs a \"type\"");
        return;
    }
    const TypeInfo* info = registry_.find(type->get<std::string>());
    // A registered type without a create function cannot be built from a file and is reported as
    // unknown.
    if (!info || !info->create) {
        ctx_.fault(jsonPathJoin(path, "type"), "unknown component type '" + type->get<std::string>() + "'");
        return;
    }
    // The component is added before its fields are read, so it stays on the object even if some of
    // them are faulty.
    Component& comp = g.addComponent(info->create());
    readFields(comp, c, path, false);
}

void SceneReader::readFields(Component& c, const Json& fields, const std::string& path, bool isOverride) {
    const TypeInfo* info = registry_.typeOf(c);
    for (auto& [key, value] : fields.items()) {
        std::string p = jsonPathJoin(path, key);
        // In a component description "type" has already chosen the class. In an override the class
        // is the entry's key, so "type" is looked up like any other field.
        if (isComment(key) || (key == "type" && !isOverride)) continue;
        // Handled for every component here, ahead of the reflected fields.
        if (key == "enabled") {
            bool on = true;
            FieldCodec<bool>::read(on, value, ctx_, p);
            c.setEnabled(on);
            continue;
        }
        const FieldInfo* f = info ? info->field(key) : nullptr;
        if (!f) {
            ctx_.fault(p, "unknown field '" + key + "' of " + std::string(c.typeName()));
            continue;
        }
        f->read(c, value, ctx_, p);
    }
}

void SceneReader::applyOverrides(Scene& scene, GameObject& root, const Json& overrides, const std::string& path) {
    if (!overrides.is_object()) {
        ctx_.fault(path, "expected {\"Child/Path\": {...}} (\"\" for the template's root)");
        return;
    }
    // nlohmann's default object keeps its keys sorted, so "" comes first. Each path is looked up
    // only when its turn comes and sees what earlier entries changed. A leading underscore does
    // not make a comment here: the key is taken as a child path.
    for (auto& [childPath, entry] : overrides.items()) {
        std::string p = jsonPathJoin(path, childPath);
        GameObject* target = &root;
        if (!childPath.empty()) {
            Transform* t = root.transform().find(childPath);
            if (!t) {
                ctx_.fault(p, "the template has no child '" + childPath + "'");
                continue;
            }
            target = &t->gameObject();
        }
        if (!entry.is_object()) {
            ctx_.fault(p, "expected an object of overrides");
            continue;
        }
        for (auto& [key, value] : entry.items()) {
            std::string kp = jsonPathJoin(p, key);
            if (isComment(key)) continue;
            if (key == "components") {
                if (!value.is_array()) ctx_.fault(kp, "expected a list of components");
                else
                    for (size_t i = 0; i < value.size(); ++i) readComponent(*target, value[i], jsonPathJoin(kp, i));
                continue;
            }
            if (key == "children") {
                if (!value.is_array()) ctx_.fault(kp, "expected a list of objects");
                else
                    for (size_t i = 0; i < value.size(); ++i) readObject(scene, value[i], &target->transform(), jsonPathJoin(kp, i));
                continue;
            }
            // Object keys win over component types. For the path "Arm", "layer" sets the child's
            // layer, while a key that readObjectKey does not know must name a component already on
            // that child.
            if (readObjectKey(*target, key, value, p)) continue;
            Component* comp = target->getComponentByTypeName(key);
            if (!comp) {
                ctx_.fault(kp, "'" + target->name() + "' has no component " + key);
                continue;
            }
            if (!value.is_object()) {
                ctx_.fault(kp, "expected an object of fields");
                continue;
            }
            readFields(*comp, value, kp, true);
        }
    }
}
