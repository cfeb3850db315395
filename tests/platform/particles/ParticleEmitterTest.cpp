// Particle emitters: they start particles at their rate and burst, the particles age and
// die, the pool is reused and never grows, everything stops while the time scale is 0,
// the quads face the camera, and a scene field out of range is refused by name.
#include "platform/assets/AssetModule.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/particles/ParticlesModule.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderService.h"
#include "platform/render/detail/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

constexpr float kFrame = 0.05f;  // 20 frames a second: rates of 10 add exactly half a particle a frame

class ParticleEmitterTest : public testing::Test {
protected:
    // The assets are installed first because that call returns the registry the component
    // registrations need. A random suffix keeps test runs from sharing a folder, and rendering
    // gets no target because these tests only inspect particle and vertex data.
    ParticleEmitterTest() {
        dir = std::filesystem::temp_directory_path() / ("br-particles-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates");
        registry = &installAssets(engine, dir);
        registerRenderComponents(*registry);
        registerParticleComponents(*registry);
        render = &installRender(engine, RenderTarget::none());
    }
    // The error_code overload reports a failed delete instead of throwing, and an exception
    // leaving a destructor would end the test program.
    ~ParticleEmitterTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A zero rate and a life of 10 s, longer than these tests run an emitter, keep the count
    // steady until a test sets its own values.
    ParticleEmitter& emitter(Vec3 at = Vec3(0)) {
        GameObject& o = engine.activeScene().createObject("Emitter");
        o.transform().setPosition(at);
        auto& e = o.addComponent<ParticleEmitter>();
        e.life = 10;
        e.rate = 0;
        return e;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.runFrame(kFrame);
    }
    // Returns the path relative to the asset folder, the form looked for in the log. Scenes are
    // loaded by the bare name instead.
    std::string writeScene(const std::string& name, const std::string& text) {
        std::ofstream(dir / "scenes" / (name + ".scene.json")) << text;
        return "scenes/" + name + ".scene.json";
    }

    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    // Both pointers are non-owning and are filled in by the constructor.
    ComponentRegistry* registry = nullptr;
    RenderService* render = nullptr;
    std::filesystem::path dir;
};

TEST_F(ParticleEmitterTest, StartsParticlesAtItsRateAndBurst) {
    struct Case {
        float rate;
        int burst;
        bool looping;
        float duration;
        int frames;
        int expected;
    } cases[] = {
        {10, 0, true, 1, 20, 10},     // a second at 10 a second
        {0, 7, true, 1, 1, 7},        // the burst at once
        {20, 5, true, 1, 10, 15},     // burst, then half a second at 20
        {10, 0, false, 0.5f, 40, 5},  // a one-shot plays its duration only
        {10, 3, true, 1, 0, 0},       // nothing before its first frame
    };
    // The expected count is the burst plus rate times time. For the third row that is 5 + 20 * 10
    // * 0.05 = 15. The one-shot runs for 40 frames, or 2 s, but emits only during its 0.5 s: 10 *
    // 0.5 = 5. With a life of 10 s no particle dies before it is counted.
    for (const auto& c : cases) {
        ParticleEmitter& e = emitter();
        e.rate = c.rate;
        e.burst = c.burst;
        e.looping = c.looping;
        e.duration = c.duration;
        frames(c.frames);
        EXPECT_EQ(e.particleCount(), c.expected) << "rate " << c.rate << " burst " << c.burst << " frames " << c.frames;
        engine.destroy(e.gameObject());
        frames(1);
    }
}

TEST_F(ParticleEmitterTest, ParticlesAgeAndDieAtTheEndOfTheirLife) {
    ParticleEmitter& e = emitter();
    e.life = 0.5f;
    e.burst = 10;
    e.speed = 2;
    // Without spread every particle keeps one direction, so the height gained can be worked out
    // exactly: 2 m/s over 7 frames of 0.05 s is 0.7 m.
    e.spread = 0;
    frames(1);
    ASSERT_EQ(e.particleCount(), 10);
    // Age and place are noted after the first frame and only differences are compared later, so
    // the test does not depend on how far a particle gets in the frame that starts it.
    float firstAge = e.pool()[0].age;
    Vec3 firstPlace = e.pool()[0].position;
    frames(7);  // 0.4 s of life
    EXPECT_EQ(e.particleCount(), 10);
    EXPECT_NEAR(e.pool()[0].age - firstAge, 7 * kFrame, 1e-4f);
    EXPECT_NEAR(e.pool()[0].position.y - firstPlace.y, 2 * 7 * kFrame, 1e-3f);  // straight up at 2 m/s
    frames(3);                                                                  // past 0.5 s
    EXPECT_EQ(e.particleCount(), 0);
}

