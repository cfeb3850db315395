// The 2D canvas joins a quad to an earlier batch of its texture only when that cannot
// change what the screen shows: every two quads that overlap are drawn in the order
// they were painted.
#include "platform/render/Canvas2D.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct Painted {
    ScreenRect rect;
    int key;  // which texture, or -1 for a plain rectangle
};

bool overlap(const ScreenRect& a, const ScreenRect& b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

// Paints the quads, each with its index in the red channel, and returns the indices in
// the order the batches draw them.
std::vector<int> drawnOrder(Canvas2D& canvas, const std::vector<Painted>& quads,
                            const std::vector<std::shared_ptr<const Texture>>& textures) {
    canvas.beginFrame(640, 360);
    for (size_t i = 0; i < quads.size(); ++i) {
        Color c{static_cast<float>(i), 0, 0, 1};
        if (quads[i].key < 0) canvas.drawRect(quads[i].rect, c);
        else canvas.drawImage(quads[i].rect, textures[static_cast<size_t>(quads[i].key)], c);
    }
    std::vector<int> order;
    for (const auto& b : canvas.batches()) {
        EXPECT_EQ(b.vertexCount % 6, 0u);
        for (size_t v = b.firstVertex; v < b.firstVertex + b.vertexCount; v += 6) {
            const Canvas2D::Vertex& first = canvas.vertices()[v];
            int index = static_cast<int>(first.color.r);
            const Painted& p = quads[static_cast<size_t>(index)];
            EXPECT_EQ(b.texture, p.key < 0 ? nullptr : textures[static_cast<size_t>(p.key)]) << "quad " << index;
            EXPECT_FLOAT_EQ(first.position.x, p.rect.x) << "quad " << index << " keeps its own corners";
            order.push_back(index);
        }
    }
    return order;
}

std::vector<std::shared_ptr<const Texture>> someTextures(int n) {
    std::vector<std::shared_ptr<const Texture>> t;
    for (int i = 0; i < n; ++i) t.push_back(std::make_shared<Texture>(1, 1, TextureFormat::Alpha8, std::vector<uint8_t>{255}));
    return t;
}

TEST(CanvasBatchTest, OverlappingQuadsKeepThePaintersOrderAcrossRandomScreens) {
    auto textures = someTextures(3);
    std::mt19937 rng(35);
    std::uniform_real_distribution<float> pos(0, 600), size(2, 120);
    std::uniform_int_distribution<int> key(-1, 2);
    Canvas2D canvas;
    for (int screen = 0; screen < 200; ++screen) {
        std::vector<Painted> quads;
        for (int i = 0; i < 60; ++i) quads.push_back({{pos(rng), pos(rng) * 0.5f, size(rng), size(rng) * 0.5f}, key(rng)});
        std::vector<int> order = drawnOrder(canvas, quads, textures);
        ASSERT_EQ(order.size(), quads.size()) << "every quad drawn once";
        std::vector<size_t> at(quads.size());
        for (size_t k = 0; k < order.size(); ++k) at[static_cast<size_t>(order[k])] = k;
        for (size_t i = 0; i < quads.size(); ++i)
            for (size_t j = i + 1; j < quads.size(); ++j)
                if (quads[i].key != quads[j].key && overlap(quads[i].rect, quads[j].rect)) {
                    ASSERT_LT(at[i], at[j]) << "screen " << screen << ": quad " << j << " is painted over quad " << i;
                }
    }
}

TEST(CanvasBatchTest, LabelsOverPanelsTakeOneDrawPerTexture) {
    // A menu: ten buttons, each a panel from the skin with a label from the glyph atlas
    // and an icon over the panel: panel, text, icon, panel, text, icon...
    auto textures = someTextures(3);
    std::vector<Painted> quads;
    for (int row = 0; row < 10; ++row) {
        float y = 10 + 32.f * static_cast<float>(row);
        quads.push_back({{100, y, 300, 28}, 0});
        for (int g = 0; g < 8; ++g) quads.push_back({{120 + 12.f * static_cast<float>(g), y + 6, 10, 16}, 1});
        quads.push_back({{370, y + 4, 20, 20}, 2});
    }
    // Then a dimming rectangle over all of it and a title over that.
    quads.push_back({{0, 0, 640, 360}, -1});
    quads.push_back({{200, 150, 10, 16}, 1});
    Canvas2D canvas;
    std::vector<int> order = drawnOrder(canvas, quads, textures);
    EXPECT_EQ(canvas.batches().size(), 5u) << "panels, labels, icons, the dimming, the title (30 draws in the order painted)";
    EXPECT_EQ(order.back(), static_cast<int>(quads.size()) - 1) << "the title over the dimming";
}

TEST(CanvasBatchTest, ClippedQuadsJoinOnlyTheirOwnClip) {
    auto textures = someTextures(1);
    Canvas2D canvas;
    canvas.beginFrame(640, 360);
    canvas.pushScissor({0, 0, 100, 100});
    canvas.drawImage({10, 10, 20, 20}, textures[0]);
    canvas.popScissor();
    canvas.drawImage({200, 10, 20, 20}, textures[0]);
    canvas.pushScissor({0, 0, 100, 100});
    canvas.drawImage({40, 10, 20, 20}, textures[0]);
    canvas.drawImage({400, 10, 20, 20}, textures[0]);  // wholly outside its clip: not drawn
    canvas.popScissor();
    ASSERT_EQ(canvas.batches().size(), 2u);
    EXPECT_TRUE(canvas.batches()[0].clipped);
    EXPECT_EQ(canvas.batches()[0].vertexCount, 12u);
    EXPECT_FALSE(canvas.batches()[1].clipped);
    EXPECT_EQ(canvas.vertices().size(), 18u);
}

}  // namespace
