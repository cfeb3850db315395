// A coloured or textured rectangle; with a border it is drawn as a nine-slice.
#pragma once

#include "platform/ui/Graphic.h"

#include <string>

template <class T>
class TypeBuilder;

class Image : public Graphic {
public:
    std::string sprite;  // texture asset path; empty: a plain colour
    Vec4 border{0};      // nine-slice border in texels: left, bottom, right, top
    float pixelsPerUnitMultiplier = 1;

    void paint(const UiPaint& p) override;
    static void Describe(TypeBuilder<Image>& t);
};