TEST_F(ParticleEmitterTest, ThePoolIsReusedAndNeverGrowsPastItsCapacity) {
    ParticleEmitter& e = emitter();
    e.capacity = 8;
    // Far more is asked for than fits: 1000 * 0.05 = 50 particles from the rate plus a burst of
    // 50, all in the first frame, against 8 slots. The surplus must be dropped rather than make
    // the pool larger.
    e.rate = 1000;
    e.burst = 50;
    e.life = 0.2f;
    frames(1);
    ASSERT_EQ(e.poolCapacity(), 8);
    // Taken after the first frame, when the pool has its size. The same address at the end shows
    // that the storage was never reallocated. With a life of 0.2 s, or 4 frames, the 40 frames
    // below replace the particles about ten times.
    const Particle* storage = &e.pool()[0];
    for (int i = 0; i < 40; ++i) {  // many lives over
        frames(1);
        EXPECT_LE(e.particleCount(), 8);
    }
    EXPECT_EQ(e.particleCount(), 8);
    EXPECT_EQ(e.poolCapacity(), 8);
    EXPECT_EQ(&e.pool()[0], storage);
}

TEST_F(ParticleEmitterTest, EverythingStopsWhileTheTimeScaleIsZero) {
    ParticleEmitter& e = emitter();
    e.rate = 10;
    e.life = 1;
    e.speed = 3;
    e.gravity = 9.8f;
    // Six frames at half a particle each give 3 particles, 0.3 s into a life of 1 s, so none is
    // close to dying when the pause begins.
    frames(6);
    int count = e.particleCount();
    ASSERT_GT(count, 0);
    Vec3 place = e.pool()[0].position;
    float age = e.pool()[0].age;
    engine.time().setTimeScale(0);
    frames(60);  // three seconds of a paused game: all would have died
    EXPECT_EQ(e.particleCount(), count);
    // Compared exactly, not within a tolerance: a paused frame must leave the particle untouched,
    // not merely move it very little.
    EXPECT_EQ(e.pool()[0].position, place);
    EXPECT_EQ(e.pool()[0].age, age);
    engine.time().setTimeScale(1);
    frames(2);
    // Two frames at half a particle each add exactly one. A larger number would mean that emission
    // had piled up during the pause.
    EXPECT_EQ(e.particleCount(), count + 1);
    EXPECT_NE(e.pool()[0].position, place);
}

TEST_F(ParticleEmitterTest, ListenersCanPlayStopAndEmit) {
    ParticleEmitter& e = emitter();
    // Set before the first frame, so the four frames below must leave the emitter silent despite
    // its rate and burst.
    e.playOnStart = false;
    e.rate = 10;
    e.burst = 4;
    const TypeInfo* info = registry->find("ParticleEmitter");
    ASSERT_NE(info, nullptr);
    frames(4);
    EXPECT_EQ(e.particleCount(), 0);
    // The operations are looked up by name and invoked through the type information, not called as
    // methods. The counts build on each other: Emit adds 3, Play adds the burst of 4 at once (7),
    // two frames at rate 10 add 1 (8), Stop holds that, EmitBurst adds 4 (12) and Clear removes
    // all of them.
    info->operation("Emit")->invoke(e, Argument(3));
    EXPECT_EQ(e.particleCount(), 3);
    info->operation("Play")->invoke(e, Argument());
    EXPECT_EQ(e.particleCount(), 7);
    frames(2);
    EXPECT_EQ(e.particleCount(), 8);
    info->operation("Stop")->invoke(e, Argument());
    frames(10);
    EXPECT_EQ(e.particleCount(), 8);
    info->operation("EmitBurst")->invoke(e, Argument());
    EXPECT_EQ(e.particleCount(), 12);
    info->operation("Clear")->invoke(e, Argument());
    EXPECT_EQ(e.particleCount(), 0);
}

