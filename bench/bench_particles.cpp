// The particle system's CPU cost a frame: 2,000 live particles (ten emitters of 200, the
// rate keeping them full) aged, moved and turned into camera-facing quads for one view,
// the vertex data the renderer uploads. No GPU: this is the part the game pays on the CPU.
#include "platform/assets/AssetModule.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticlesModule.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderService.h"
#include "platform/render/detail/Frustum.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

struct Setup {
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    RenderService* render = nullptr;
    std::vector<ParticleEmitter*> emitters;

    explicit Setup(int emitterCount, int each) {
        ComponentRegistry& registry = installAssets(engine, BR_ASSET_DIR);
        registerRenderComponents(registry);
        registerParticleComponents(registry);
        render = &installRender(engine, RenderTarget::none());
        for (int i = 0; i < emitterCount; ++i) {
            GameObject& o = engine.activeScene().createObject("Emitter");
            o.transform().setPosition(Vec3(static_cast<float>(i % 5) * 2 - 4, 0, static_cast<float>(i / 5) * 2 + 6));
            auto& e = o.addComponent<ParticleEmitter>();
            e.capacity = each;
            e.life = 2;
            e.rate = static_cast<float>(each);  // enough to keep it full
            e.burst = each;
            e.speed = 1.5f;
            e.spread = 60;
            e.gravity = 1;
            e.drag = 0.5f;
            e.spin = 90;
            e.shape = EmitterShape::Sphere;
            e.sizeStart = 0.2f;
            e.sizeEnd = 0.05f;
            emitters.push_back(&e);
        }
        for (int i = 0; i < 3; ++i) engine.runFrame(1 / 60.f);
    }
    int live() const {
        int n = 0;
        for (auto* e : emitters) n += e->particleCount();
        return n;
    }
};

void BM_ParticlesUpdateAndBuild(benchmark::State& state) {
    Setup s(10, 200);
    Quat rot = math::fromEuler({15, 0, 0});
    SpriteView view{Vec3(0, 2, -4), rot * Vec3(1, 0, 0), rot * Vec3(0, 1, 0), rot * Vec3(0, 0, 1)};
    Mat4 vp = glm::perspective(glm::radians(60.f), 16.f / 9.f, 0.3f, 200.f) * glViewFromPose(view.position, rot);
    SpriteList list;
    list.vertices.reserve(2000 * 6);
    for (auto _ : state) {
        s.engine.runFrame(1 / 60.f);  // every emitter's update
        s.render->gatherSprites(view, vp, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["live"] = s.live();
    state.counters["quads"] = static_cast<double>(list.vertices.size() / 6);
}
BENCHMARK(BM_ParticlesUpdateAndBuild)->Unit(benchmark::kMicrosecond);

// The same frames without building quads (a headless run): the update alone.
void BM_ParticlesUpdateOnly(benchmark::State& state) {
    Setup s(10, 200);
    for (auto _ : state) s.engine.runFrame(1 / 60.f);
    state.counters["live"] = s.live();
}
BENCHMARK(BM_ParticlesUpdateOnly)->Unit(benchmark::kMicrosecond);

// An empty engine frame, to take from the two above.
void BM_EmptyFrame(benchmark::State& state) {
    Setup s(0, 0);
    for (auto _ : state) s.engine.runFrame(1 / 60.f);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
