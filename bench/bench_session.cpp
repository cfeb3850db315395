// Long-session figures: the time to build and unload a scene of many objects (also with
// a body on every group), and what restarting Level1 again and again leaves behind
// (input devices, set-up handlers, frame cost).
//   bench_session [objects=600000] [restarts=200]
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "playkit/ScenePlay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Spin : Component {
    float angle = 0;
    void OnUpdate() override { angle += 1; }
};

// Groups of ten: a root with nine children, each child with a renderer, a collider
// or a plain component in turn; with `bodies`, each root is a kinematic body whose
// children's colliders are its shape.
void unloadFigures(int objects, bool bodies) {
    ScenePlay play("");
    Scene& scene = play.engine().activeScene();
    auto start = Clock::now();
    scene.beginConstruction();
    for (int g = 0; g < objects / 10; ++g) {
        GameObject& root = scene.createObject("Group");
        if (bodies) root.addComponent<Rigidbody>().isKinematic = true;
        for (int c = 0; c < 9; ++c) {
            GameObject& o = scene.createObject("Item", &root.transform());
            if (c % 3 == 0) o.addComponent<MeshRenderer>();
            else if (c % 3 == 1) o.addComponent<BoxCollider>();
            else o.addComponent<Spin>();
        }
    }
    scene.endConstruction();
    double built = secondsSince(start);
    play.frames(1);
    size_t count = scene.objectCount();
    start = Clock::now();
    scene.unloadAll();
    std::printf("unload%s: %zu objects built in %.2f s, unloaded in %.3f s (%zu left)\n", bodies ? " (bodies)" : "", count, built,
                secondsSince(start), scene.objectCount());
}

void restartFigures(int restarts) {
    ScenePlay play("Level1");
    auto& input = play.engine().services().get<InputSystem>();
    auto frameCost = [&] {
        auto start = Clock::now();
        play.frames(120);
        return secondsSince(start) / 120 * 1000;
    };
    play.seconds(1);
    std::printf("restarts: after the first load %zu devices, %zu set-up handlers, %.3f ms a frame\n", input.devices().size(),
                input.setupHandlerCount(), frameCost());
    for (int i = 0; i < restarts; ++i) {
        play.script("0.0 key down R\n0.05 key up R\n");
        play.seconds(1.5f);
    }
    std::printf("restarts: after %d restarts %zu devices, %zu set-up handlers, %.3f ms a frame\n", restarts, input.devices().size(),
                input.setupHandlerCount(), frameCost());
}

}  // namespace

int main(int argc, char** argv) {
    int objects = argc > 1 ? std::atoi(argv[1]) : 600000;
    int restarts = argc > 2 ? std::atoi(argv[2]) : 200;
    if (objects > 0) unloadFigures(objects, false);
    if (objects > 0) unloadFigures(objects, true);
    if (restarts > 0) restartFigures(restarts);
}
