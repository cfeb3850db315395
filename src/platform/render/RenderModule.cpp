/*
 * Sets up rendering for an engine: registers the component types, makes the backend that suits the
 * target, and adds the RenderService as a system. A target whose backend cannot be made leaves the
 * service without one, so visibility still runs but nothing is drawn. The target can be switched
 * later on the same service.
 */
#include "platform/render/RenderModule.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/RenderService.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkySystem.h"
#include "platform/render/detail/GlesBackend.h"

#include <fmt/format.h>

void registerRenderComponents(ComponentRegistry& r) {
    r.add<Camera>("Camera");
    r.add<Light>("Light");
    r.add<MeshFilter>("MeshFilter");
    r.add<MeshRenderer>("MeshRenderer");
    r.add<RenderSettings>("RenderSettings");
    r.add<SkySystem>("SkySystem");
    r.add<SkyPostEffect>("SkyPostEffect");
}

namespace {

// Null for Kind::None without a word, and null with a warning when a wanted context could not be
// made.
std::unique_ptr<RenderBackend> makeBackend(Engine& engine, RenderTarget target) {
    std::unique_ptr<RenderBackend> backend;
    std::string error;
    if (target.kind == RenderTarget::Kind::Offscreen) backend = makeOffscreenGlesBackend(error);
    else if (target.kind == RenderTarget::Kind::CurrentContext) backend = makeCurrentContextGlesBackend(error);
    if (target.kind != RenderTarget::Kind::None && !backend)
        engine.log().write(LogLevel::Warning, fmt::format("Rendering is off: {}", error));
    return backend;
}

}  // namespace

RenderService& installRender(Engine& engine, RenderTarget target) {
    // A second call returns here, so its target is ignored; switchRenderTarget is the way to
    // change it.
    if (auto* existing = engine.services().find<RenderService>()) return *existing;
    auto& service = engine.services().emplace<RenderService>(engine, makeBackend(engine, target), target.width, target.height);
    if (service.hasGpu()) engine.log().write(LogLevel::Info, fmt::format("Renderer: {}", service.describeDevice()));
    // The loaders are registered only if the asset database is already among the services, so it
    // must be installed before the renderer.
    if (auto* assets = engine.services().find<AssetDatabase>()) registerRenderAssetLoaders(*assets);
    engine.addSystem(service);
    return service;
}

bool switchRenderTarget(Engine& engine, RenderTarget target) {
    auto* service = engine.services().find<RenderService>();
    if (!service) return false;
    service->setBackend(nullptr);  // one context at a time
    service->setBackend(makeBackend(engine, target));
    service->setScreenSize(target.width, target.height);
    // Having no backend counts as success only when none was asked for.
    return target.kind == RenderTarget::Kind::None || service->hasGpu();
}
