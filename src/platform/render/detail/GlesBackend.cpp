#include "platform/render/detail/GlesBackend.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/core/Log.h"
#include "platform/render/detail/CoverageTexture.h"
#include "platform/render/detail/EglContext.h"
#include "platform/render/detail/GlShaders.h"

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

// Compared with the frame counter in forgetUnused, which looks only on every 60th frame, so a copy
// really goes between 301 and 360 frames after its last use.
constexpr uint64_t kForgetAfterFrames = 300;

// The GPU copy of one Mesh, kept in meshes_ under the mesh's id. A version of 0 marks an entry
// that has had no upload yet, and an indexCount of 0 a mesh with nothing to draw, for which
// meshFor returns null.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    // Kept apart from version so that meshFor can tell moved vertices, which need only the vertex
    // buffer rewritten, from changed triangles, which need a full upload.
    uint64_t triangleVersion = 0;
    size_t vertexCount = 0;
    GLsizei indexCount = 0;
    uint64_t lastUsed = 0;
    bool closed = false;  // a watertight, consistently wound surface
};

// True when, with vertices at the same place taken as one, every edge is used once each
// way: a closed surface (cube, sphere, capsule, cylinder) rather than a quad or a grid.
bool isClosedSurface(const std::vector<Vec3>& v, const std::vector<uint32_t>& idx) {
    // Gives each distinct place a small number in order of appearance. Vertices split for their
    // normals or texture coordinates, such as the corners of a cube, get the same number and so
    // share edges.
    std::unordered_map<uint64_t, uint32_t> places;
    std::vector<uint32_t> weld(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        // Rounds to steps of 1/10000 and keeps 21 bits, so three coordinates fit one 64-bit key.
        // 0.50001 and 0.49999 both become 5000 and weld together.
        auto q = [](float f) { return static_cast<uint64_t>(static_cast<int64_t>(std::lround(f * 1e4f)) & 0x1FFFFF); };
        uint64_t key = q(v[i].x) | q(v[i].y) << 21 | q(v[i].z) << 42;
        // The map's size is read before the insert, so the first place gets 0 and the next new one
        // 1; a known key keeps the number it had.
        weld[i] = places.try_emplace(key, static_cast<uint32_t>(places.size())).first->second;
    }
    // Counts directed edges: the key holds the start in the high 32 bits and the end in the low
    // 32, so a to b and b to a are different entries.
    std::unordered_map<uint64_t, int> edges;
    auto edge = [](uint32_t a, uint32_t b) { return static_cast<uint64_t>(a) << 32 | b; };
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        uint32_t t[3] = {weld[idx[i]], weld[idx[i + 1]], weld[idx[i + 2]]};
        if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) continue;  // collapsed, e.g. at a pole
        // Using a directed edge twice means that two triangles there are wound against each other
        // or that more than two meet, so the surface is not consistently closed.
        for (int k = 0; k < 3; ++k)
            if (++edges[edge(t[k], t[(k + 1) % 3])] > 1) return false;
    }
    // No triangles, or only collapsed ones, leave no edges; without this test an empty mesh would
    // pass the loop below and count as closed.
    if (edges.empty()) return false;
    // Each edge needs its reverse. A quad made of 0 1 2 and 0 2 3 has 2 to 0 matched by 0 to 2,
    // but 0 to 1 has no 1 to 0, so it is open.
    for (const auto& [e, n] : edges)
        if (!edges.count(edge(static_cast<uint32_t>(e), static_cast<uint32_t>(e >> 32)))) return false;
    return true;
}

// The GPU copy of one Texture, kept in textures_ under the texture's id. The sampling state lives
// in the GL texture object, and filterKey remembers which state was last set so that bindTexture
// can skip the calls.
struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    uint64_t lastUsed = 0;
    // -1 matches no real key, so the next bindTexture sets all parameters.
    int filterKey = -1;
    bool hasMips = false;
};

// A colour (and depth) target of a given size, optionally multisampled.
struct Target {
    GLuint fbo = 0, color = 0, depth = 0;
    // samples 0 means ordinary single-sample storage.
    int width = 0, height = 0, samples = 0;

    // Zeroing the fields after the deletes makes a second release harmless and makes the next
    // ensure build anew. The context that made the names must be current.
    void release() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (color) glDeleteRenderbuffers(1, &color);
        if (depth) glDeleteRenderbuffers(1, &depth);
        *this = {};
    }
    // Keeps the buffers while size, samples and the wish for depth stay the same, and rebuilds all
    // of them otherwise. A rebuild leaves the new framebuffer bound and a reuse binds nothing, so
    // callers bind what they need afterwards.
    bool ensure(int w, int h, int s, bool withDepth) {
        if (fbo && w == width && h == height && s == samples && (depth != 0) == withDepth) return true;
        release();
        width = w;
        height = h;
        samples = s;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        if (s > 0) glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_RGBA8, w, h);
        else glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        if (withDepth) {
            glGenRenderbuffers(1, &depth);
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            if (s > 0) glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_DEPTH_COMPONENT24, w, h);
            else glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        }
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
};

// A colour texture to render or copy into, with its framebuffer.
struct TextureTarget {
    GLuint fbo = 0, texture = 0;
    int width = 0, height = 0;

    void release() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        if (texture) glDeleteTextures(1, &texture);
        *this = {};
    }
    // The storage from glTexStorage2D can't be resized, so a new size means a new texture. A
    // rebuild changes the bound framebuffer and the texture of the active unit.
    void ensure(int w, int h) {
        if (fbo && w == width && h == height) return;
        release();
        width = w;
        height = h;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, w, h);
        // Linear filtering blends neighbouring texels when the small copy is stretched over the
        // view, and clamping keeps the lookup from wrapping to the opposite border.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
};

// The program of applyPostEffect with its uniform locations. The locations have no value until
// init has looked them up.
struct PostProgram {
    GLuint id = 0;
    GLint viewRect, smallRect, smallTexel, exposure, saturation, bloom, haze, hazeColor;
};

struct SurfaceProgram {
    GLuint id = 0;
    GLint viewProj, mainST, lightVP, ambient, sunDir, sunColor, pointCount, pointPosRange, pointColor, camPos, fogColor, fogParams,
        additive, shadowStrength, shadowTexel, mainTexOn = -1;
    // Set when this view's shared uniforms (camera, lights, fog) have been given to it.
    bool viewReady = false;
};

// What one instance of an instanced draw reads (attributes 3 to 12 of the surface program).
struct Instance {
    float model[16];
    float color[4];
    float normalMat[9];
    float detail[4];     // the material kind's layer (-1 plain); the rest unused
    float occlusion[4];  // the low corners' darkness
};
constexpr GLuint kInstanceAttrib = 3, kInstanceAttribCount = 10;

