// Physics components read from scene files.
#include "PhysicsScene.h"

#include "platform/assets/AssetModule.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/physics/CharacterMover.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A scratch asset folder holding one scene.
struct SceneFolder {
    // The process id keeps test programs running at the same time out of each other's folder.
    // Tests in one process share the path, so each folder must be gone before the next is made.
    fs::path root = fs::temp_directory_path() / ("br-physics-" + std::to_string(::getpid()));
    explicit SceneFolder(const std::string& sceneJson) {
        fs::create_directories(root / "scenes");
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before anything loads it.
        std::ofstream(root / "scenes" / "Room.scene.json") << sceneJson;
        std::ofstream(root / "scenes" / "build.json") << R"({"scenes": ["Room"]})";
    }
    // The tests declare the folder before the PhysicsScene, so it is removed only after the engine
    // is gone.
    ~SceneFolder() { fs::remove_all(root); }
};

TEST(SceneFiles, BuildBodiesCollidersAndMoversFromTheirFields) {
    SceneFolder folder(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
        {"name": "Ball", "position": [0, 3, 0], "components": [
            {"type": "SphereCollider", "radius": 0.25},
            {"type": "Rigidbody", "mass": 2, "drag": 0.5, "freezeRotationX": true}]},
        {"name": "Pad", "layer": 2, "components": [{"type": "CapsuleCollider", "isTrigger": true, "center": [0, 1, 0]}]},
        {"name": "Enemy", "position": [5, 0, 0], "components": [{"type": "CharacterMover", "stepOffset": 0.4}]},
        {"name": "Rock", "components": [{"type": "MeshCollider", "vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [0, 1, 2]}]}
    ]})");
    PhysicsScene s;
    // Registration needs the result of installAssets, and both must come before the load, which
    // has to know the component types named in the file.
    registerPhysicsComponents(installAssets(s.engine, folder.root));
    ASSERT_TRUE(s.engine.scenes().loadSceneNow("Room"));
    GameObject* ball = s.engine.find("Ball");
    ASSERT_TRUE(ball);
    auto* rb = ball->getComponent<Rigidbody>();
    ASSERT_TRUE(rb);
    EXPECT_EQ(rb->mass, 2);
    EXPECT_TRUE(rb->freezeRotationX);
    EXPECT_EQ(s.engine.find("Enemy")->getComponent<CharacterMover>()->stepOffset, 0.4f);
    // The five are the floor, the ball, the pad, the enemy and the rock: triggers and the
    // character mover count as colliders too.
    EXPECT_EQ(s.world.colliderCount(), 5u);

    s.steps(100);
    // The ball comes to rest one radius (0.25) above the floor's top at y = 0. It falls through
    // the pad on its way, as that is a trigger.
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.05f);
}

TEST(SceneFiles, AWrongFieldIsRefusedWithItsPath) {
    // The size is a string where three numbers are needed.
    SceneFolder folder(R"({"objects": [{"name": "Floor", "components": [{"type": "BoxCollider", "size": "big"}]}]})");
    PhysicsScene s;
    registerPhysicsComponents(installAssets(s.engine, folder.root));
    EXPECT_FALSE(s.engine.scenes().loadSceneNow("Room"));
    // A refused load must leave no collider behind.
    EXPECT_EQ(s.world.colliderCount(), 0u);
}

}  // namespace
