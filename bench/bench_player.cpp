// The character's numbers, measured with the real physics and the real templates: jump
// height, jump length at full speed, the steepest slope it can walk up, and headless
// frames per second of the playground while the character runs. docs/level-design.md
// is written from this report.
#include "game/player/SimpleCharacterControl.h"
#include "platform/assets/TemplateRef.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "playkit/ScenePlay.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

GameObject& ground(Scene& scene, Vec3 centre, Vec3 size, float pitch = 0) {
    GameObject& g = scene.createObject("Ground");
    g.transform().setPosition(centre);
    g.transform().setEulerAngles({pitch, 0, 0});
    g.addComponent<BoxCollider>().size = size;
    return g;
}

// A world with the first skin's character standing at the origin and a camera behind it.
struct World {
    ScenePlay play{""};
    SimpleCharacterControl* player = nullptr;
    World() {
        Scene& scene = play.engine().activeScene();
        GameObject& cam = scene.createObject("Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        cam.transform().setPosition({0, 3, -6});
        GameObject* c = instantiate(TemplateRef{"Character0"}, Vec3(0, 0.02f, 0), math::identity());
        player = c ? c->getComponent<SimpleCharacterControl>() : nullptr;
    }
    Vec3 at() const { return player->transform().position(); }
};

float jumpHeight() {
    World w;
    ground(w.play.engine().activeScene(), {0, -0.5f, 0}, {50, 1, 50});
    w.play.seconds(0.5f);
    float base = w.at().y, top = base;
    w.play.script("0.0 key down Space\n0.05 key up Space\n");
    for (int i = 0; i < 120; ++i) {
        w.play.frames(1);
        top = std::max(top, w.at().y);
    }
    return top - base;
}

float jumpLength() {
    World w;
    ground(w.play.engine().activeScene(), {0, -0.5f, 40}, {10, 1, 100});
    w.play.seconds(0.5f);
    w.play.script("0.0 key down W\n");
    w.play.seconds(1.5f);  // full speed
    float start = w.at().z;
    w.play.script("0.0 key down Space\n0.05 key up Space\n");
    bool left = false;
    for (int i = 0; i < 180; ++i) {
        w.play.frames(1);
        if (!w.player->m_isGrounded) left = true;
        if (left && w.player->m_isGrounded) break;
    }
    return w.at().z - start;
}

// Walks straight at a slope for three seconds: did the character climb 1.5 m?
bool climbs(float degrees) {
    World w;
    Scene& scene = w.play.engine().activeScene();
    ground(scene, {0, -0.5f, 0}, {20, 1, 20});
    float length = 10, rad = degrees * math::kDeg2Rad;
    ground(scene, {0, std::sin(rad) * length / 2 - 0.2f, 2 + std::cos(rad) * length / 2}, {6, 0.4f, length}, -degrees);
    w.play.seconds(0.3f);
    w.play.script("0.0 key down W\n");
    float top = 0;
    for (int i = 0; i < 180; ++i) {
        w.play.frames(1);
        top = std::max(top, w.at().y);
    }
    return top > 1.5f;
}

double playgroundFps() {
    ScenePlay play("Playground");
    play.seconds(0.5f);
    play.script("0.0 key down W\n1.0 key down D\n2.0 key up D\n2.5 key down A\n3.5 key up A\n");
    const int frames = 600;
    auto t0 = std::chrono::steady_clock::now();
    play.frames(frames);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return frames / s;
}

// Level1: how long loading it takes (first load parses the files), and its frames per
// second while the character runs.
void level1Figures() {
    ScenePlay play("");
    auto t0 = std::chrono::steady_clock::now();
    play.engine().scenes().loadSceneNow("Level1");
    double first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    t0 = std::chrono::steady_clock::now();
    play.engine().scenes().loadSceneNow("Level1");
    double again = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("Level1 load: %.1f ms (first), %.1f ms (again)\n", first, again);
    play.seconds(0.5f);
    play.script("0.0 key down W\n");
    const int frames = 600;
    t0 = std::chrono::steady_clock::now();
    play.frames(frames);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("Level1, running, headless: %.0f frames/s\n", frames / s);
}

}  // namespace

int main() {
    std::printf("jump height:        %.2f m\n", jumpHeight());
    std::printf("jump length (full): %.2f m\n", jumpLength());
    int steepest = 0;
    for (int d = 10; d <= 65; d += 5)
        if (climbs(static_cast<float>(d))) steepest = d;
    std::printf("steepest walkable:  %d degrees (tested every 5)\n", steepest);
    std::printf("playground, running, headless: %.0f frames/s\n", playgroundFps());
    level1Figures();
    return 0;
}
