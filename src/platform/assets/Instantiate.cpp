/*
 * Creates live objects from a template or as a copy of an existing object. The three instantiate
 * overloads choose the scene and supply a build step; buildInstance runs that step inside one
 * construction batch and returns the root, or null after logging the faults. A copy is made by
 * writing the original to a JSON document and reading it back, so it takes the same reading path
 * as scene files.
 */
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/SceneReader.h"
#include "platform/assets/SceneWriter.h"
#include "platform/assets/TemplateRef.h"
#include "platform/core/Engine.h"

#include <fmt/format.h>

namespace {

// Builds objects inside a construction batch; on a fault the half-built copy is thrown
// away unwoken and the faults are logged.
template <class Build>
GameObject* buildInstance(Scene& scene, const std::string& what, Build&& build) {
    Engine& engine = scene.engine();
    auto& registry = engine.services().get<ComponentRegistry>();
    auto& assets = engine.services().get<AssetDatabase>();
    LoadContext ctx(engine, assets);
    SceneReader reader(ctx, registry);
    scene.beginConstruction();
    GameObject* root = build(ctx, reader);
    // A null root counts as failure even when no fault was recorded, in which case nothing is
    // logged.
    if (ctx.failed() || !root) {
        for (auto& f : ctx.faults()) logError(fmt::format("{} couldn't be instantiated: {}", what, f.text()));
        if (root) {
            // Both calls must come before endConstruction, because objects may wake once the batch
            // ends.
            scene.destroy(*root);
            root->setActive(false);
        }
        // The batch is closed on this path too, or the scene would be left under construction.
        scene.endConstruction();
        return nullptr;
    }
    scene.endConstruction();
    return root;
}

// Without a parent the new object goes to the current engine's active scene.
Scene& targetScene(Transform* parent) { return parent ? parent->gameObject().scene() : Engine::current().activeScene(); }

}  // namespace

GameObject* instantiate(const TemplateRef& t, Transform* parent) {
    if (t.name.empty()) {
        logError("Template couldn't be instantiated: no template is set");
        return nullptr;
    }
    Scene& scene = targetScene(parent);
    return buildInstance(scene, "Template '" + t.name + "'", [&](LoadContext& ctx, SceneReader& reader) {
        ctx.setScope(std::make_shared<IdScope>());
        return reader.readTemplate(scene, t.name, parent, "");
    });
}

GameObject* instantiate(const TemplateRef& t, const Vec3& position, const Quat& rotation, Transform* parent) {
    Scene& scene = targetScene(parent);
    // The pose is set inside the batch, so wake hooks already see it.
    return buildInstance(scene, "Template '" + t.name + "'", [&](LoadContext& ctx, SceneReader& reader) -> GameObject* {
        if (t.name.empty()) {
            // Recorded as a fault, so buildInstance logs it and returns null.
            ctx.fault("", "no template is set");
            return nullptr;
        }
        ctx.setScope(std::make_shared<IdScope>());
        GameObject* g = reader.readTemplate(scene, t.name, parent, "");
        if (g) {
            g->transform().setPosition(position);
            g->transform().setRotation(rotation);
        }
        return g;
    });
}

GameObject* instantiate(GameObject& original, Transform* parent) {
    // Without a parent the copy stays in the original's scene, which need not be the active one.
    Scene& scene = parent ? parent->gameObject().scene() : original.scene();
    auto& registry = scene.engine().services().get<ComponentRegistry>();
    SaveContext save(SaveContext::Mode::Clone);
    // This must run before the build step, which passes save.external on to the reading scope.
    Json doc = cloneDocument(original, registry, save);
    doc["name"] = original.name() + "(Clone)";
    // Taken from the original before building, for use when the copy gets no parent.
    Vec3 worldPos = original.transform().position();
    Quat worldRot = original.transform().rotation();
    return buildInstance(scene, "Copy of '" + original.name() + "'", [&](LoadContext& ctx, SceneReader& reader) {
        auto scope = std::make_shared<IdScope>();
        scope->external = save.external;
        ctx.setScope(scope);
        ctx.setFile("copy of " + original.path());
        GameObject* g = reader.readObject(scene, doc, parent, "");
        reader.finishScope();
        // A copy without a parent is put at the original's pose: a child standing at (12, 0, 0)
        // gives a root at (12, 0, 0). With a parent given, the pose read from the document stands.
        if (g && !parent) {
            g->transform().setPosition(worldPos);
            g->transform().setRotation(worldRot);
        }
        return g;
    });
}

// Null clears the reference, while another non-string value is a fault and leaves it unchanged.
void FieldCodec<TemplateRef>::read(TemplateRef& out, const Json& v, LoadContext& ctx, const std::string& path) {
    if (v.is_null()) {
        out = {};
        return;
    }
    if (!v.is_string()) {
        ctx.fault(path, "expected a template name, found " + codec_detail::kindOf(v));
        return;
    }
    out.name = v.get<std::string>();
    // Only the file's existence is checked here; its content is first read when it is
    // instantiated.
    if (!ctx.assets().hasTemplate(out.name)) ctx.fault(path, "no template '" + out.name + "'");
}
