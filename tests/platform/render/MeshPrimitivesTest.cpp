/*
 * Checks the geometry of the built-in shapes and the rules a Mesh keeps when it is rewritten, all
 * in memory with no engine or renderer. A table of names and sizes drives one test of bounds,
 * per-vertex arrays and winding. Further tests pin the plane's grid layout, the refusal of bad
 * triangles and the coarse versions of the round shapes. The meshes are then changed through
 * setVertices and setTriangles to see that version, bounds and coarse version follow the new data.
 */
#include "platform/render/MeshPrimitives.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PrimitiveCase {
    // Goes to builtinMesh and also becomes the test's name suffix, so it must be unique and a
    // valid test name.
    const char* name;
    Vec3 size;  // the bounds' full size
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, HasTheUsualSizeAndEveryTriangleFacesOutwards) {
    auto mesh = builtinMesh(GetParam().name);
    // builtinMesh returns null for a name it doesn't know, so the test has to stop here before the
    // mesh is used.
    ASSERT_TRUE(mesh);
    // Extents are half sizes: the cube's 0.5 doubles to 1.
    Vec3 size = mesh->bounds().extents * 2.f;
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-4);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-4);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-4);
    // Asserted rather than expected, because the loop below indexes the normals with vertex
    // indices.
    ASSERT_EQ(mesh->normals().size(), mesh->vertexCount());
    ASSERT_EQ(mesh->uv().size(), mesh->vertexCount());
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& t = mesh->triangles();
    ASSERT_FALSE(t.empty());
    for (size_t i = 0; i < t.size(); i += 3) {
        // The cross product of two edges points to the side given by the winding, and its length
        // is twice the triangle's area.
        Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        // A triangle with no area has no facing; its dot product would be about 0 and fail the
        // strict comparison.
        if (glm::length(face) < 1e-7f) continue;
        // The three normals are summed without averaging, since only the sign counts.
        EXPECT_GT(glm::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0) << GetParam().name << " triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Builtin, PrimitiveTest,
                         ::testing::Values(PrimitiveCase{"Cube", {1, 1, 1}}, PrimitiveCase{"Sphere", {1, 1, 1}},
                                           PrimitiveCase{"Capsule", {1, 2, 1}}, PrimitiveCase{"Cylinder", {1, 2, 1}},
                                           PrimitiveCase{"Quad", {1, 1, 0}}, PrimitiveCase{"Plane", {10, 0, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlaneMesh, IsAGridOfElevenVerticesPerRow) {
    auto plane = primitives::plane();
    ASSERT_EQ(plane->vertexCount(), 121u);
    // 10 × 10 cells of two triangles with three indices each make 600.
    EXPECT_EQ(plane->triangles().size(), 10u * 10u * 6u);
    // Vertex i sits in column i mod 11 of row i / 11.
    for (size_t i : {0u, 1u, 10u, 11u, 60u, 120u}) {
        // Vertex 60 is column 5 of row 5, which is x = 0, z = 0, the centre; vertex 120 is column
        // 10 of row 10, the corner at (5, 5).
        EXPECT_FLOAT_EQ(plane->vertices()[i].x, -5.f + static_cast<float>(i % 11));
        EXPECT_FLOAT_EQ(plane->vertices()[i].z, -5.f + static_cast<float>(i / 11));
    }
}

TEST(Mesh, RewritingVerticesMovesTheBoundsAndCountsAsAChange) {
    auto plane = primitives::plane();
    auto before = plane->version();
    // This is a copy, so the mesh sees the new heights only through setVertices, which renews the
    // bounds and the version.
    auto v = plane->vertices();
    for (auto& p : v) p.y = 2;
    plane->setVertices(v);
    EXPECT_GT(plane->version(), before);
    EXPECT_FLOAT_EQ(plane->bounds().center.y, 2);
}

TEST(Mesh, RefusesTrianglesOutsideItsVertices) {
    Mesh m;
    m.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // Three vertices allow indices 0 to 2, so 3 is one past the end; the next call fails because
    // two indices make no whole triangle.
    EXPECT_THROW(m.setTriangles({0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(m.setTriangles({0, 1}), std::invalid_argument);
    EXPECT_NO_THROW(m.setTriangles({0, 1, 2}));
}

TEST(MeshBuiltins, UnknownNameGivesNoMesh) { EXPECT_FALSE(builtinMesh("Teapot")); }

}  // namespace

TEST(MeshBuiltins, RoundShapesCarryACoarseVersionOfTheSameSize) {
    for (const char* name : {"Sphere", "Capsule", "Cylinder"}) {
        SCOPED_TRACE(name);
        auto mesh = builtinMesh(name);
        ASSERT_TRUE(mesh->lowDetail());
        const Mesh& low = *mesh->lowDetail();
        // The coarse version may have at most half as many triangles as the full one.
        EXPECT_LE(low.triangles().size() * 2, mesh->triangles().size());
        // The sizes must agree, or a shape would visibly change size when the coarse version is
        // drawn in its place.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(low.bounds().extents[i], mesh->bounds().extents[i], 1e-4f);
    }
    EXPECT_FALSE(builtinMesh("Cube")->lowDetail()) << "a box is as coarse as it gets";
}

TEST(MeshBuiltins, ReshapingAMeshDropsItsCoarseVersion) {
    auto sphere = builtinMesh("Sphere");
    Mesh copy(*sphere);
    // A plain copy shares the same coarse mesh, as its shape is still the same.
    EXPECT_EQ(copy.lowDetail(), sphere->lowDetail());
    std::vector<Vec3> v = copy.vertices();
    for (auto& p : v) p *= 2.f;
    // The vertices are now twice as far out, so the old coarse mesh would have the wrong size and
    // must be dropped. Changing only the triangles, as with the cylinder below, drops it too.
    copy.setVertices(v);
    EXPECT_FALSE(copy.lowDetail());
    auto cylinder = builtinMesh("Cylinder");
    cylinder->setTriangles({0, 1, 2});
    EXPECT_FALSE(cylinder->lowDetail());
}
