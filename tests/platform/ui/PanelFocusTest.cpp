// Panels that take the keyboard and gamepad selection when they open, the frame that
// shows the selection, and text that keeps its layout while its object is scaled.
#include "platform/core/Engine.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelFocus.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"

#include "UiBench.h"

#include <gtest/gtest.h>

namespace {

// Opens and closes panels, presses keys and scales a label, then reads the current selection or
// the quads the painter recorded. Panels are hidden before the first frame, so that
// setActive(true) is a real opening; the selection is read after the next frame. Closing is
// different: the selection is checked straight after setActive(false), with no frame between. The
// last test needs no bench and calls a text's layout directly with a box.
class PanelFocusTest : public UiBench {
protected:
    Button& button(const char* name, GameObject& parent, Vec2 pos) {
        GameObject& o = child(name, parent, pos);
        o.addComponent<Image>();
        return o.addComponent<Button>();
    }
};

TEST_F(PanelFocusTest, AnOpeningPanelSelectsItsFirstControlAndClosingTakesTheSelectionAway) {
    GameObject& panel = child("Panel", canvas, {0, 0}, {1000, 600});
    panel.addComponent<PanelFocus>();
    GameObject& text = child("Title", panel, {0, 200});
    text.addComponent<Text>().text = "Pause";
    Button& locked = button("Locked", panel, {0, 100});
    // Locked stands above Resume and was created before it, so choosing Resume shows that a
    // control which is not interactable is passed over, as the title is.
    locked.interactable = false;
    Button& resume = button("Resume", panel, {0, 0});
    Button& restart = button("Restart", panel, {0, -100});
    int resumed = 0, restarted = 0;
    resume.onClick.addListener([&] { ++resumed; });
    restart.onClick.addListener([&] { ++restarted; });
    panel.setActive(false);
    frame();
    EXPECT_EQ(events.currentSelected(), nullptr);

    panel.setActive(true);
    frame();
    EXPECT_EQ(events.currentSelected(), &resume) << "the first control that can be used";
    // Return and Space both submit the selected control, and Down moves from Resume to Restart,
    // 100 below it.
    press(Key::Return);
    EXPECT_EQ(resumed, 1);
    press(Key::Down);
    press(Key::Space);
    EXPECT_EQ(restarted, 1);

    panel.setActive(false);
    EXPECT_EQ(events.currentSelected(), nullptr) << "nothing hidden stays selected";
    // With nothing selected the key has no target, so the total stays at the one click each button
    // already had.
    press(Key::Space);
    EXPECT_EQ(resumed + restarted, 2);

    // Opened again, it starts from its first control, not where the player left it.
    panel.setActive(true);
    // Restart was the selection when the panel closed, so finding Resume here means the old choice
    // was not restored.
    frame();
    EXPECT_EQ(events.currentSelected(), &resume);

    // A panel may name the control it starts on.
    panel.setActive(false);
    // An explicit choice goes before the search for the first usable control, which would have
    // given Resume again.
    panel.getComponent<PanelFocus>()->firstSelected = &restart.gameObject();
    panel.setActive(true);
    frame();
    EXPECT_EQ(events.currentSelected(), &restart);
}

TEST_F(PanelFocusTest, APanelWithoutControlsLeavesTheSelectionAlone) {
    Button& play = button("Play", canvas, {0, -300});
    GameObject& hint = child("Hint", canvas, {0, 200}, {800, 200});
    hint.addComponent<PanelFocus>();
    hint.setActive(false);
    frame();
    events.SetSelectedGameObject(&play.gameObject());
    hint.setActive(true);
    frame();
    EXPECT_EQ(events.currentSelected(), &play);
    // Play is not inside the hint, so closing the hint must not clear it: only a selection within
    // the closing panel is taken away.
    hint.setActive(false);
    EXPECT_EQ(events.currentSelected(), &play);
}

TEST_F(PanelFocusTest, TheSelectedControlIsFramedInTheHighlightColour) {
    Button& a = button("A", canvas, {-300, 0});
    button("B", canvas, {300, 0});
    // The frame is drawn as plain quads without a texture, so they are picked out by the highlight
    // colour.
    auto framed = [&] {
        std::vector<UiRect> out;
        for (auto& d : painter.draws)
            if (d.texture.empty() && d.color == events.highlightColor) out.push_back(d.rect);
        return out;
    };
    frame();
    // With nothing selected there is no frame, which also shows that no other quad matches the
    // filter.
    EXPECT_TRUE(framed().empty());
    events.SetSelectedGameObject(&a.gameObject());
    frame();
    auto bars = framed();
    // One bar for each side of the control.
    ASSERT_EQ(bars.size(), 4u);
    UiRect button = a.gameObject().getComponent<RectTransform>()->screenRect();
    UiRect outer = bars[0];
    // Grows to the smallest rectangle that holds all four bars, which is the outer edge of the
    // frame.
    for (const UiRect& r : bars) outer = UiRect::fromMinMax(glm::min(outer.min(), r.min()), glm::max(outer.max(), r.max()));
    // The highlight width is in reference units, so it is scaled as the canvas is before being
    // compared with pixels. The frame adds it on both sides, hence 2 * w below.
    float w = events.highlightWidth * canvasScaleFactor(ui.screenSize(), {1920, 1080}, 0.5f);
    EXPECT_NEAR(outer.x, button.x - w, 0.01f);
    EXPECT_NEAR(outer.w, button.w + 2 * w, 0.01f);
    EXPECT_NEAR(outer.h, button.h + 2 * w, 0.01f);
    for (const UiRect& r : bars) EXPECT_TRUE(r.intersect(button).empty()) << "the frame is outside the control";

    a.interactable = false;
    frame();
    EXPECT_TRUE(framed().empty()) << "a control that cannot be used shows no selection";
}

TEST_F(PanelFocusTest, AScaledLabelKeepsItsLinesAndGrowsAboutItsPivot) {
    GameObject& count = child("Count", canvas, {0, 0}, {160, 110});
    auto& label = count.addComponent<RichTextLabel>();
    label.text = "12";
    label.fontSize = 88;
    label.bold = true;
    label.alignment = TextAlign::MiddleCenter;
    frame();
    // One quad per digit; the helper below reads the first glyph and so relies on there being one.
    ASSERT_EQ(painter.glyphs().size(), 2u);
    // Joins the glyph rectangles into the box around the whole label, whose centre and width are
    // compared across scales.
    auto middle = [&] {
        const std::vector<GlyphQuad> glyphs = painter.glyphs();
        UiRect all = glyphs[0].rect;
        for (auto& g : glyphs) all = UiRect::fromMinMax(glm::min(all.min(), g.rect.min()), glm::max(all.max(), g.rect.max()));
        return all;
    };
    UiRect still = middle();
    // If the enlarged digits were measured against the unscaled 160 wide box, they could stop
    // fitting side by side and wrap. The layout has to be made at the label's own size and scaled
    // afterwards.
    for (float s : {1.2f, 1.5f, 1.8f}) {
        count.transform().setLocalScale(Vec3(s));
        frame();
        const std::vector<GlyphQuad> glyphs = painter.glyphs();
        ASSERT_EQ(glyphs.size(), 2u);
        // The bottoms of the two digits are compared: a wrapped second digit would sit a whole
        // line lower, far beyond 1.5 pixels.
        EXPECT_NEAR(glyphs[0].rect.y + glyphs[0].rect.h, glyphs[1].rect.y + glyphs[1].rect.h, 1.5f)
            << "both digits on one line at scale " << s;
        UiRect grown = middle();
        EXPECT_NEAR(grown.center().x, still.center().x, 2.0f) << "grows about its middle";
        EXPECT_NEAR(grown.center().y, still.center().y, 2.0f);
        // The width must grow with the scale: at 1.5 the ratio may lie between 1.4 and 1.6.
        EXPECT_NEAR(grown.w / still.w, s, 0.1f);
    }
}

TEST(TextBestFit, ATooLongTextShrinksToItsBoxButNotBelowTheMinimum) {
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    UiSystem& ui = installUi(engine);
    const Fonts& fonts = ui.resources().fonts();
    ASSERT_NE(fonts.regular, nullptr);
    GameObject& o = engine.activeScene().createObject("Label");
    auto& label = o.addComponent<Text>();
    label.text = "Retour à la carte";
    label.fontSize = 44;
    label.bold = true;
    // Without wrapping, a long text runs past the box on one line instead of breaking, so
    // shrinking is the only way to fit.
    label.wrap = false;
    const Vec2 box{300, 100};
    // Shows first that the text is too long at 44, so the fit below is due to bestFit.
    EXPECT_TRUE(TextGraphic::overflows(label.layout(fonts, box), box));
    label.bestFit = true;
    label.minFontSize = 20;
    TextLayoutResult fitted = label.layout(fonts, box);
    EXPECT_FALSE(TextGraphic::overflows(fitted, box));
    EXPECT_EQ(fitted.lines, 1u);
    // More than 270 of the 300 available must be used, so jumping straight to the minimum size
    // would not pass.
    EXPECT_GT(fitted.width, box.x * 0.9f) << "as large as fits, not just smaller";
    ASSERT_FALSE(fitted.glyphs.empty());
    EXPECT_LT(fitted.glyphs[0].style.size, 44);
    EXPECT_GE(fitted.glyphs[0].style.size, 20);
    // A minimum too large to fit keeps the minimum.
    label.minFontSize = 40;
    TextLayoutResult least = label.layout(fonts, box);
    // The minimum wins over the box: the size stops at 40 even though the text still overflows
    // there.
    EXPECT_FLOAT_EQ(least.glyphs[0].style.size, 40);
    // A text that fits keeps its size.
    label.text = "Pause";
    // Best fit is still on, yet the size stays at 44: it shrinks a text but does not enlarge a
    // short one to fill the box.
    EXPECT_FLOAT_EQ(label.layout(fonts, box).glyphs[0].style.size, 44);
}

}  // namespace
