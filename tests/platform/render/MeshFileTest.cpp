// Generated mesh files: read with flat normals, every fault named with its place.
#include "platform/assets/AssetDatabase.h"
#include "support/ParamName.h"
#include "platform/render/MeshFile.h"

#include <gtest/gtest.h>

namespace {

TEST(MeshFile, ATriangleIsReadWithItsNormalFacingOut) {
    // No normals are given, so the one checked below follows from the winding: with indices 0, 2,
    // 1 the cross product would flip to (0, -1, 0) and the y check would fail.
    Json doc = Json::parse(R"({"vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]], "triangles": [0, 1, 2]})");
    auto mesh = meshFromJson(doc, "meshes/T.mesh.json");
    ASSERT_EQ(mesh->vertexCount(), 3u);
    EXPECT_EQ(mesh->triangles().size(), 3u);
    // (b - a) × (c - a) = (0, 0, 1) × (1, 0, 0) = (0, 1, 0): up.
    EXPECT_NEAR(mesh->normals()[0].y, 1, 1e-5f);
    EXPECT_NEAR(mesh->bounds().max().x, 1, 1e-5f);
}

TEST(MeshFile, KeepsTheBakedShadingInItsTextureCoordinates) {
    Json doc = Json::parse(R"({"vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]], "triangles": [0, 1, 2],
                               "uv": [[0.2, 0.5], [0.9, 0.5], [0.5, 0.5]]})");
    auto mesh = meshFromJson(doc, "meshes/T.mesh.json");
    // Stops the test on a wrong count, because the next line indexes element 1.
    ASSERT_EQ(mesh->uv().size(), 3u);
    EXPECT_NEAR(mesh->uv()[1].x, 0.9f, 1e-6f);
}

// One faulty file and a piece of the message it must cause. The piece also becomes the test's name
// through paramName, so no two rows may yield the same name.
struct BadMesh {
    const char* json;
    const char* says;
};

class MeshFileFaults : public testing::TestWithParam<BadMesh> {};

// Only an AssetError passes: another exception type escapes the catch and fails the test, and so
// does a normal return, which reaches FAIL.
TEST_P(MeshFileFaults, AreNamedNotCrashedOn) {
    try {
        meshFromJson(Json::parse(GetParam().json), "meshes/Bad.mesh.json");
        FAIL() << "accepted " << GetParam().json;
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
    }
}

// Places in the messages count from 0: in [0, 0, 3] with one vertex, the 3 sits at /triangles/2
// and exceeds the only valid index, 0.
INSTANTIATE_TEST_SUITE_P(
    MeshFile, MeshFileFaults,
    testing::Values(BadMesh{R"([1, 2])", "one object with \"vertices\" and \"triangles\""},
                    BadMesh{R"({"vertices": [[0, 0]], "triangles": []})", "/vertices/0 must be three numbers"},
                    BadMesh{R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 3]})", "/triangles/2 must be the index"},
                    BadMesh{R"({"vertices": [[0, 0, 0]], "triangles": [0, 0]})", "not a multiple of 3"},
                    BadMesh{R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 0], "normals": []})", "0 normals for 1 vertices"},
                    BadMesh{R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 0], "uv": [[0, 0], [1, 1]]})",
                            "one for each of the 1 vertices"},
                    BadMesh{R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 0], "uv": [[0.5]]})", "/uv/0 must be two numbers"}),
    [](const testing::TestParamInfo<BadMesh>& i) { return paramName(i.param.says); });

}  // namespace
