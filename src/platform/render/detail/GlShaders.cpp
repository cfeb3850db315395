/*
 * Builds the GLSL text of the renderer's programs and turns a vertex and fragment pair into a
 * linked GL program. The surface pair is one text with preprocessor switches set from a
 * SurfaceVariant; both halves must get the same variant, or their inputs and outputs no longer
 * match. The other pairs are fixed text. buildProgram runs each half through compile, links them
 * and reports failure as 0 plus a message. Attribute locations, uniform names and the limit of
 * eight point lights are shared with the code that fills them, so they must change together.
 */
#include "platform/render/detail/GlShaders.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <vector>

// Instanced: each instance brings its model matrix, colour and normal matrix (attributes 3
// to 10, one step per instance), so objects that share a mesh and material are one draw;
// with material kinds also its kind's layer and its corners' occlusion (11 and 12).
std::string surfaceVertexSource(const SurfaceVariant& v) {
    // #version has to be the very first line, so the switches follow it. The detail part expects a
    // box mesh reaching from -0.5 to 0.5 with normals along its axes. For a box scaled 4 x 1 x 2,
    // the top face gets vHalf = (2, 100.5, 1): the added 100 marks the face's own axis for the
    // fragment shader and keeps it from ever being the nearest edge. A point light of range 10 at
    // distance 5 has fall 0.5 and so gives a quarter of its colour; the range must be above zero,
    // as it divides.
    return fmt::format("#version 300 es\n#define DETAIL {}\n#define VERTEX_POINTS {}\n", v.detail ? 1 : 0,
                       v.lit && v.vertexPoints ? 1 : 0) +
           R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in mat3 aNormalMat;
uniform mat4 uViewProj;
uniform vec4 uMainST;
uniform mat4 uLightVP;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vShadow;
flat out vec4 vColor;
#if VERTEX_POINTS
uniform int uPointCount;
uniform vec4 uPointPosRange[8];
uniform vec3 uPointColor[8];
out vec3 vPointLight;
#endif
#if DETAIL
layout(location = 11) in vec4 aDetail;
layout(location = 12) in vec4 aOcclusion;
out vec3 vEdge;
flat out vec3 vHalf;
out vec3 vBox;
flat out float vLayer;
flat out vec4 vOcclusion;
#endif
void main() {
    vec4 w = aModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = aNormalMat * aNormal;
    vColor = aColor;
#if VERTEX_POINTS
    // The point lights at this vertex, blended across the triangle: the same falloff as
    // per pixel, a few sums a vertex instead of a loop for every pixel.
    vec3 n = normalize(vNormal);
    vPointLight = vec3(0.0);
    for (int i = 0; i < 8; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPosRange[i].xyz - w.xyz;
        float dist = length(d);
        float fall = clamp(1.0 - dist / uPointPosRange[i].w, 0.0, 1.0);
        vPointLight += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * fall * fall;
    }
#endif
#if DETAIL
    // Metres from the box's middle along each of its axes, by the instance's own scale, so
    // a scaled box keeps a thin edge band; a face's own axis is pushed out of the way.
    vec3 scale = vec3(length(aModel[0].xyz), length(aModel[1].xyz), length(aModel[2].xyz));
    vEdge = aPos * scale;
    vHalf = 0.5 * scale + abs(aNormal) * 100.0;
    // Across the box in x and z (0..1), and metres above its bottom.
    vBox = vec3(aPos.x + 0.5, (aPos.y + 0.5) * scale.y, aPos.z + 0.5);
    vLayer = aDetail.x;
    vOcclusion = aOcclusion;
#endif
    // Texture rows run top-down in memory, so v is flipped here once for every texture.
    vec2 uv = aUV * uMainST.xy + uMainST.zw;
    vUV = vec2(uv.x, 1.0 - uv.y);
    vShadow = uLightVP * w;
    gl_Position = uViewProj * w;
}
)";
}