TEST_F(ParticleEmitterTest, QuadsFaceTheCameraAndFollowTheEmitterOnlyInLocalSpace) {
    struct Case {
        bool worldSpace;
        float expectedShift;
    } cases[] = {{true, 0}, {false, 3}};
    for (const auto& c : cases) {
        ParticleEmitter& e = emitter(Vec3(0, 1, 5));
        e.worldSpace = c.worldSpace;
        e.burst = 5;
        e.speed = 0;
        // With equal start and end sizes a quad's edge stays 0.5 however old the particle is, and
        // zero speed leaves the emitter's own move as the only sideways motion.
        e.sizeStart = e.sizeEnd = 0.5f;
        frames(1);
        // A camera at the origin turned a little, looking towards +Z.
        Quat rot = math::fromEuler({10, 20, 0});
        // The view axes and the matrix below are built from the same rotation, so they describe
        // one and the same camera.
        SpriteView view{Vec3(0), rot * Vec3(1, 0, 0), rot * Vec3(0, 1, 0), rot * Vec3(0, 0, 1)};
        Mat4 vp = glm::perspective(glm::radians(60.f), 1.f, 0.1f, 100.f) * glViewFromPose(Vec3(0), rot);
        SpriteList list;
        render->gatherSprites(view, vp, list);
        ASSERT_EQ(list.runs.size(), 1u);
        // Each particle is written as two triangles, which makes 6 vertices and 30 for the burst
        // of five.
        ASSERT_EQ(list.vertices.size(), 5u * 6u);
        for (size_t q = 0; q < 5; ++q) {
            const auto* v = &list.vertices[q * 6];
            // Two edges leaving the same corner are both at right angles to the view direction, so
            // the whole quad lies parallel to the screen.
            EXPECT_NEAR(glm::dot(v[1].position - v[0].position, view.forward), 0, 1e-4f);
            EXPECT_NEAR(glm::dot(v[5].position - v[0].position, view.forward), 0, 1e-4f);
            EXPECT_NEAR(glm::length(v[1].position - v[0].position), 0.5f, 1e-4f);
        }
        float before = list.vertices[0].position.x;
        // The emitter moves 3 m along X. World-space particles stay where they were started (shift
        // 0), while local ones are carried along (shift 3).
        e.transform().setPosition(Vec3(3, 1, 5));
        frames(1);
        render->gatherSprites(view, vp, list);
        ASSERT_EQ(list.vertices.size(), 5u * 6u);
        EXPECT_NEAR(list.vertices[0].position.x - before, c.expectedShift, 1e-3f) << "worldSpace " << c.worldSpace;
        // Behind the camera nothing is gathered.
        e.transform().setPosition(Vec3(0, 1, -20));
        frames(1);
        render->gatherSprites(view, vp, list);
        // Checked for local space only: world-space particles remain at their old place in front
        // of the camera even though the emitter is now behind it.
        if (!c.worldSpace) {
            EXPECT_TRUE(list.runs.empty());
        }
        engine.destroy(e.gameObject());
        frames(1);
    }
}

TEST_F(ParticleEmitterTest, AFieldOutOfRangeIsRefusedNamingTheFileAndTheField) {
    // The last member is a piece of text the error must contain: the allowed range with the value
    // found, or for the two rows with a wrong name or type just the bad value or the field.
    struct Case {
        const char* field;
        const char* value;
        const char* why;
    } cases[] = {
        {"capacity", "5000", "must be from 1 to 4096, found 5000"},
        {"capacity", "0", "must be from 1 to 4096, found 0"},
        {"life", "-1", "must be from 0.01 to 60, found -1"},
        {"rate", "-3", "must be from 0 to 2000, found -3"},
        {"burst", "-1", "must be from 0 to 4096, found -1"},
        {"spread", "270", "must be from 0 to 180, found 270"},
        {"sizeStart", "-0.5", "must be from 0 to 20, found -0.5"},
        {"lifeRandom", "2", "must be from 0 to 1, found 2"},
        {"shape", "\"Cone\"", "Cone"},
        {"life", "\"long\"", "life"},
    };
    // The log is shared by all rows and some fields occur twice, so each row gets its own file
    // name. Otherwise a message from an earlier row could satisfy the check for a later one.
    int n = 0;
    for (const auto& c : cases) {
        std::string name = "Bad" + std::to_string(n++);
        // The value is pasted in as raw JSON, which is why the string rows carry their own quotes.
        // The row for life gives "life": -1 inside the component.
        std::string file = writeScene(name, std::string(R"({"objects": [{"name": "Dust", "components": [)") +
                                                R"({"type": "ParticleEmitter", ")" + c.field + "\": " + c.value + "}]}]}");
        EXPECT_FALSE(engine.scenes().loadSceneNow(name)) << c.field;
        EXPECT_TRUE(engine.log().contains(file, LogLevel::Error)) << c.field;
        EXPECT_TRUE(engine.log().contains(std::string("/components/0/") + c.field, LogLevel::Error)) << c.field;
        EXPECT_TRUE(engine.log().contains(c.why, LogLevel::Error)) << c.field << ": " << c.why;
    }
    // In range, the same file loads.
    writeScene("Good", R"({"objects": [{"name": "Dust", "components": [{"type": "ParticleEmitter", "capacity": 4096,
        "life": 0.01, "spread": 180, "shape": "Circle", "blend": "Additive", "palette": ["#FF0000", "#00FF00"]}]}]})");
    // Capacity 4096, life 0.01 and spread 180 sit exactly on their limits, so this also shows that
    // the ranges include their ends.
    EXPECT_TRUE(engine.scenes().loadSceneNow("Good"));
}

}  // namespace
