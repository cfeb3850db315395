// What the interface draws with: its fonts and their glyph atlas.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"

#include <filesystem>
#include <memory>

class UiResources {
public:
    // Fonts from fonts/DejaVuSans.ttf and fonts/DejaVuSans-Bold.ttf of the asset folder;
    // a missing font is one error log, and text then draws nothing.
    explicit UiResources(const std::filesystem::path& assetFolder);
    const Fonts& fonts() const { return fonts_; }
    GlyphAtlas& atlas() { return atlas_; }

private:
    std::shared_ptr<Font> regular_, bold_;
    Fonts fonts_;
    GlyphAtlas atlas_;
};
