// Installs the renderer into an engine and registers its component types.
//
//   installRender(engine, RenderTarget::offscreen(1280, 720))  tests, headless pictures:
//       the renderer makes its own EGL context (Mesa llvmpipe, no window needed).
//   installRender(engine, RenderTarget::currentContext(w, h))  the desktop window: the app
//       made an OpenGL ES 3 context with SDL and made it current; the renderer draws into
//       its default framebuffer and the app swaps after the frame. Call
//       RenderService::setScreenSize when the window's size changes.
//   installRender(engine, RenderTarget::none())  pure logic: culling and visibility run,
//       nothing is drawn.
// An offscreen or current-context target that cannot be had falls back to none with a
// warning in the log.
#pragma once

class ComponentRegistry;
class Engine;
class RenderService;

struct RenderTarget {
    enum class Kind { None, Offscreen, CurrentContext };
    Kind kind = Kind::None;
    int width = 1280;
    int height = 720;

    static RenderTarget none() { return {Kind::None, 1280, 720}; }
    static RenderTarget offscreen(int w, int h) { return {Kind::Offscreen, w, h}; }
    static RenderTarget currentContext(int w, int h) { return {Kind::CurrentContext, w, h}; }
};

// Camera, Light, MeshFilter, MeshRenderer, RenderSettings (and the sky types).
void registerRenderComponents(ComponentRegistry& registry);
// Adds the RenderService and its frame phase, and the asset loaders for meshes
// ("builtin/Cube"...), materials ("materials/X.material.json", "builtin/Lit") and
// textures (PNG). Calling it twice keeps the first.
RenderService& installRender(Engine& engine, RenderTarget target);
// Points the installed renderer at another target, a run started headless drawing
// into an offscreen picture for a moment, say (and back to none). False, with a
// warning, when the target cannot be had: the renderer then draws nothing.
bool switchRenderTarget(Engine& engine, RenderTarget target);