// A rectangle of shadow-map texels, [x0, x1) x [y0, y1).
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    TexelRect unite(const TexelRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

// A run of draw items that one instanced call draws: same mesh and the same surface state.
struct Batch {
    GpuMesh* mesh;
    const DrawItem* item;  // the first; its material gives the state
    int program;           // index into the surface programs: detail * 6 + lit * 3 + shadow mode
    size_t first, count;   // instances
};

class GlesBackend : public RenderBackend {
public:
    GlesBackend(std::unique_ptr<EglContext> context, bool ownScreen) : context_(std::move(context)), ownScreen_(ownScreen) {}

    bool init(std::string& error) {
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        if (!version) {
            error = "no OpenGL ES context is current";
            return false;
        }
        int major = 0;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        if (glGetError() != GL_NO_ERROR || major < 3) {
            error = fmt::format("OpenGL ES 3 is needed, the context is {}", version);
            return false;
        }
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        description_ = fmt::format("{} ({})", version, renderer ? renderer : "?");
        const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        if (ext && std::strstr(ext, "GL_EXT_texture_filter_anisotropic")) glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy_);
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
        // WebGL 2 is OpenGL ES 3 without texture swizzle.
        swizzle_ = !std::strstr(version, "WebGL");
        if (!ownScreen_) {
            GLint depthBits = 0;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
            windowDepth_ = glGetError() == GL_NO_ERROR && depthBits > 0;
        }

        // The surface programs are built as a frame first needs them (surfaceProgram), so
        // start-up compiles only the small ones and no variant is compiled that never draws.
        depthProgram_ = buildProgram(depthVertexSource(), depthFragmentSource(), error);
        skyProgram_ = buildProgram(skyVertexSource(), skyFragmentSource(), error);
        spriteProgram_ = buildProgram(spriteVertexSource(), spriteFragmentSource(), error);
        post_.id = buildProgram(postVertexSource(), postFragmentSource(), error);
        if (!depthProgram_ || !skyProgram_ || !spriteProgram_ || !post_.id) return false;
        {
            auto u = [&](const char* n) { return glGetUniformLocation(post_.id, n); };
            post_.viewRect = u("uViewRect");
            post_.smallRect = u("uSmallRect");
            post_.smallTexel = u("uSmallTexel");
            post_.exposure = u("uExposure");
            post_.saturation = u("uSaturation");
            post_.bloom = u("uBloom");
            post_.haze = u("uHaze");
            post_.hazeColor = u("uHazeColor");
            glUseProgram(post_.id);
            glUniform1i(u("uView"), 0);
            glUniform1i(u("uSmall"), 1);
        }

        white_ = Texture::solid(255, 255, 255);
        glGenBuffers(1, &instanceVbo_);
        depthLightVP_ = glGetUniformLocation(depthProgram_, "uLightVP");
        glUseProgram(0);
        glGenVertexArrays(1, &emptyVao_);
        glGenVertexArrays(1, &spriteVao_);
        glGenBuffers(1, &spriteVbo_);
        glBindVertexArray(spriteVao_);
        glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
        constexpr GLsizei stride = sizeof(Canvas2D::Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Canvas2D::Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Canvas2D::Vertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Canvas2D::Vertex, color)));
        glBindVertexArray(0);

        // Hard shadows take the nearest texel; soft ones let the hardware blend 2 x 2 per tap.
        glGenSamplers(2, shadowSamplers_);
        for (int i = 0; i < 2; ++i) {
            GLenum filter = i == 0 ? GL_NEAREST : GL_LINEAR;
            glSamplerParameteri(shadowSamplers_[i], GL_TEXTURE_MIN_FILTER, filter);
            glSamplerParameteri(shadowSamplers_[i], GL_TEXTURE_MAG_FILTER, filter);
            glSamplerParameteri(shadowSamplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glSamplerParameteri(shadowSamplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glSamplerParameteri(shadowSamplers_[i], GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glSamplerParameteri(shadowSamplers_[i], GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        }
        return true;
    }

    ~GlesBackend() override {
        if (context_) context_->makeCurrent();
        for (auto& [id, m] : meshes_) freeMesh(m);
        for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
        for (auto& [key, p] : surface_)
            if (p.id) glDeleteProgram(p.id);
        glDeleteProgram(depthProgram_);
        glDeleteProgram(skyProgram_);
        glDeleteProgram(spriteProgram_);
        glDeleteProgram(post_.id);
        postCopy_.release();
        postSmall_.release();
        glDeleteVertexArrays(1, &emptyVao_);
        glDeleteVertexArrays(1, &spriteVao_);
        glDeleteBuffers(1, &spriteVbo_);
        glDeleteBuffers(1, &instanceVbo_);
        glDeleteSamplers(2, shadowSamplers_);
        if (shadowTex_) glDeleteTextures(1, &shadowTex_);
        if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
        if (stillTex_) glDeleteTextures(1, &stillTex_);
        if (stillFbo_) glDeleteFramebuffers(1, &stillFbo_);
        scene_.release();
        resolve_.release();
        screen_.release();
    }

    std::string describe() const override { return description_; }
    int drawCalls() const override { return drawCalls_; }
    int triangles() const override { return triangles_; }
    int meshUploads() const override { return meshUploads_; }
    int meshRewrites() const override { return meshRewrites_; }

    // Must come first in each frame: it takes over the setup, works out the sizes and targets that
    // the other methods read, and leaves the cleared scene framebuffer bound.
    void beginFrame(const FrameSetup& setup) override {
        ++frame_;
        drawCalls_ = 0;
        triangles_ = 0;
        meshUploads_ = meshRewrites_ = 0;
        setup_ = setup;
        screenW_ = std::max(1, setup.screenWidth);
        screenH_ = std::max(1, setup.screenHeight);
        // Truncates to whole pixels: 1920 x 1080 at a scale of 0.75 gives 1440 x 810. The floor of
        // 1 keeps a minimised window or a tiny scale from asking for empty targets.
        sceneW_ = std::max(1, static_cast<int>(static_cast<float>(screenW_) * setup.preset.renderScale));
        sceneH_ = std::max(1, static_cast<int>(static_cast<float>(screenH_) * setup.preset.renderScale));
        // A preset asking for 8 samples on a driver that allows 4 gets 4.
        int samples = std::min(setup.preset.antiAliasing, maxSamples_);
        // Without multisampling or scaling the scene goes straight to the screen: no target
        // of its own to keep and no copy of it each frame.
        direct_ = samples == 0 && sceneW_ == screenW_ && sceneH_ == screenH_ && (ownScreen_ || windowDepth_);
        // Our own screen needs depth only when the scene is drawn into it, so a change of direct_
        // rebuilds it.
        if (ownScreen_) screen_.ensure(screenW_, screenH_, 0, direct_);
        if (direct_) scene_.release();
        else scene_.ensure(sceneW_, sceneH_, samples, true);
        // A multisampled scene has to be resolved at its own size before it can be scaled. Only
        // colour is copied, so this target has no depth.
        if (samples > 0) resolve_.ensure(sceneW_, sceneH_, 0, false);
        else resolve_.release();
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo());
        glViewport(0, 0, sceneW_, sceneH_);
        // glClear obeys the scissor and the write masks, so whatever an earlier pass left set must
        // be undone before clearing.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Runs after the frame counter has moved on and before any draw, so no batch holds a
        // pointer to an entry that goes.
        forgetUnused();
    }

    // The still casters' map is kept (drawn again only when they change or its box moves);
    // with nothing moving the views read it as it is. Else the map the views read is the
    // kept one with the moving casters drawn over it: only the texels the moving casters
    // cover now or covered last time are copied back from the kept map (moving things
    // gather round the player, so that is a small part), then the moving ones are drawn.
    bool renderShadows(const SunData& sun, const ShadowCasters& casters) override {
        bool fresh = ensureShadowMap(sun.shadowMapSize);
        bool redraw = fresh || !stillValid_ || casters.stillChanged;
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_BLEND);
        glViewport(0, 0, shadowSize_, shadowSize_);
        if (redraw) {
            glBindFramebuffer(GL_FRAMEBUFFER, stillFbo_);
            glClear(GL_DEPTH_BUFFER_BIT);
            drawCasters(sun, casters.still);
            stillValid_ = true;
            // The whole read map is stale now.
            staleRect_ = {0, 0, shadowSize_, shadowSize_};
        }
        if (casters.moving.empty()) {
            sampledShadow_ = stillTex_;
        } else {
            TexelRect now = texelsCovered(sun.lightViewProj, casters.moving);
            TexelRect copy = staleRect_.unite(now);
            if (!copy.empty()) {
                glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFbo_);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFbo_);
                glBlitFramebuffer(copy.x0, copy.y0, copy.x1, copy.y1, copy.x0, copy.y0, copy.x1, copy.y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
            }
            glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
            drawCasters(sun, casters.moving);
            staleRect_ = now;
            sampledShadow_ = shadowTex_;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo());
        glViewport(0, 0, sceneW_, sceneH_);
        return redraw;
    }

    // The shadow-map texels within the boxes of some casters, with a margin for the
    // filter and the depth offset; clamped to the map.
    TexelRect texelsCovered(const Mat4& lightViewProj, const std::vector<DrawItem>& items) const {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const DrawItem& item : items) {
            Bounds b = item.mesh->bounds().transformed(item.model);
            for (int corner = 0; corner < 8; ++corner) {
                Vec3 c = b.center + b.extents * Vec3(corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f);
                Vec4 p = lightViewProj * Vec4(c, 1);
                x0 = std::min(x0, p.x);
                x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y);
                y1 = std::max(y1, p.y);
            }
        }
        auto texel = [&](float ndc) { return (ndc * 0.5f + 0.5f) * static_cast<float>(shadowSize_); };
        auto clampTexel = [&](float t) { return std::clamp(static_cast<int>(t), 0, shadowSize_); };
        TexelRect r{clampTexel(std::floor(texel(x0)) - 2), clampTexel(std::floor(texel(y0)) - 2), clampTexel(std::ceil(texel(x1)) + 2),
                    clampTexel(std::ceil(texel(y1)) + 2)};
        return r.empty() ? TexelRect{} : r;
    }

    // Casters into the bound depth target, depth only.
    void drawCasters(const SunData& sun, const std::vector<DrawItem>& casters) {
        if (casters.empty()) return;
        // Both faces of open meshes (thin quads) throw shadows. Of a closed mesh only the faces
        // turned to the light can be nearest to it, so the others are left out: the same map
        // for less work. The offset keeps lit surfaces from shadowing themselves.
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.0f);
        glUseProgram(depthProgram_);
        glUniformMatrix4fv(depthLightVP_, 1, GL_FALSE, glm::value_ptr(sun.lightViewProj));
        // Depth only: any order does, so casters are grouped by mesh, one draw per mesh.
        order_.resize(casters.size());
        for (size_t i = 0; i < casters.size(); ++i) order_[i] = &casters[i];
        std::sort(order_.begin(), order_.end(), [](const DrawItem* a, const DrawItem* b) { return a->mesh < b->mesh; });
        batches_.clear();
        instances_.clear();
        for (const DrawItem* item : order_) {
            GpuMesh* m = meshFor(*item->mesh);
            if (!m) continue;
            if (batches_.empty() || batches_.back().mesh != m) batches_.push_back({m, item, 0, instances_.size(), 0});
            addInstance(*item, false);
            ++batches_.back().count;
        }
        uploadInstances();
        for (const auto& b : batches_) {
            if (b.mesh->closed) glEnable(GL_CULL_FACE);
            else glDisable(GL_CULL_FACE);
            drawInstanced(b);
        }
        glBindVertexArray(0);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    void renderView(const ViewData& view, const Environment& env, const SunData& sun, const std::vector<PointLightData>& points,
                    const std::vector<DrawItem>& opaque, const std::vector<DrawItem>& transparent, const SpriteList& sprites,
                    const Canvas2D& worldText) override {
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo());
        glViewport(view.x, view.y, view.width, view.height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(view.x, view.y, view.width, view.height);
        glDepthMask(GL_TRUE);
        if (view.clear == CameraClear::SolidColor || view.clear == CameraClear::Skybox) {
            glClearColor(view.background.r, view.background.g, view.background.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (view.clear == CameraClear::Depth) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Front faces are clockwise seen from the front, in the game's frame and, since the
        // view's Z flip turns the frame right-handed again, on the GL screen as well.
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
        Mat4 viewProj = view.proj * view.view;
        for (auto& [key, sp] : surface_) sp.viewReady = false;
        if (sun.shadowMode > 0) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, sampledShadow_);
            glBindSampler(1, shadowSamplers_[sun.shadowMode == 1 ? 0 : 1]);
            glActiveTexture(GL_TEXTURE0);
        }
        // Opaque surfaces in any order, grouped so that one draw takes all that look alike;
        // blended ones keep their back-to-front order, and only neighbours that match share a draw.
        buildBatches(opaque, sun, true);
        for (const auto& b : batches_) drawSurfaceBatch(b, view, viewProj, env, sun, points);
        // The sky after the opaque surfaces and behind them (at the far plane), so it is
        // only worked out where nothing covers it; blended surfaces go over it.
        if (view.clear == CameraClear::Skybox) {
            glBindVertexArray(0);
            drawSky(view, env, sun);
            glEnable(GL_CULL_FACE);
        }
        buildBatches(transparent, sun, false);
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        for (const auto& b : batches_) {
            if (b.item->material->blend == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            drawSurfaceBatch(b, view, viewProj, env, sun, points);
        }
        glBindVertexArray(0);
        if (!sprites.runs.empty()) drawSprites(sprites, viewProj);
        if (!worldText.worldBatches().empty()) {
            glDisable(GL_CULL_FACE);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            uploadSprites(worldText.worldVertices());
            glUseProgram(spriteProgram_);
            for (const auto& b : worldText.worldBatches()) {
                Mat4 m = viewProj * b.model;
                glUniformMatrix4fv(glGetUniformLocation(spriteProgram_, "uMatrix"), 1, GL_FALSE, glm::value_ptr(m));
                bindTexture(0, b.texture ? *b.texture : *white_);
                glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.firstVertex), static_cast<GLsizei>(b.vertexCount));
                ++drawCalls_;
            }
            glBindVertexArray(0);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
        if (view.post.enabled) applyPostEffect(view);
    }

    void finishScene() override {
        glDisable(GL_SCISSOR_TEST);
        if (direct_) {
            glBindFramebuffer(GL_FRAMEBUFFER, screenFbo());
            return;
        }
        GLuint source = scene_.fbo;
        if (scene_.samples > 0) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.fbo);
            glBlitFramebuffer(0, 0, sceneW_, sceneH_, 0, 0, sceneW_, sceneH_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            source = resolve_.fbo;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screenFbo());
        bool scaled = sceneW_ != screenW_ || sceneH_ != screenH_;
        glBlitFramebuffer(0, 0, sceneW_, sceneH_, 0, 0, screenW_, screenH_, GL_COLOR_BUFFER_BIT, scaled ? GL_LINEAR : GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo());
    }

    // Draws the interface at full screen resolution, whatever the scene's render scale, and ends
    // the frame even when the canvas is empty.
    void drawCanvas(const Canvas2D& canvas) override {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFbo());
        glViewport(0, 0, screenW_, screenH_);
        if (!canvas.batches().empty()) drawCanvasBatches(canvas);
        // The frame ends here. A window's swap hands its commands on; our own target has
        // no swap, and unless each frame is finished Mesa's rasteriser keeps every frame's
        // commands (RenderTest grew to 800 MB in 400 frames).
        if (ownScreen_) glFinish();
    }

    // Reads the screen as RGBA with the top row first. Returns false before the first frame or on
    // a GL error; in the second case the sizes and the buffer have already been overwritten.
    bool readScreen(int& width, int& height, std::vector<uint8_t>& rgba) override {
        if (frame_ == 0) return false;
        width = screenW_;
        height = screenH_;
        rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFbo());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        if (glGetError() != GL_NO_ERROR) return false;
        // GL rows start at the bottom.
        size_t row = static_cast<size_t>(width) * 4;
        std::vector<uint8_t> tmp(row);
        // Swaps rows from both ends towards the middle. With 5 rows, 0 trades with 4 and 1 with 3,
        // and row 2 stays where it is.
        for (int y = 0; y < height / 2; ++y) {
            uint8_t* a = rgba.data() + static_cast<size_t>(y) * row;
            uint8_t* b = rgba.data() + static_cast<size_t>(height - 1 - y) * row;
            std::memcpy(tmp.data(), a, row);
            std::memcpy(a, b, row);
            std::memcpy(b, tmp.data(), row);
        }
        // The picture is opaque; what blending left in alpha is of no use in a file.
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
        return true;
    }