// The colour is built in order: texture times instance colour, detail factor, light, then fog, so
// fog also covers lit and shadowed parts, and alpha passes through untouched by light and fog. The
// shadow map is read only where the surface faces the sun, as the result is multiplied by ndl
// anyway. Linear fog from 20 to 100 leaves half the surface's colour at distance 60.
std::string surfaceFragmentSource(const SurfaceVariant& v) {
    // Any softTaps but 1 or 4 becomes 9, so the shader only meets the three cases it has code for.
    // VERTEX_POINTS must use the same condition as in surfaceVertexSource, or vPointLight is read
    // without being written.
    std::string head = fmt::format(
        "#version 300 es\n#define LIT {}\n#define SHADOW_MODE {}\n#define SOFT_TAPS {}\n#define DETAIL {}\n#define VERTEX_POINTS {}\n",
        v.lit ? 1 : 0, v.shadowMode,
        v.softTaps == 1   ? 1
        : v.softTaps == 4 ? 4
                          : 9,
        v.detail ? 1 : 0, v.lit && v.vertexPoints ? 1 : 0);
    // A vHalf component above 99 tells surfaceDetail which way the face points and so which two
    // axes carry the map. A map value of one half is neutral, since it is doubled. The occlusion
    // corners run x, y at low z and z, w at high z; a full corner halves the colour at the bottom
    // and fades out 0.6 m up. In sunShadow, points outside the map count as lit, and the depth
    // bias grows from 0.0015 facing the sun to 0.0055 at a grazing angle.
    return head + R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vShadow;
flat in vec4 vColor;
#if VERTEX_POINTS
in vec3 vPointLight;
#endif
uniform sampler2D uMainTex;
uniform vec3 uAmbient;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
#if !VERTEX_POINTS
uniform int uPointCount;
uniform vec4 uPointPosRange[8];
uniform vec3 uPointColor[8];
#endif
uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform vec4 uFogParams;  // mode (0 off, 1 linear, 2 exp, 3 exp2), start, end, density
uniform float uAdditive;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;
out vec4 fragColor;
#if DETAIL
precision mediump sampler2DArray;
in vec3 vEdge;
flat in vec3 vHalf;
in vec3 vBox;
flat in float vLayer;
flat in vec4 vOcclusion;
uniform sampler2DArray uDetail;
uniform float uMainTexOn;

// The material kind's grain, the box's edge band and its low corners' occlusion, as one
// factor on the colour. One look-up: the layer holds the top map in red, the side map in
// green, each repeating every 2 m. The maps lie in the box's own metres, so a moving
// platform carries its grain and a turned block keeps its planks along it; the top map
// goes where the surface faces up in the world.
float surfaceDetail(vec3 n) {
    bool up = n.y > 0.7;
    vec2 uv = vHalf.y > 99.0 ? vEdge.xz : vec2(vHalf.x > 99.0 ? vEdge.z : vEdge.x, -vEdge.y);
    vec2 maps = texture(uDetail, vec3(uv * 0.5, vLayer)).rg;
    float k = (up ? maps.r : maps.g) * 2.0;
    // Nearest edge of this face; the band keeps at least a pixel or so when far off.
    vec3 toFaces = vHalf - abs(vEdge);
    float e = min(min(toFaces.x, toFaces.y), toFaces.z);
    float px = fwidth(e);
    float band = 1.0 - smoothstep(0.0, 0.06 + px, e);
    if (up) {
        // A lighter lip round the top with a dark seam at its very edge: two blocks side
        // by side meet in a line, and a gap shows before it is jumped.
        float seam = 1.0 - smoothstep(0.0, 0.012 + px * 1.5, e);
        k *= (1.0 + 0.14 * band) * (1.0 - 0.5 * seam);
    } else {
        k *= 1.0 - 0.3 * band;
        vec4 o = vOcclusion;
        float corner = mix(mix(o.x, o.y, vBox.x), mix(o.z, o.w, vBox.x), vBox.z);
        k *= 1.0 - 0.5 * corner * (1.0 - smoothstep(0.0, 0.6, vBox.y));
    }
    return k;
}
#endif

#if SHADOW_MODE > 0
float sunShadow(vec3 n) {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, -uSunDir), 0.0, 1.0);
    p.z -= 0.0015 + 0.004 * slope;
