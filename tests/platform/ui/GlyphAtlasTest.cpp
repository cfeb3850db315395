// The glyph atlas that every text shares: text drawn at many sizes (a panel growing
// in) fills it, and a glyph baked after that must still show.
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::shared_ptr<Font> dejaVu(const char* file) { return Font::load(std::string(BR_ASSET_DIR) + "/fonts/" + file); }

bool inked(GlyphAtlas& atlas, const GlyphImage& g) {
    for (int y = g.y; y < g.y + g.h; ++y)
        for (int x = g.x; x < g.x + g.w; ++x)
            if (atlas.row(y)[x] != 0) return true;
    return false;
}

TEST(GlyphAtlas, AGlyphAskedForWhenTheAtlasIsFullIsBakedIntoItEmptiedAgain) {
    auto regular = dejaVu("DejaVuSans.ttf");
    auto bold = dejaVu("DejaVuSans-Bold.ttf");
    GlyphAtlas atlas;
    ASSERT_TRUE(regular->glyph('k', 60, atlas).valid);
    // The letters of a title at every size of a growing animation, until the atlas is full.
    uint64_t first = atlas.generation();
    int px = 8;
    for (; atlas.generation() == first && px < 400; ++px)
        for (char c : std::string("Level complete!")) bold->glyph(static_cast<uint32_t>(c), px, atlas);
    ASSERT_NE(atlas.generation(), first) << "the atlas never filled";
    // The title goes on growing: its glyphs are in the emptied atlas, with their bitmaps.
    for (char c : std::string("Level")) {
        const GlyphImage& g = bold->glyph(static_cast<uint32_t>(c), px, atlas);
        ASSERT_TRUE(g.valid) << c;
        EXPECT_TRUE(inked(atlas, g)) << c;
    }
    // The other font's glyph baked before the atlas was emptied is baked again, not
    // read from where the atlas holds nothing any more.
    const GlyphImage& k = regular->glyph('k', 60, atlas);
    ASSERT_TRUE(k.valid);
    EXPECT_TRUE(inked(atlas, k));
}

TEST(GlyphAtlas, AGlyphLargerThanTheAtlasIsNotDrawnAndEmptiesNothing) {
    auto regular = dejaVu("DejaVuSans.ttf");
    GlyphAtlas atlas;
    EXPECT_TRUE(regular->glyph('a', 40, atlas).valid);
    uint64_t generation = atlas.generation();
    EXPECT_FALSE(regular->glyph('W', 2000, atlas).valid);
    EXPECT_EQ(atlas.generation(), generation);
    EXPECT_TRUE(regular->glyph('a', 40, atlas).valid);
}

}  // namespace