private:
    // Draws the batches in list order without depth, so later ones cover earlier ones, and leaves
    // scissor and blending off.
    void drawCanvasBatches(const Canvas2D& canvas) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        uploadSprites(canvas.vertices());
        glUseProgram(spriteProgram_);
        // Screen pixels, y down.
        Mat4 m = glm::ortho(0.f, static_cast<float>(screenW_), static_cast<float>(screenH_), 0.f, -1.f, 1.f);
        // On a 1280 x 720 screen this matrix takes pixel (0, 0) to the corner (-1, 1) and (1280,
        // 720) to (1, -1).
        glUniformMatrix4fv(glGetUniformLocation(spriteProgram_, "uMatrix"), 1, GL_FALSE, glm::value_ptr(m));
        glUniform1i(glGetUniformLocation(spriteProgram_, "uTex"), 0);
        for (const auto& b : canvas.batches()) {
            if (b.clipped) {
                glEnable(GL_SCISSOR_TEST);
                // GL counts scissor rows from the bottom and the canvas from the top. On a screen
                // 720 high, a clip at y 100 with height 50 starts at 720 - 100 - 50 = 570.
                glScissor(static_cast<GLint>(b.clip.x), static_cast<GLint>(static_cast<float>(screenH_) - b.clip.y - b.clip.h),
                          static_cast<GLsizei>(b.clip.w), static_cast<GLsizei>(b.clip.h));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            // False asks for no mipmaps.
            bindTexture(0, b.texture ? *b.texture : *white_, false);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.firstVertex), static_cast<GLsizei>(b.vertexCount));
            ++drawCalls_;
        }
        glBindVertexArray(0);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
    }

    // Particles: world-space quads already facing the camera, one draw per emitter, over
    // the blended surfaces; they test depth against the scene but leave it as it is.
    void drawSprites(const SpriteList& sprites, const Mat4& viewProj) {
        glDisable(GL_CULL_FACE);
        uploadSprites(sprites.vertices);
        glUseProgram(spriteProgram_);
        glUniformMatrix4fv(glGetUniformLocation(spriteProgram_, "uMatrix"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform1i(glGetUniformLocation(spriteProgram_, "uTex"), 0);
        for (const auto& run : sprites.runs) {
            if (run.blend == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            bindTexture(0, run.texture ? *run.texture : *white_);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstVertex), static_cast<GLsizei>(run.vertexCount));
            ++drawCalls_;
            triangles_ += static_cast<int>(run.vertexCount / 3);
        }
        glBindVertexArray(0);
    }

    // 0 is the framebuffer of the window itself.
    GLuint screenFbo() const { return ownScreen_ ? screen_.fbo : 0; }
    // Passes that draw the scene bind this rather than scene_.fbo, which is 0 while the frame is
    // drawn directly.
    GLuint sceneFbo() const { return direct_ ? screenFbo() : scene_.fbo; }

    // The surface program of a variant, built the first time it is asked for; null (with
    // one error log) when the driver refuses it.
    SurfaceProgram* surfaceProgram(bool lit, int mode, bool detail) {
        int taps = mode == 2 ? setup_.preset.softShadowTaps : 0;
        bool vertexPoints = lit && setup_.preset.vertexPointLights;
        int key = (vertexPoints ? 100000 : 0) + (detail ? 10000 : 0) + (lit ? 1000 : 0) + mode * 100 + taps;
        auto [it, fresh] = surface_.try_emplace(key);
        SurfaceProgram& p = it->second;
        if (fresh) {
            std::string error;
            if (!buildSurface(p, {lit, mode, taps == 1 ? 1 : taps == 4 ? 4 : 9, detail, vertexPoints}, error))
                logError(fmt::format("A surface shader could not be built: {}", error));
        }
        return p.id ? &p : nullptr;
    }

    // The view is copied out (resolving multisampling), shrunk to a quarter for the bloom,
    // and drawn back graded: two blits and one full-view pass.
    void applyPostEffect(const ViewData& view) {
        postCopy_.ensure(sceneW_, sceneH_);
        int smallW = std::max(1, sceneW_ / 4), smallH = std::max(1, sceneH_ / 4);
        postSmall_.ensure(smallW, smallH);
        int x1 = view.x + view.width, y1 = view.y + view.height;
        int sx0 = view.x / 4, sy0 = view.y / 4;
        int sx1 = std::max(sx0 + 1, x1 / 4), sy1 = std::max(sy0 + 1, y1 / 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, postCopy_.fbo);
        glBlitFramebuffer(view.x, view.y, x1, y1, view.x, view.y, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, postCopy_.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, postSmall_.fbo);
        glBlitFramebuffer(view.x, view.y, x1, y1, sx0, sy0, sx1, sy1, GL_COLOR_BUFFER_BIT, GL_LINEAR);

        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo());
        glViewport(view.x, view.y, view.width, view.height);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glUseProgram(post_.id);
        auto fw = static_cast<float>(sceneW_), fh = static_cast<float>(sceneH_);
        auto sw = static_cast<float>(smallW), sh = static_cast<float>(smallH);
        glUniform4f(post_.viewRect, static_cast<float>(view.x) / fw, static_cast<float>(view.y) / fh, static_cast<float>(view.width) / fw,
                    static_cast<float>(view.height) / fh);
        glUniform4f(post_.smallRect, static_cast<float>(sx0) / sw, static_cast<float>(sy0) / sh, static_cast<float>(sx1 - sx0) / sw,
                    static_cast<float>(sy1 - sy0) / sh);
        glUniform2f(post_.smallTexel, 1.f / sw, 1.f / sh);
        const PostEffectData& p = view.post;
        glUniform1f(post_.exposure, p.exposure);
        glUniform1f(post_.saturation, p.saturation);
        glUniform1f(post_.bloom, p.bloom);
        glUniform1f(post_.haze, p.haze);
        glUniform3f(post_.hazeColor, p.hazeColor.r, p.hazeColor.g, p.hazeColor.b);
        glActiveTexture(GL_TEXTURE1);
        glBindSampler(1, 0);
        glBindTexture(GL_TEXTURE_2D, postSmall_.texture);
        glActiveTexture(GL_TEXTURE0);
        glBindSampler(0, 0);
        glBindTexture(GL_TEXTURE_2D, postCopy_.texture);
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        ++drawCalls_;
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
    }

    bool buildSurface(SurfaceProgram& p, const SurfaceVariant& v, std::string& error) {
        p.id = buildProgram(surfaceVertexSource(v), surfaceFragmentSource(v), error);
        if (!p.id) return false;
        // Texture units are fixed: the main texture on 0, the shadow map on 1, the detail maps on 2.
        glUseProgram(p.id);
        glUniform1i(glGetUniformLocation(p.id, "uMainTex"), 0);
        glUniform1i(glGetUniformLocation(p.id, "uShadowMap"), 1);
        glUniform1i(glGetUniformLocation(p.id, "uDetail"), 2);
        p.mainTexOn = glGetUniformLocation(p.id, "uMainTexOn");
        auto u = [&](const char* n) { return glGetUniformLocation(p.id, n); };
        p.viewProj = u("uViewProj");
        p.mainST = u("uMainST");
        p.lightVP = u("uLightVP");
        p.ambient = u("uAmbient");
        p.sunDir = u("uSunDir");
        p.sunColor = u("uSunColor");
        p.pointCount = u("uPointCount");
        p.pointPosRange = u("uPointPosRange");
        p.pointColor = u("uPointColor");
        p.camPos = u("uCamPos");
        p.fogColor = u("uFogColor");
        p.fogParams = u("uFogParams");
        p.additive = u("uAdditive");
        p.shadowStrength = u("uShadowStrength");
        p.shadowTexel = u("uShadowTexel");
        return true;
    }

    // The kept map of the still casters and the map the views read when something moves;
    // true when they were made anew.
    bool ensureShadowMap(int size) {
        if (shadowTex_ && size == shadowSize_) return false;
        shadowSize_ = size;
        auto make = [&](GLuint& tex, GLuint& fbo) {
            if (tex) glDeleteTextures(1, &tex);
            if (!fbo) glGenFramebuffers(1, &fbo);
            glGenTextures(1, &tex);
            glBindTexture(GL_TEXTURE_2D, tex);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, tex, 0);
            GLenum none = GL_NONE;
            glDrawBuffers(1, &none);
            glReadBuffer(GL_NONE);
        };
        make(stillTex_, stillFbo_);
        make(shadowTex_, shadowFbo_);
        stillValid_ = false;
        staleRect_ = {0, 0, size, size};
        return true;
    }

    // Where the depth is still the cleared far value only.
    void drawSky(const ViewData& view, const Environment& env, const SunData& sun) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glUseProgram(skyProgram_);
        auto u = [&](const char* n) { return glGetUniformLocation(skyProgram_, n); };
        glUniformMatrix4fv(u("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(view.inverseViewProj));
        glUniform3f(u("uTop"), env.skyTop.r, env.skyTop.g, env.skyTop.b);
        glUniform3f(u("uHorizon"), env.skyHorizon.r, env.skyHorizon.g, env.skyHorizon.b);
        glUniform3f(u("uGround"), env.skyGround.r, env.skyGround.g, env.skyGround.b);
        Vec3 dir = sun.present ? sun.direction : Vec3(0, -1, 0);
        if (glm::dot(env.skySunDirection, env.skySunDirection) > 1e-6f) dir = glm::normalize(env.skySunDirection);
        Color sc = sun.present ? sun.color : Color::black();
        float k = sun.present ? std::min(sun.intensity, 1.f) : 0.f;
        glUniform3f(u("uSunDir"), dir.x, dir.y, dir.z);
        glUniform3f(u("uSunColor"), sc.r * k, sc.g * k, sc.b * k);
        glUniform3f(u("uCloudColor"), env.skyCloudColor.r, env.skyCloudColor.g, env.skyCloudColor.b);
        glUniform1f(u("uClouds"), std::clamp(env.skyClouds, 0.f, 1.f));
        glUniform3f(u("uCloudShape"), std::max(env.skyCloudShape.x, 0.05f), std::max(env.skyCloudShape.y, 0.05f),
                    std::clamp(env.skyCloudShape.z, 0.02f, 1.f));
        glUniform1f(u("uStars"), std::clamp(env.skyStars, 0.f, 1.f));
        // Wrapped so the clouds' coordinates keep their precision on a long run.
        glUniform1f(u("uTime"), std::fmod(env.skyTime, 20000.f));
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        ++drawCalls_;
        glDepthMask(GL_TRUE);
    }

    // The surface program an item is drawn with: detail * 6 + lit * 3 + shadow mode.
    static int programFor(const DrawItem& item, const SunData& sun) {
        const Material& mat = *item.material;
        bool lit = mat.kind == MaterialKind::Lit;
        int mode = lit && item.receiveShadows && !mat.transparent() ? sun.shadowMode : 0;
        return (item.detailLayer >= 0 ? 6 : 0) + (lit ? 1 : 0) * 3 + mode;
    }

    // Items drawn alike: same mesh, program, texture, texture offset and scale, and blend.
    static bool sameState(const DrawItem& a, const DrawItem& b) {
        if (a.mesh != b.mesh) return false;
        if (a.material == b.material) return true;
        const Material& x = *a.material;
        const Material& y = *b.material;
        return x.kind == y.kind && x.blend == y.blend && x.mainTexture() == y.mainTexture() &&
               x.textureScale("_MainTex") == y.textureScale("_MainTex") && x.textureOffset("_MainTex") == y.textureOffset("_MainTex");
    }

    void buildBatches(const std::vector<DrawItem>& items, const SunData& sun, bool anyOrder) {
        order_.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i) order_[i] = &items[i];
        if (anyOrder) {
            // Same material next to each other first, then alike materials (per-renderer copies).
            std::stable_sort(order_.begin(), order_.end(), [&](const DrawItem* a, const DrawItem* b) {
                // Lit programs first and unlit ones after: the largest unlit surface is
                // the distant scenery, and drawn after the level the depth test spares
                // the part of it the level hides.
                auto rank = [&](const DrawItem* d) { return std::pair(d->material->kind != MaterialKind::Lit, programFor(*d, sun)); };
                auto pa = rank(a), pb = rank(b);
                if (pa != pb) return pa < pb;
                if (a->mesh != b->mesh) return a->mesh < b->mesh;
                const Texture* ta = a->material->mainTexture().get();
                const Texture* tb = b->material->mainTexture().get();
                if (ta != tb) return ta < tb;
                if (a->material != b->material) return a->material < b->material;
                // Near ones first within a draw, so the depth test spares hidden pixels.
                return a->viewDepth < b->viewDepth;
            });
        }
        batches_.clear();
        instances_.clear();
        for (const DrawItem* item : order_) {
            GpuMesh* m = meshFor(*item->mesh);
            if (!m) continue;
            int program = programFor(*item, sun);
            if (batches_.empty() || batches_.back().program != program || !sameState(*batches_.back().item, *item))
                batches_.push_back({m, item, program, instances_.size(), 0});
            addInstance(*item, true);
            ++batches_.back().count;
        }
        uploadInstances();
    }

    void addInstance(const DrawItem& item, bool withNormals) {
        Instance& in = instances_.emplace_back();
        std::memcpy(in.model, glm::value_ptr(item.model), sizeof in.model);
        in.color[0] = item.color.r;
        in.color[1] = item.color.g;
        in.color[2] = item.color.b;
        in.color[3] = item.color.a;
        if (withNormals) {
            glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(item.model)));
            std::memcpy(in.normalMat, glm::value_ptr(normalMat), sizeof in.normalMat);
        } else {
            std::memset(in.normalMat, 0, sizeof in.normalMat);
        }
        in.detail[0] = static_cast<float>(item.detailLayer);
        in.detail[1] = in.detail[2] = in.detail[3] = 0;
        std::memcpy(in.occlusion, glm::value_ptr(item.occlusion), sizeof in.occlusion);
    }

    void uploadInstances() {
        if (instances_.empty()) return;
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // A fresh store each pass, so the driver need not wait for the last pass's draws.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(), GL_STREAM_DRAW);
    }

    // The mesh's vertices plus the batch's slice of the instance buffer; one call for all.
    void drawInstanced(const Batch& b) {
        glBindVertexArray(b.mesh->vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        constexpr GLsizei stride = sizeof(Instance);
        size_t base = b.first * sizeof(Instance);
        auto at = [&](size_t offset) { return reinterpret_cast<void*>(base + offset); };
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(kInstanceAttrib + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  at(offsetof(Instance, model) + c * 4 * sizeof(float)));
        glVertexAttribPointer(kInstanceAttrib + 4, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
        for (GLuint c = 0; c < 3; ++c)
            glVertexAttribPointer(kInstanceAttrib + 5 + c, 3, GL_FLOAT, GL_FALSE, stride,
                                  at(offsetof(Instance, normalMat) + c * 3 * sizeof(float)));
        glVertexAttribPointer(kInstanceAttrib + 8, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, detail)));
        glVertexAttribPointer(kInstanceAttrib + 9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, occlusion)));
        glDrawElementsInstanced(GL_TRIANGLES, b.mesh->indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(b.count));
        ++drawCalls_;
        triangles_ += b.mesh->indexCount / 3 * static_cast<int>(b.count);
    }

    // Camera, lights, fog and shadow uniforms: the same for every draw of a view, so each
    // program gets them once per view.
    void prepareView(SurfaceProgram& p, bool lit, int mode, const ViewData& view, const Mat4& viewProj, const Environment& env,
                     const SunData& sun, const std::vector<PointLightData>& points) {
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3f(p.camPos, view.position.x, view.position.y, view.position.z);
        if (env.fog) {
            float modeNum = env.fogMode == FogMode::Linear ? 1.f : env.fogMode == FogMode::Exponential ? 2.f : 3.f;
            glUniform4f(p.fogParams, modeNum, env.fogStart, env.fogEnd, env.fogDensity);
            glUniform3f(p.fogColor, env.fogColor.r, env.fogColor.g, env.fogColor.b);
        } else {
            glUniform4f(p.fogParams, 0, 0, 0, 0);
        }
        if (!lit) return;
        glUniform3f(p.ambient, env.ambientLight.r, env.ambientLight.g, env.ambientLight.b);
        Vec3 dir = sun.present ? sun.direction : Vec3(0, -1, 0);
        float k = sun.present ? sun.intensity : 0.f;
        glUniform3f(p.sunDir, dir.x, dir.y, dir.z);
        glUniform3f(p.sunColor, sun.color.r * k, sun.color.g * k, sun.color.b * k);
        int count = static_cast<int>(std::min<size_t>(points.size(), 8));
        glUniform1i(p.pointCount, count);
        if (count > 0) {
            std::array<float, 32> posRange{};
            std::array<float, 24> colors{};
            for (int i = 0; i < count; ++i) {
                const auto& pl = points[static_cast<size_t>(i)];
                posRange[static_cast<size_t>(i * 4)] = pl.position.x;
                posRange[static_cast<size_t>(i * 4 + 1)] = pl.position.y;
                posRange[static_cast<size_t>(i * 4 + 2)] = pl.position.z;
                posRange[static_cast<size_t>(i * 4 + 3)] = std::max(pl.range, 0.001f);
                colors[static_cast<size_t>(i * 3)] = pl.color.r * pl.intensity;
                colors[static_cast<size_t>(i * 3 + 1)] = pl.color.g * pl.intensity;
                colors[static_cast<size_t>(i * 3 + 2)] = pl.color.b * pl.intensity;
            }
            glUniform4fv(p.pointPosRange, count, posRange.data());
            glUniform3fv(p.pointColor, count, colors.data());
        }
        if (mode > 0) {
            glUniformMatrix4fv(p.lightVP, 1, GL_FALSE, glm::value_ptr(sun.lightViewProj));
            glUniform1f(p.shadowStrength, sun.shadowStrength);
            glUniform1f(p.shadowTexel, 1.f / static_cast<float>(std::max(shadowSize_, 1)));
        }
    }

    void drawSurfaceBatch(const Batch& b, const ViewData& view, const Mat4& viewProj, const Environment& env, const SunData& sun,
                          const std::vector<PointLightData>& points) {
        const Material& mat = *b.item->material;
        bool detail = b.program >= 6;
        bool lit = b.program % 6 >= 3;
        int mode = b.program % 3;
        SurfaceProgram* program = surfaceProgram(lit, mode, detail);
        if (!program) return;
        SurfaceProgram& p = *program;
        glUseProgram(p.id);
        if (!p.viewReady) {
            prepareView(p, lit, mode, view, viewProj, env, sun, points);
            p.viewReady = true;
        }
        Vec2 st = mat.textureScale("_MainTex"), off = mat.textureOffset("_MainTex");
        glUniform4f(p.mainST, st.x, st.y, off.x, off.y);
        glUniform1f(p.additive, mat.blend == BlendMode::Additive ? 1.f : 0.f);
        auto tex = mat.mainTexture();
        bindTexture(0, tex ? *tex : *white_);
        if (detail) {
            // Plain white main textures are left out: the detail maps are then the one look-up.
            glUniform1f(p.mainTexOn, tex ? 1.f : 0.f);
            bindDetailMaps();
            glActiveTexture(GL_TEXTURE0);
        }
        drawInstanced(b);
    }

    void uploadSprites(const std::vector<Canvas2D::Vertex>& vertices) {
        glBindVertexArray(spriteVao_);
        glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Canvas2D::Vertex)), vertices.data(), GL_STREAM_DRAW);
    }

    GpuMesh* meshFor(const Mesh& mesh) {
        GpuMesh& g = meshes_[mesh.id()];
        g.lastUsed = frame_;
        if (g.vao && g.version == mesh.version()) return g.indexCount ? &g : nullptr;
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(6 * sizeof(float)));
            // Per-instance data; the pointers go to the instance buffer at each draw.
            for (GLuint a = kInstanceAttrib; a < kInstanceAttrib + kInstanceAttribCount; ++a) {
                glEnableVertexAttribArray(a);
                glVertexAttribDivisor(a, 1);
            }
        } else {
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        }
        // Interleaved position, normal, coordinates; missing normals or coordinates read as zero.
        const auto& v = mesh.vertices();
        const auto& n = mesh.normals();
        const auto& t = mesh.uv();
        bool hasN = n.size() == v.size(), hasT = t.size() == v.size();
        vertexScratch_.assign(v.size() * 8, 0.f);
        for (size_t i = 0; i < v.size(); ++i) {
            float* d = vertexScratch_.data() + i * 8;
            d[0] = v[i].x;
            d[1] = v[i].y;
            d[2] = v[i].z;
            if (hasN) {
                d[3] = n[i].x;
                d[4] = n[i].y;
                d[5] = n[i].z;
            }
            if (hasT) {
                d[6] = t[i].x;
                d[7] = t[i].y;
            }
        }
        auto bytes = static_cast<GLsizeiptr>(vertexScratch_.size() * sizeof(float));
        // Moving vertices of a mesh drawn before (water, lava, waves): its vertex buffer gets
        // fresh storage of the same size, so a driver never waits for draws still reading the
        // old vertices (a GPU keeps frames in flight), and its triangles stay as they are.
        if (g.version && g.triangleVersion == mesh.triangleVersion() && g.vertexCount == v.size()) {
            glBufferData(GL_ARRAY_BUFFER, bytes, vertexScratch_.data(), GL_DYNAMIC_DRAW);
            ++meshRewrites_;
            glBindVertexArray(0);
            g.version = mesh.version();
            return g.indexCount ? &g : nullptr;
        }
        GLenum usage = g.version ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
        glBufferData(GL_ARRAY_BUFFER, bytes, vertexScratch_.data(), usage);
        ++meshUploads_;
        // Indices can be left behind by a later shrink of the vertices; drop those triangles.
        std::vector<uint32_t> idx;
        idx.reserve(mesh.triangles().size());
        const auto& tri = mesh.triangles();
        for (size_t i = 0; i + 2 < tri.size(); i += 3)
            if (tri[i] < v.size() && tri[i + 1] < v.size() && tri[i + 2] < v.size())
                idx.insert(idx.end(), {tri[i], tri[i + 1], tri[i + 2]});
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(), usage);
        glBindVertexArray(0);
        g.indexCount = static_cast<GLsizei>(idx.size());
        g.closed = isClosedSurface(v, idx);
        g.version = mesh.version();
        g.triangleVersion = mesh.triangleVersion();
        g.vertexCount = v.size();
        return g.indexCount ? &g : nullptr;
    }

    // Pictures of the interface are drawn at their size (`scene` false): they get no
    // mipmaps, which would cost start-up time and memory for nothing.
    void bindTexture(int unit, const Texture& texture, bool scene = true) {
        GpuTexture& g = textures_[texture.id()];
        g.lastUsed = frame_;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindSampler(static_cast<GLuint>(unit), 0);
        bool fresh = !g.id;
        if (fresh) glGenTextures(1, &g.id);
        glBindTexture(GL_TEXTURE_2D, g.id);
        bool mips = scene && texture.smooth && setup_.preset.mipmaps && texture.width() * texture.height() > 1;
        if (fresh || g.version != texture.version()) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            if (texture.format() == TextureFormat::Alpha8 && !swizzle_) {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             coverageAsWhiteRgba(texture.pixels()).data());
            } else if (texture.format() == TextureFormat::Alpha8) {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width(), texture.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                             texture.pixels().data());
                // Coverage is alpha over white, so tinting works as with colour pictures.
                GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
            } else {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             texture.pixels().data());
            }
            g.version = texture.version();
            g.filterKey = -1;
            g.hasMips = false;
        }
        GLenum wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        int key =
            (mips ? 1 : 0) | (texture.smooth ? 2 : 0) | (wrap == GL_REPEAT ? 4 : 0) | (static_cast<int>(setup_.preset.anisotropy) << 3);
        if (g.filterKey != key) {
            // Each picture's chain is built once, the first time it is drawn with mipmaps.
            if (mips && !g.hasMips) {
                glGenerateMipmap(GL_TEXTURE_2D);
                g.hasMips = true;
            }
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                            !texture.smooth ? GL_NEAREST
                            : mips          ? GL_LINEAR_MIPMAP_LINEAR
                                            : GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture.smooth ? GL_LINEAR : GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
            if (maxAnisotropy_ > 1 && mips)
                glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::clamp(setup_.preset.anisotropy, 1.f, maxAnisotropy_));
            g.filterKey = key;
        }
    }

    // The material kinds' maps on unit 2 as a layered texture, always sampled through its
    // mipmaps (the chain is built once, at upload): a 2 m repeat seen from afar would
    // shimmer without them. Presets without trilinear filtering take the nearest level.
    void bindDetailMaps() {
        if (!setup_.detailMaps && !flatDetail_)
            flatDetail_ = std::make_shared<Texture>(1, 1, TextureFormat::Rg8, std::vector<uint8_t>{128, 128});
        const Texture& texture = setup_.detailMaps ? *setup_.detailMaps : *flatDetail_;
        GpuTexture& g = textures_[texture.id()];
        g.lastUsed = frame_;
        glActiveTexture(GL_TEXTURE2);
        glBindSampler(2, 0);
        bool fresh = !g.id;
        if (fresh) glGenTextures(1, &g.id);
        glBindTexture(GL_TEXTURE_2D_ARRAY, g.id);
        if (fresh || g.version != texture.version()) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RG8, texture.width(), texture.height(), texture.layers(), 0, GL_RG, GL_UNSIGNED_BYTE,
                         texture.pixels().data());
            glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
            g.version = texture.version();
            g.hasMips = true;
            g.filterKey = -1;
        }
        int key = (setup_.preset.mipmaps ? 1 : 0) | (static_cast<int>(setup_.preset.anisotropy) << 3);
        if (g.filterKey != key) {
            glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                            setup_.preset.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
            if (maxAnisotropy_ > 1)
                glTexParameterf(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                                std::clamp(setup_.preset.anisotropy, 1.f, maxAnisotropy_));
            g.filterKey = key;
        }
    }

    // Deletes the GL objects but doesn't reset the fields, so the entry must be erased or go away
    // with the backend.
    void freeMesh(GpuMesh& m) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }

    // Meshes and textures not drawn for a while are likely gone; their GPU copies go too.
    void forgetUnused() {
        // Looks once every 60 frames rather than walking both maps each time.
        if (frame_ % 60 != 0) return;
        for (auto it = meshes_.begin(); it != meshes_.end();) {
            // Last used in frame 100, a mesh stays at frame 360 (260 frames) and goes at 420 (320
            // frames). If it is drawn again later, meshFor simply uploads it anew.
            if (frame_ - it->second.lastUsed > kForgetAfterFrames) {
                freeMesh(it->second);
                // erase hands back the next entry; stepping an erased iterator would be undefined.
                it = meshes_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (frame_ - it->second.lastUsed > kForgetAfterFrames) {
                glDeleteTextures(1, &it->second.id);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::unique_ptr<EglContext> context_;
    bool ownScreen_;
    std::string description_;
    float maxAnisotropy_ = 1;
    GLint maxSamples_ = 0;
    std::unordered_map<int, SurfaceProgram> surface_;
    PostProgram post_;
    TextureTarget postCopy_, postSmall_;
    GLuint depthProgram_ = 0, skyProgram_ = 0, spriteProgram_ = 0;
    GLuint emptyVao_ = 0, spriteVao_ = 0, spriteVbo_ = 0, instanceVbo_ = 0;
    GLint depthLightVP_ = -1;
    // Scratch for building a pass's instanced draws, kept to save allocations.
    std::vector<const DrawItem*> order_;
    std::vector<Batch> batches_;
    std::vector<Instance> instances_;
    std::vector<float> vertexScratch_;
    // This frame's meshes sent whole, and vertex buffers rewritten in place.
    int meshUploads_ = 0, meshRewrites_ = 0;
    GLuint shadowSamplers_[2] = {0, 0};
    GLuint shadowTex_ = 0, shadowFbo_ = 0;
    GLuint stillTex_ = 0, stillFbo_ = 0;  // the still casters' kept map
    GLuint sampledShadow_ = 0;            // the one this frame's views read
    bool stillValid_ = false;
    TexelRect staleRect_;  // where the read map differs from the kept one
    int shadowSize_ = 0;
    std::shared_ptr<Texture> white_;
    std::shared_ptr<Texture> flatDetail_;  // when no maps came: leaves colours as they are
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    Target scene_, resolve_, screen_;
    FrameSetup setup_;
    int screenW_ = 1, screenH_ = 1, sceneW_ = 1, sceneH_ = 1;
    uint64_t frame_ = 0;
    bool direct_ = false;       // this frame's scene is drawn into the screen itself
    bool windowDepth_ = false;  // the window's framebuffer has a depth buffer
    bool swizzle_ = true;       // texture swizzle (not in WebGL 2)
    int drawCalls_ = 0, triangles_ = 0;
};

}  // namespace

// Builds a backend that owns its context and draws to its own screen target. Returns null with the
// reason in error; the context then goes with the half-built backend.
std::unique_ptr<RenderBackend> makeOffscreenGlesBackend(std::string& error) {
    auto context = EglContext::create(error);
    if (!context) return nullptr;
    auto backend = std::make_unique<GlesBackend>(std::move(context), true);
    if (!backend->init(error)) return nullptr;
    return backend;
}

// Needs a GL context that is already current on this thread, which the caller keeps alive for as
// long as the backend lives. Drawing ends up in framebuffer 0, and swapping the window is left to
// the caller.
std::unique_ptr<RenderBackend> makeCurrentContextGlesBackend(std::string& error) {
    auto backend = std::make_unique<GlesBackend>(nullptr, false);
    if (!backend->init(error)) return nullptr;
    return backend;
}
