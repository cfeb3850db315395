// The interface skin's behaviour: button states that scale on the real clock (paused
// too) and grey what a disabled button holds, the shadow that goes while pressed or
// disabled, the slider's frame round its handle, the opaque open list, and outlined text.
#include "platform/core/Engine.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"

#include "UiBench.h"

#include <gtest/gtest.h>

namespace {

class SkinTest : public UiBench {
protected:
    // The base SetUp has to run first: it puts the Canvas on its object and hands the recording
    // painter to the interface.
    void SetUp() override {
        UiBench::SetUp();
        ui.setScreenSize({1920, 1080});
    }
    // Builds a button whose Image has a visible shadow colour, so a shadow missing from the
    // recorded draws comes from the button's state.
    Button& button(const char* name, Vec2 pos) {
        GameObject& o = child(name, canvas, pos, {400, 100});
        Image& img = o.addComponent<Image>();
        img.shadowColor = {0, 0, 0, 0.4f};
        return o.addComponent<Button>();
    }
    // The rectangle includes the state's scale, so the ratio of two widths is that scale, however
    // many pixels the canvas gives a unit. It has to be read after a frame has run.
    UiRect drawn(Component& c) { return c.gameObject().getComponent<RectTransform>()->screenRect(); }
    void frames(int n, float dt = 1 / 60.f) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
};

TEST_F(SkinTest, AButtonGrowsWhenSelectedInATenthOfARealSecondEvenWhilePaused) {
    Button& a = button("A", {0, 0});
    frames(2);
    UiRect rest = drawn(a);
    engine.time().setTimeScale(0);  // the pause panel's buttons run on the real clock
    events.SetSelectedGameObject(&a.gameObject());
    frames(3);  // 0.05 s: on its way
    float halfway = drawn(a).w / rest.w;
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, a.selectedScale);
    // Six more frames make nine, 0.15 s in all, which is past the tenth of a second, so the scale
    // must have settled.
    frames(6);
    UiRect grown = drawn(a);
    EXPECT_NEAR(grown.w / rest.w, a.selectedScale, 1e-3f);
    EXPECT_NEAR(grown.center().x, rest.center().x, 0.01f) << "it grows about its middle";
    EXPECT_NEAR(grown.center().y, rest.center().y, 0.01f);
}

TEST_F(SkinTest, EachStateLooksDifferentInMoreThanColour) {
    Button& a = button("A", {0, 0});
    GameObject& label = child("Label", a.gameObject(), {0, 0}, {400, 100});
    auto& text = label.addComponent<Text>();
    text.text = "Go";
    Image& img = *a.gameObject().getComponent<Image>();
    struct Case {
        const char* state;
        std::function<void()> set;
        float scale;
        bool shadow;
        bool labelGreyed;
    };
    // The order matters: the last case switches interactable off and the loop never puts it back.
    // The second case's selection is not cleared first either, so the disabled button has to
    // shrink back to 1 from its selected size.
    const Case cases[] = {
        {"normal", [&] { events.SetSelectedGameObject(nullptr); }, 1.0f, true, false},
        {"selected", [&] { events.SetSelectedGameObject(&a.gameObject()); }, a.selectedScale, true, false},
        {"disabled", [&] { a.interactable = false; }, 1.0f, false, true},
    };
    frames(2);
    UiRect rest = drawn(a);
    for (const Case& c : cases) {
        c.set();
        frames(12);
        EXPECT_NEAR(drawn(a).w / rest.w, c.scale, 1e-3f) << c.state;
        // One Image here has a shadow, so the count is 1 or 0. The painter empties its lists in
        // beginFrame, which keeps earlier frames out of it.
        EXPECT_EQ(painter.count(Image::kShadowSprite), c.shadow ? 1u : 0u) << c.state;
        EXPECT_EQ(!(text.groupTint == Color::white()), c.labelGreyed) << c.state;
    }
    // Pressed: darker, smaller, no shadow.
    a.interactable = true;
    // The pressed state is set and advanced by hand without an engine frame, so the painter still
    // holds the disabled case's draws. The checks below therefore read the button and its Image
    // directly.
    a.applyTint(true, false, true);
    for (int i = 0; i < 12; ++i) a.advanceState(1 / 60.f);
    EXPECT_NEAR(a.stateScale(), a.pressedScale, 1e-3f);
    EXPECT_EQ(img.lift, 0.0f);
    EXPECT_LT(img.drawColor().r, a.normalColor.r);
}

