/*
 * Generates the built-in shapes from formulas and hands them out by name. Each generator fills a
 * Builder with vertices and their normals, joins them by index into triangles and turns the result
 * into a mesh. The sphere and the capsule's caps share one routine that lays rows of latitude. The
 * lookup by name at the end also hangs coarser versions on the round shapes.
 */
#include "platform/render/MeshPrimitives.h"

namespace {

// Collects vertices and triangles; each triangle is turned to face along its vertices'
// normals, so the generators need not track winding by hand.
struct Builder {
    // The first three lists grow together, so one index serves position, normal and texture
    // coordinate.
    std::vector<Vec3> pos, nrm;
    std::vector<Vec2> uv;
    std::vector<uint32_t> tri;

    uint32_t vertex(Vec3 p, Vec3 n, Vec2 t) {
        pos.push_back(p);
        nrm.push_back(n);
        uv.push_back(t);
        return static_cast<uint32_t>(pos.size() - 1);
    }
    void triangle(uint32_t a, uint32_t b, uint32_t c) {
        // When the face normal points against the sum of the corner normals, swapping two corners
        // reverses the winding. The three vertices must have been added before this call.
        Vec3 face = glm::cross(pos[b] - pos[a], pos[c] - pos[a]);
        if (glm::dot(face, nrm[a] + nrm[b] + nrm[c]) < 0) std::swap(b, c);
        tri.insert(tri.end(), {a, b, c});
    }
    // The corners must follow the outline, in either direction; the cut runs from a to c.
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // The lists are moved out, so a builder yields one mesh. Vertices go in before triangles
    // because setTriangles checks the indices against them.
    std::shared_ptr<Mesh> finish(const char* name) {
        auto m = std::make_shared<Mesh>();
        m->name = name;
        m->setVertices(std::move(pos));
        m->setNormals(std::move(nrm));
        m->setUV(std::move(uv));
        m->setTriangles(std::move(tri));
        return m;
    }
};

// A ring of latitude `phi` (0 top, pi bottom) on a sphere of `radius` centred at `centre`.
void sphereRows(Builder& b, Vec3 centre, float radius, float phiFrom, float phiTo, int rows, int segments, float vFrom, float vTo) {
    // The builder may already hold other parts, as it does for the capsule's lower cap, so indices
    // count from here.
    uint32_t first = static_cast<uint32_t>(b.pos.size());
    for (int r = 0; r <= rows; ++r) {
        float phi = phiFrom + (phiTo - phiFrom) * static_cast<float>(r) / static_cast<float>(rows);
        // Each row has segments + 1 vertices. The last lies where the first does but has u = 1
        // instead of 0; without it the last strip would run the whole texture backwards.
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * math::kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            float v = vFrom + (vTo - vFrom) * static_cast<float>(r) / static_cast<float>(rows);
            b.vertex(centre + n * radius, n, {static_cast<float>(s) / static_cast<float>(segments), v});
        }
    }
    uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            // With 8 segments the stride is 9, so r = 2 and s = 3 give first + 21, and the vertex
            // one row down is first + 30.
            uint32_t a = first + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            // Skip the degenerate halves at the poles.
            if (r == 0 && phiFrom <= 0) b.triangle(a, a + stride, a + stride + 1);
            else if (r == rows - 1 && phiTo >= math::kPi) b.triangle(a, a + stride, a + 1);
            else b.quad(a, a + stride, a + stride + 1, a + 1);
        }
}

}  // namespace

namespace primitives {

std::shared_ptr<Mesh> box() {
    Builder b;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Each face gets four vertices of its own, 24 in all, because a corner shared by three faces
    // would need three normals.
    for (const Vec3& n : normals) {
        // Two axes across the face.
        Vec3 u = std::fabs(n.y) > 0.5f ? Vec3(1, 0, 0) : glm::cross(Vec3(0, 1, 0), n);
        // On the side faces v comes out as +Y, so textures stand upright: for n = +X, u is (0, 0,
        // -1) and v is (0, 1, 0). On top and bottom the product of Y and n would be zero, which is
        // why u is set to X there.
        Vec3 v = glm::cross(n, u);
        Vec3 c = n * 0.5f;
        uint32_t a = b.vertex(c - u * 0.5f - v * 0.5f, n, {0, 0});
        uint32_t bb = b.vertex(c + u * 0.5f - v * 0.5f, n, {1, 0});
        uint32_t cc = b.vertex(c + u * 0.5f + v * 0.5f, n, {1, 1});
        uint32_t d = b.vertex(c - u * 0.5f + v * 0.5f, n, {0, 1});
        b.quad(a, bb, cc, d);
    }
    return b.finish("Cube");
}

std::shared_ptr<Mesh> sphere(int segments, int rings) {
    Builder b;
    sphereRows(b, Vec3(0), 0.5f, 0, math::kPi, rings, segments, 1, 0);
    return b.finish("Sphere");
}

// Two units tall and one wide. The rings count the rows of each cap, not of the whole, so
// capsule(12, 4) has caps as fine as the halves of sphere(12, 8).
std::shared_ptr<Mesh> capsule(int segments, int rings) {
    Builder b;
    sphereRows(b, {0, 0.5f, 0}, 0.5f, 0, math::kPi / 2, rings, segments, 1, 0.75f);
    // The straight middle: the equator ring of each half, stretched to y = +-0.5.
    Builder& m = b;
    // The middle has two rings of its own, with v of 0.75 and 0.25 as at the edges of the caps, so
    // the texture runs on without a jump.
    uint32_t first = static_cast<uint32_t>(m.pos.size());
    for (int row = 0; row < 2; ++row)
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * math::kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vec3 n(std::cos(theta), 0, std::sin(theta));
            m.vertex(n * 0.5f + Vec3(0, row == 0 ? 0.5f : -0.5f, 0), n,
                     {static_cast<float>(s) / static_cast<float>(segments), row == 0 ? 0.75f : 0.25f});
        }
    uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int s = 0; s < segments; ++s) {
        uint32_t a = first + static_cast<uint32_t>(s);
        m.quad(a, a + stride, a + stride + 1, a + 1);
    }
    sphereRows(b, {0, -0.5f, 0}, 0.5f, math::kPi / 2, math::kPi, rings, segments, 0.25f, 0);
    auto mesh = b.finish("Capsule");
    return mesh;
}

