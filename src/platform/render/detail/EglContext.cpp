/*
 * Opens a windowless OpenGL ES 3 context step by step: display, API, configuration, context, a
 * pbuffer where one is needed, then makes it current. The first step that fails writes its reason
 * to `error` and ends in null. Whether the display is surfaceless is settled first and decides how
 * the later steps go. In a browser build the same methods exist, but create refuses.
 */
#include "platform/render/detail/EglContext.h"

#ifdef __EMSCRIPTEN__
// A browser has no context without a canvas: pictures come from the page's canvas.
std::unique_ptr<EglContext> EglContext::create(std::string& error) {
    error = "no offscreen OpenGL ES context in a browser";
    return nullptr;
}
// The casts only count as uses of the fields, which this build never reads.
EglContext::~EglContext() { (void)display_, (void)context_, (void)surface_; }
bool EglContext::makeCurrent() { return false; }
#else

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <cstring>

namespace {

EGLDisplay openDisplay(bool& surfaceless) {
    // Without a display this asks for the client extensions; the answer is null where EGL cannot
    // list them, so `ext` is tested before the search.
    const char* ext = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (ext && getPlatformDisplay && std::strstr(ext, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) {
            surfaceless = true;
            return d;
        }
    }
    surfaceless = false;
    EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
    return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<EglContext> EglContext::create(std::string& error) {
    bool surfaceless = false;
    EGLDisplay display = openDisplay(surfaceless);
    if (display == EGL_NO_DISPLAY) {
        error = fmt::format("no EGL display (error 0x{:x})", eglGetError());
        return nullptr;
    }
    // The choice of API holds for the calling thread, and eglCreateContext follows it, so it has
    // to come first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "EGL has no OpenGL ES";
        return nullptr;
    }
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_ES3_BIT,
                                    EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, configAttribs, &config, 1, &count);
    // No match is tolerable only when surfaceless: no pbuffer has to be made, and the context is
    // then created without a configuration.
    if (count == 0 && !surfaceless) {
        error = "no EGL configuration for OpenGL ES 3";
        return nullptr;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, count ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        error = fmt::format("no OpenGL ES 3 context (EGL error 0x{:x})", eglGetError());
        return nullptr;
    }
    EGLSurface surface = EGL_NO_SURFACE;
    if (!surfaceless) {
        // The picture lives in framebuffer objects; the pbuffer only makes the context current.
        const EGLint pbufferAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbufferAttribs);
    }
    // From here the object owns the context and surface, so a failed makeCurrent releases both
    // through the destructor.
    std::unique_ptr<EglContext> ctx(new EglContext());
    ctx->display_ = display;
    ctx->context_ = context;
    ctx->surface_ = surface;
    if (!ctx->makeCurrent()) {
        error = fmt::format("the OpenGL ES 3 context could not be made current (EGL error 0x{:x})", eglGetError());
        return nullptr;
    }
    return ctx;
}

bool EglContext::makeCurrent() { return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE; }

EglContext::~EglContext() {
    if (!display_) return;
    // Unbound first, since EGL puts off destroying a context or surface that is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, context_);
    eglReleaseThread();
}
#endif