#if SHADOW_MODE == 1 || SOFT_TAPS == 1
    // One look-up: the hard shadow's nearest texel, or the soft one's bilinear 2 x 2 blend.
    float lit = texture(uShadowMap, p);
#elif SOFT_TAPS == 4
    // Four filtered look-ups a texel apart: each blends 2 x 2 texels, 4 x 4 in all.
    float lit = 0.0;
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            lit += texture(uShadowMap, vec3(p.xy + (vec2(float(x), float(y)) - 0.5) * uShadowTexel * 1.5, p.z));
    lit *= 0.25;
#else
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel * 1.5, p.z));
    lit /= 9.0;
#endif
    return mix(1.0, lit, uShadowStrength);
}
#endif

void main() {
#if DETAIL
    vec3 n = normalize(vNormal);
    vec4 base = vColor;
    if (uMainTexOn > 0.5) base *= texture(uMainTex, vUV);
    vec3 col = base.rgb * surfaceDetail(n);
#else
    vec4 base = texture(uMainTex, vUV) * vColor;
    vec3 col = base.rgb;
#endif
#if LIT
#if !DETAIL
    vec3 n = normalize(vNormal);
#endif
    float ndl = max(dot(n, -uSunDir), 0.0);
    float shade = 1.0;
#if SHADOW_MODE > 0
    if (ndl > 0.0) shade = sunShadow(n);
#endif
    vec3 light = uAmbient + uSunColor * ndl * shade;
#if VERTEX_POINTS
    light += vPointLight;
#else
    for (int i = 0; i < 8; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPosRange[i].xyz - vWorld;
        float dist = length(d);
        float fall = clamp(1.0 - dist / uPointPosRange[i].w, 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * fall * fall;
    }
#endif
    col *= light;
#endif
    if (uFogParams.x > 0.5) {
        float dist = length(vWorld - uCamPos);
        float f;
        if (uFogParams.x < 1.5) f = (uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 1e-4);
        else if (uFogParams.x < 2.5) f = exp(-uFogParams.w * dist);
        else f = exp(-(uFogParams.w * dist) * (uFogParams.w * dist));
        // Additive surfaces fade to nothing in fog rather than to the fog's colour.
        col = mix(uFogColor * (1.0 - uAdditive), col, clamp(f, 0.0, 1.0));
    }
    fragColor = vec4(col, base.a);
}
)";
}

// Position and model matrix sit at the same locations as in the surface program (0 and 3), so the
// same vertex arrays and instance buffer serve both passes.
std::string depthVertexSource() {
    return R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightVP;
void main() { gl_Position = uLightVP * (aModel * vec4(aPos, 1.0)); }
)";
}

// Empty on purpose: depth is written without the shader's help, and there is no colour output.
std::string depthFragmentSource() {
    return R"(#version 300 es
precision mediump float;
void main() {}
)";
}

// The sky: a full-screen triangle at the far plane. The view ray is worked out at the
// three corners (it is linear across the screen) instead of at every pixel.
std::string skyVertexSource() {
    // Vertex numbers 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), which cover the
    // screen without any vertex buffer. The ray is the far point minus the near point, each after
    // its divide by w; it is left unnormalised because only then does it interpolate linearly.
    // Depth comes out as exactly 1, so the depth test must be less-or-equal to pass on cleared
    // pixels.
    return R"(#version 300 es
uniform mat4 uInvViewProj;
out vec3 vDir;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
    vDir = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";
}

