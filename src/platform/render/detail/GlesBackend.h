// The OpenGL ES 3 drawing backend: GPU copies of meshes and textures, the programs, the
// sun's shadow map, the scene target (scaled, multisampled) and the screen target.
#pragma once

#include "platform/render/detail/RenderBackend.h"

#include <memory>
#include <string>

class EglContext;

// Offscreen: a context of its own and a screen-sized framebuffer object as the screen.
// Null, with the reason in `error`, when there is no OpenGL ES 3.
std::unique_ptr<RenderBackend> makeOffscreenGlesBackend(std::string& error);
// Draws into the default framebuffer of the context current on this thread.
std::unique_ptr<RenderBackend> makeCurrentContextGlesBackend(std::string& error);