std::shared_ptr<Mesh> cylinder(int segments) {
    Builder b;
    uint32_t stride = static_cast<uint32_t>(segments + 1);
    // The side's two rings are the first vertices in the builder, so its indices start at 0.
    uint32_t side = 0;
    for (int row = 0; row < 2; ++row)
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * math::kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vec3 n(std::cos(theta), 0, std::sin(theta));
            b.vertex(n * 0.5f + Vec3(0, row == 0 ? 1.f : -1.f, 0), n,
                     {static_cast<float>(s) / static_cast<float>(segments), row == 0 ? 1.f : 0.f});
        }
    for (int s = 0; s < segments; ++s) {
        uint32_t a = side + static_cast<uint32_t>(s);
        b.quad(a, a + stride, a + stride + 1, a + 1);
    }
    // The caps repeat the rim with normals straight up or down, which keeps the edge sharp in the
    // shading. Both fans run the same way round, so triangle() has to turn those of the upper one.
    for (float y : {1.f, -1.f}) {
        Vec3 n(0, y, 0);
        uint32_t centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * math::kPi * static_cast<float>(s) / static_cast<float>(segments);
            Vec2 c(std::cos(theta), std::sin(theta));
            b.vertex({c.x * 0.5f, y, c.y * 0.5f}, n, c * 0.5f + Vec2(0.5f));
        }
        // The rim follows its centre directly, and the last triangle ends on the repeated vertex
        // centre + 1 + segments, so no index has to wrap.
        for (int s = 0; s < segments; ++s) b.triangle(centre, centre + 1 + static_cast<uint32_t>(s), centre + 2 + static_cast<uint32_t>(s));
    }
    return b.finish("Cylinder");
}

std::shared_ptr<Mesh> quad() {
    Builder b;
    Vec3 n(0, 0, -1);
    uint32_t a = b.vertex({-0.5f, -0.5f, 0}, n, {0, 0});
    uint32_t c = b.vertex({0.5f, -0.5f, 0}, n, {1, 0});
    uint32_t d = b.vertex({0.5f, 0.5f, 0}, n, {1, 1});
    uint32_t e = b.vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    // Taken in this order the first triangle's cross product is (0, 0, 1), against the normal, so
    // triangle() swaps its corners and the quad faces -Z.
    b.quad(a, c, d, e);
    return b.finish("Quad");
}

std::shared_ptr<Mesh> plane() {
    Builder b;
    // Eleven vertices a side make ten cells of one unit, from -5 to 5: 121 vertices and 200
    // triangles.
    constexpr int kSide = 11;
    for (int row = 0; row < kSide; ++row)
        for (int col = 0; col < kSide; ++col)
            b.vertex({-5.f + static_cast<float>(col), 0, -5.f + static_cast<float>(row)}, {0, 1, 0},
                     {static_cast<float>(col) / 10.f, static_cast<float>(row) / 10.f});
    for (int row = 0; row + 1 < kSide; ++row)
        for (int col = 0; col + 1 < kSide; ++col) {
            // Row 2, column 3 is vertex 25, and its neighbour in the next row is 25 + 11 = 36.
            uint32_t a = static_cast<uint32_t>(row * kSide + col);
            b.quad(a, a + 1, a + 1 + kSide, a + kSide);
        }
    return b.finish("Plane");
}

}  // namespace primitives

namespace {
// Calls can be nested to make a chain, in which each mesh holds the next coarser one.
std::shared_ptr<Mesh> withLowDetail(std::shared_ptr<Mesh> mesh, std::shared_ptr<Mesh> low) {
    mesh->setLowDetail(std::move(low));
    return mesh;
}
}  // namespace

// Each call builds a new mesh with a new id, so a caller that wants to share one has to keep it.
std::shared_ptr<Mesh> builtinMesh(std::string_view name) {
    if (name == "Cube") return primitives::box();
    // The round ones with a quarter of the triangles for shadows and small sizes on screen,
    // and, for the sphere and capsule, a tenth for the smallest (a few pixels across, where
    // eight sides still make a round outline).
    if (name == "Sphere") return withLowDetail(primitives::sphere(), withLowDetail(primitives::sphere(12, 8), primitives::sphere(8, 6)));
    if (name == "Capsule")
        return withLowDetail(primitives::capsule(), withLowDetail(primitives::capsule(12, 4), primitives::capsule(8, 3)));
    if (name == "Cylinder") return withLowDetail(primitives::cylinder(), primitives::cylinder(12));
    if (name == "Quad") return primitives::quad();
    if (name == "Plane") return primitives::plane();
    // An unknown name is not an error here, so the caller has to test for null. Names match by
    // exact case.
    return nullptr;
}