TEST_F(SkinTest, TheSliderFrameGoesRoundItsHandleAtEitherEnd) {
    GameObject& o = child("Volume", canvas, {0, 0}, {520, 60});
    Slider& s = o.addComponent<Slider>();
    events.SetSelectedGameObject(&o);
    for (float v : {0.0f, 1.0f}) {
        s.setValue(v);
        frames(2);
        UiRect box = drawn(s);
        // The handle is a square as high as the box, centred on the value's point, so half of it
        // sticks out at either end: a box of 520 by 60 gives -30 to 30 at value 0 and 490 to 550
        // at value 1, measured from the box's left edge.
        UiRect handle{box.x + box.w * v - box.h / 2, box.y, box.h, box.h};
        auto frame = std::find_if(painter.draws.begin(), painter.draws.end(), [&](auto& d) { return d.color == events.highlightColor; });
        ASSERT_NE(frame, painter.draws.end());
        UiRect outer = frame->rect;
        // The frame may be drawn in several pieces, so the draws in the highlight colour are
        // merged into one bounding rectangle first.
        for (auto it = frame; it != painter.draws.end(); ++it)
            if (it->color == events.highlightColor)
                outer = UiRect::fromMinMax(glm::min(outer.min(), it->rect.min()), glm::max(outer.max(), it->rect.max()));
        EXPECT_LE(outer.x, handle.x) << "value " << v;
        EXPECT_GE(outer.x + outer.w, handle.x + handle.w) << "value " << v;
    }
}

TEST_F(SkinTest, AnOpenListIsOpaqueOverWhatIsBehindIt) {
    GameObject& o = child("Quality", canvas, {0, 0}, {520, 90});
    Dropdown& d = o.addComponent<Dropdown>();
    d.options = {"Low", "High"};
    d.boxColor = {0.15f, 0.2f, 0.3f, 0.5f};
    for (const char* sprite : {"", "textures/ui/panel.png"}) {
        d.sprite = sprite;
        d.show();
        frames(1);
        // Two options make two stacked rows, hence twice the first row's height. A single draw
        // must contain both corners of this area; two draws covering half each would not count.
        UiRect list{d.itemRect(0).x, d.itemRect(0).y, d.itemRect(0).w, d.itemRect(0).h * 2};
        bool covered = false;
        for (auto& draw : painter.draws)
            if (draw.texture == sprite && draw.color.a >= 1 && draw.rect.contains(list.min()) && draw.rect.contains(list.max()))
                covered = true;
        EXPECT_TRUE(covered) << "sprite '" << sprite << "'";
        d.hide();
    }
}

TEST_F(SkinTest, AnOutlinedTextDrawsItsOutlineRoundItThenItself) {
    GameObject& o = child("Title", canvas, {0, 0}, {800, 200});
    auto& t = o.addComponent<Text>();
    t.text = "Rush";
    t.fontSize = 80;
    t.color = {1, 0.8f, 0.2f, 1};
    frames(1);
    ASSERT_EQ(painter.glyphBatches.size(), 1u);
    // A copy, because the painter clears its batches when the next frame begins.
    std::vector<GlyphQuad> plain = painter.glyphBatches[0];
    t.outlineWidth = 4;
    t.shadowColor = {0, 0, 0, 0.6f};
    frames(1);
    ASSERT_EQ(painter.glyphBatches.size(), 3u) << "shade, outline, text";
    EXPECT_EQ(painter.glyphBatches.back().size(), plain.size());
    EXPECT_TRUE(painter.glyphBatches.back()[0].color == t.color) << "the text itself comes last";
    EXPECT_TRUE(painter.glyphBatches[1][0].color == t.outlineColor);
    EXPECT_GT(painter.glyphBatches[1].size(), plain.size() * 6) << "copies all round each glyph";
    // y grows down the screen, so the larger y is the lower one.
    EXPECT_GT(painter.glyphBatches[0][0].rect.y, plain[0].rect.y) << "the shade lies below";
}

}  // namespace
