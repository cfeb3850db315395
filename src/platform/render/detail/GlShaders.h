// The renderer's GLSL ES 3.00 programs: the surface program (lit or unlit, shadow filter
// 0/1/2), the shadow depth program, the sky gradient, the
// sky's post-processing and the 2D/world-text program.
#pragma once

#include <string>

struct SurfaceVariant {
    bool lit = true;
    int shadowMode = 0;
    int softTaps = 9;  // soft shadows: 1, 4 (2 x 2) or 9 (3 x 3) filtered look-ups
    // Material kinds: the detail maps, a box's edge band and its corners' occlusion.
    bool detail = false;
    // Point lights worked out at the vertices (the software presets) rather than per pixel.
    bool vertexPoints = false;
};

std::string surfaceVertexSource(const SurfaceVariant& v);
std::string surfaceFragmentSource(const SurfaceVariant& v);
std::string depthVertexSource();
std::string depthFragmentSource();
std::string skyVertexSource();
std::string skyFragmentSource();
// The sky's post-processing: a full-view triangle that grades a copy of the view
// (exposure, saturation, haze towards the sky's horizon colour) and adds a soft bloom
// from a quarter-size copy.
std::string postVertexSource();
std::string postFragmentSource();
std::string spriteVertexSource();
std::string spriteFragmentSource();

// Compiles and links; 0 with the driver's message in `error` on failure.
unsigned int buildProgram(const std::string& vertex, const std::string& fragment, std::string& error);