// The hour's gradient, clouds (two octaves of value noise on a plane overhead, drifting
// with time, tinted by the hour), stars at night, and the sun or moon with its glow.
// Below the horizon the sky turns to the fog's colour, which the distant scenery melts
// into, so the horizon never ends in a band.
std::string skyFragmentSource() {
    // The two noise octaves weigh 0.65 and 0.35, so n stays within 0 to 1 and uClouds works as a
    // threshold: 0.4 with edge softness 0.2 starts clouds at n = 0.6 and makes them full at 0.8.
    // The softness must be above zero, or smoothstep has equal edges. Adding 0.12 to `up` keeps
    // the cloud plane finite at the horizon, where the clouds fade out too. Stars sit in cells of
    // the view direction, about one cell in 25, and are dimmed by cloud cover. The disc is mixed
    // in last, so clouds do not hide it.
    return R"(#version 300 es
precision highp float;
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uCloudColor;
uniform float uClouds;
uniform vec3 uCloudShape;  // size, stretch along x, edge softness: by hour
uniform float uStars;
uniform float uTime;
out vec4 fragColor;
float hash12(vec2 p) {
    vec3 p3 = fract(vec3(p.xyx) * 0.1031);
    p3 += dot(p3, p3.yzx + 33.33);
    return fract((p3.x + p3.y) * p3.z);
}
float hash13(vec3 p3) {
    p3 = fract(p3 * 0.1031);
    p3 += dot(p3, p3.zyx + 31.32);
    return fract((p3.x + p3.y) * p3.z);
}
float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash12(i), hash12(i + vec2(1.0, 0.0)), u.x), mix(hash12(i + vec2(0.0, 1.0)), hash12(i + vec2(1.0, 1.0)), u.x), u.y);
}
void main() {
    vec3 dir = normalize(vDir);
    float up = dir.y;
    vec3 col = up >= 0.0 ? mix(uHorizon, uTop, pow(up, 0.55)) : mix(uHorizon, uGround, smoothstep(0.0, 0.15, -up));
    float toSun = max(dot(dir, -uSunDir), 0.0);
    float high = clamp(up, 0.0, 1.0);
    // A wide glow that lies along the horizon on the sun's side, and a tighter one round it.
    col += uSunColor * (pow(toSun, 5.0) * 0.25 * (1.0 - smoothstep(0.0, 0.45, high)) + pow(toSun, 40.0) * 0.3);
    if (up > 0.0) {
        float open = 1.0;
        if (uClouds > 0.0) {
            vec2 uv = dir.xz / (up + 0.12) * 1.4 * uCloudShape.x * vec2(1.0 / uCloudShape.y, 1.0) + vec2(uTime * 0.012, uTime * 0.004);
            float n = noise(uv) * 0.65 + noise(uv * 2.7 + vec2(5.2, 1.3)) * 0.35;
            float c = smoothstep(1.0 - uClouds, 1.0 - uClouds + uCloudShape.z, n) * smoothstep(0.0, 0.12, up);
            // Thicker parts brighter, thin edges take the sky's colour; lit rims towards the sun.
            vec3 cloud = mix(mix(uHorizon, uTop, 0.25), uCloudColor, 0.55 + 0.45 * smoothstep(0.3, 0.9, n));
            cloud += uSunColor * pow(toSun, 8.0) * 0.35;
            col = mix(col, cloud, c * 0.92);
            open = 1.0 - c;
        }
        if (uStars > 0.0) {
            vec3 p = dir * 150.0;
            vec3 cell = floor(p);
            float h = hash13(cell);
            if (h > 0.96) {
                vec3 at = cell + 0.5 + (vec3(hash13(cell + 1.7), hash13(cell + 3.1), hash13(cell + 5.3)) - 0.5) * 0.5;
                float star = smoothstep(0.32, 0.05, length(p - at)) * (0.45 + 0.55 * (h - 0.96) / 0.04);
                col += vec3(0.95, 0.97, 1.0) * star * uStars * open * smoothstep(0.02, 0.2, up);
            }
        }
    }
    // The disc: the sun, or at night the pale moon; cut by the horizon.
    float disc = smoothstep(0.99955, 0.99972, toSun) * smoothstep(-0.004, 0.004, up);
    vec3 discColor = mix(min(uSunColor * 1.4 + 0.35, vec3(1.0)), vec3(0.93, 0.95, 1.0), clamp(uStars, 0.0, 1.0));
    col = mix(col, discColor, disc);
    fragColor = vec4(col, 1.0);
}
)";
}

