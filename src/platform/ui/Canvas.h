// The root of an interface tree: a screen canvas scaled from a reference resolution
// (1920x1080) to the window, or a world canvas placed by its object's transform.
#pragma once

#include "platform/assets/EnumNames.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

template <class T>
class TypeBuilder;

enum class CanvasMode { ScreenSpace, WorldSpace };
template <>
struct EnumNames<CanvasMode> {
    static constexpr std::pair<CanvasMode, const char*> values[] = {{CanvasMode::ScreenSpace, "ScreenSpace"},
                                                                    {CanvasMode::WorldSpace, "WorldSpace"}};
};

// Canvas units per screen pixel follow the width (match 0), the height (match 1) or a
// geometric mix of the two, as the phone's aspect changes.
float canvasScaleFactor(Vec2 screen, Vec2 reference, float match);

class Canvas : public Component {
public:
    CanvasMode renderMode = CanvasMode::ScreenSpace;
    int sortingOrder = 0;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;

    static void Describe(TypeBuilder<Canvas>& t);
};

// Clips the drawing and the pointer of its descendants to its rectangle.
class RectMask : public Component {
public:
    static void Describe(TypeBuilder<RectMask>&) {}
};
