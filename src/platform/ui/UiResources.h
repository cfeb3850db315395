// What the interface draws with: its fonts and their glyph atlas.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"

#include <filesystem>
#include <functional>
#include <memory>

class UiResources {
public:
    // Fonts from fonts/DejaVuSans.ttf and fonts/DejaVuSans-Bold.ttf of the asset folder;
    // a missing font is one error log, and text then draws nothing.
    explicit UiResources(const std::filesystem::path& assetFolder);
    const Fonts& fonts() const { return fonts_; }
    GlyphAtlas& atlas() { return atlas_; }
    // Every text's size is multiplied by this (1: as designed; the player's text size
    // option sets 1.25 or 1.5), asked of `textScaleSource` once a layout when it is set.
    float textScale() const { return textScale_; }
    void setTextScale(float scale) { textScale_ = scale > 0.1f && scale < 4 ? scale : 1; }
    std::function<float()> textScaleSource;
    void refreshTextScale() {
        if (textScaleSource) setTextScale(textScaleSource());
    }

private:
    std::shared_ptr<Font> regular_, bold_;
    Fonts fonts_;
    GlyphAtlas atlas_;
    float textScale_ = 1;
};