// The same three-vertex triangle as the sky's, with vUv running from 0 to 2 so that the visible
// part spans 0 to 1. Depth is 0 here, so it counts on the depth test being off.
std::string postVertexSource() {
    return R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

// Bloom takes only what exceeds 0.6 in the small copy: 0.8 gives 0.5 and 1.0 gives 1.0. The factor
// 0.125 turns the eight taps into their mean before uBloom scales it. Exposure acts on the
// full-size view alone, so it does not move the bloom threshold. Haze goes by the luma taken
// before saturation: black gets the full uHaze, white none.
std::string postFragmentSource() {
    return R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uView;
uniform sampler2D uSmall;
// Where the view lies in each copy: x, y, width, height in texture coordinates.
uniform vec4 uViewRect;
uniform vec4 uSmallRect;
uniform vec2 uSmallTexel;
uniform float uExposure;
uniform float uSaturation;
uniform float uBloom;
uniform float uHaze;
uniform vec3 uHazeColor;
out vec4 fragColor;
vec3 bright(vec2 uv) {
    vec3 c = texture(uSmall, uv).rgb;
    return max(c - 0.6, 0.0) * 2.5;
}
void main() {
    vec3 c = texture(uView, uViewRect.xy + vUv * uViewRect.zw).rgb * uExposure;
    // Eight bilinear taps of the quarter-size copy: a soft blur of the bright parts, some
    // twenty screen pixels wide.
    vec2 s = uSmallRect.xy + vUv * uSmallRect.zw;
    vec2 d = uSmallTexel * 1.5;
    vec2 a = uSmallTexel * 2.5;
    vec3 glow = bright(s + vec2(d.x, d.y)) + bright(s + vec2(-d.x, d.y)) + bright(s + vec2(d.x, -d.y)) +
                bright(s + vec2(-d.x, -d.y)) + bright(s + vec2(a.x, 0.0)) + bright(s - vec2(a.x, 0.0)) +
                bright(s + vec2(0.0, a.y)) + bright(s - vec2(0.0, a.y));
    c += glow * (0.125 * uBloom);
    float luma = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(luma), c, uSaturation);
    // Haze lifts the darker parts towards the sky's colour of the hour.
    c = mix(c, uHazeColor, uHaze * (1.0 - clamp(luma, 0.0, 1.0)));
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";
}

// Shared by screen canvas, particles and world text; only uMatrix differs (pixels to clip space,
// view-projection, or that times a text's model matrix).
std::string spriteVertexSource() {
    return R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";
}

// Alpha is not multiplied into the colour here, so the blend function has to do it with
// GL_SRC_ALPHA. A white texture leaves the plain vertex colour.
std::string spriteFragmentSource() {
    return R"(#version 300 es
precision mediump float;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUV) * vColor; }
)";
}

namespace {
// Needs a current context. Returns the shader, which the caller must delete, or 0 with nothing
// left behind.
unsigned int compile(GLenum type, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(type);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one byte, set to zero, so the log reads as an empty string when the driver
        // gives none.
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = fmt::format("{} shader: {}", type == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

// `error` is written only on failure, so a caller building several programs with one string sees
// the last failure. The caller owns the returned program.
unsigned int buildProgram(const std::string& vertex, const std::string& fragment, std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked here and go when the program is deleted, so both the linked
    // and the failed case are covered.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetProgramInfoLog(p, len, nullptr, log.data());
        error = fmt::format("link: {}", log.data());
        glDeleteProgram(p);
        return 0;
    }
    return p;
}
