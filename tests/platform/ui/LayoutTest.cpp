// Canvas scaling from 1920x1080 and rectangle layout at three aspect ratios.
#include "platform/assets/AssetModule.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace {

// Checks the numbers behind the interface's layout, how rich text is split into runs, and that the
// widget types can be found by name. The layout tests build rectangles under one canvas, set a
// screen size, call layout() directly without running a frame, and compare screen rectangles in
// pixels. Expected values are written in 1920x1080 reference units and multiplied by the aspect's
// scale. The text and registry tests stand apart from that fixture.
struct Aspect {
    Vec2 screen;
    float scale;  // with match 0.5
};

const Aspect kAspects[] = {
    {{1920, 1080}, 1.0f},
    {{2400, 1080}, 1.1180340f},  // a long phone: sqrt(1.25 * 1)
    {{1024, 768}, 0.6158403f},   // 4:3 tablet: sqrt(0.5333 * 0.7111)
};

class LayoutTest : public ::testing::Test {
protected:
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    UiSystem& ui = installUi(engine);
    GameObject& canvasObject = engine.activeScene().createObject("Canvas");
    Canvas& canvas = canvasObject.addComponent<Canvas>();

    // The anchors and pivot keep their defaults, which centre the rectangle on its parent, unless
    // a test sets them.
    RectTransform& rect(const char* name, GameObject& parent) {
        return engine.activeScene().createObject(name, &parent.transform()).addComponent<RectTransform>();
    }
};

TEST_F(LayoutTest, ScaleFactorFollowsWidthHeightOrBoth) {
    // At match 0.5 the factor is the geometric mean of the width ratio and the height ratio.
    for (const Aspect& a : kAspects) EXPECT_NEAR(canvasScaleFactor(a.screen, {1920, 1080}, 0.5f), a.scale, 1e-5f);
    // Match 0 follows the width alone, 960 / 1920 = 0.5, and match 1 the height alone, 1080 / 1080
    // = 1.
    EXPECT_FLOAT_EQ(canvasScaleFactor({960, 1080}, {1920, 1080}, 0), 0.5f);
    EXPECT_FLOAT_EQ(canvasScaleFactor({960, 1080}, {1920, 1080}, 1), 1.0f);
}

TEST_F(LayoutTest, AnchorsPivotAndPositionAtEachAspect) {
    RectTransform& corner = rect("Corner", canvasObject);  // 200x100 in the top right, 20 in
    corner.anchorMin = corner.anchorMax = {1, 1};
    corner.pivot = {1, 1};
    corner.anchoredPosition = {-20, -20};
    corner.sizeDelta = {200, 100};
    RectTransform& bar = rect("Bar", canvasObject);  // stretched along the bottom, 50 margins
    bar.anchorMin = {0, 0};
    bar.anchorMax = {1, 0};
    bar.pivot = {0.5f, 0};
    // Across stretched anchors the size is added to the anchors' span: -100 leaves the bar 100
    // narrower than the screen, 50 on each side. Its anchors share one y, so 80 is its plain
    // height.
    bar.sizeDelta = {-100, 80};
    RectTransform& centre = rect("Centre", canvasObject);  // 500 below the centre
    centre.anchoredPosition = {0, -500};
    centre.sizeDelta = {100, 100};

    for (const Aspect& a : kAspects) {
        SCOPED_TRACE(a.screen.x);
        ui.setScreenSize(a.screen);
        // The rectangles are recomputed here; a new screen size has to be followed by a layout
        // before they are read.
        ui.layout();
        float k = a.scale;
        UiRect c = corner.screenRect();
        // The right edge is 20 in and the width is 200, so the left edge is 220 units from the
        // right: on the 2400 wide screen, 2400 - 220 * 1.118 = 2154.
        EXPECT_NEAR(c.x, a.screen.x - 220 * k, 1e-2f);
        EXPECT_NEAR(c.y, 20 * k, 1e-2f);
        EXPECT_NEAR(c.w, 200 * k, 1e-2f);
        EXPECT_NEAR(c.h, 100 * k, 1e-2f);
        UiRect b = bar.screenRect();
        EXPECT_NEAR(b.x, 50 * k, 1e-2f);
        EXPECT_NEAR(b.w, a.screen.x - 100 * k, 1e-2f);
        EXPECT_NEAR(b.y + b.h, a.screen.y, 1e-2f);
        UiRect m = centre.screenRect();
        EXPECT_NEAR(m.center().x, a.screen.x / 2, 1e-2f);
        // A negative anchored y moves down, which is a larger screen y: at 1920x1080 the middle is
        // at 540 + 500 = 1040.
        EXPECT_NEAR(m.center().y, a.screen.y / 2 + 500 * k, 1e-2f);
    }
}

TEST_F(LayoutTest, LocalScaleScalesAboutThePivotAndCarriesToChildren) {
    RectTransform& panel = rect("Panel", canvasObject);
    panel.sizeDelta = {400, 200};
    RectTransform& inner = rect("Inner", panel.gameObject());
    // Filling the parent gives the child 400 units of width, so the 200 pixels measured below come
    // from the panel's scale.
    inner.stretchToParent();
    panel.gameObject().transform().setLocalScale(Vec3(0.5f));
    ui.layout();
    EXPECT_NEAR(panel.rect().w, 400, 1e-3f);        // its own rectangle is before its scale...
    EXPECT_NEAR(panel.screenRect().w, 200, 1e-3f);  // ...and is drawn scaled
    EXPECT_NEAR(inner.screenRect().w, 200, 1e-3f);
    // The pivot is in the middle, so halving the panel leaves its centre at the centre of the
    // screen.
    EXPECT_NEAR(inner.screenRect().center().x, 960, 1e-3f);
    EXPECT_NEAR(inner.screenRect().center().y, 540, 1e-3f);
}

TEST(RichText, TagsMakeStyledRunsAndBreaks) {
    TextStyle base{36, Color::white(), false, false};
    auto runs = parseRichText("Hi <b>bold</b> <color=#FF0000>red<size=50>big</size></color><br>x\n<i>y</i> <u>", base);
    // Stops here on a wrong count, since the lines below index the runs. Each change of style
    // starts a new run, so the lone space between two tags is a run too.
    ASSERT_EQ(runs.size(), 10u);
    EXPECT_EQ(runs[0].text, "Hi ");
    EXPECT_EQ(runs[1].text, "bold");
    EXPECT_TRUE(runs[1].style.bold);
    EXPECT_EQ(runs[2].text, " ");
    EXPECT_FALSE(runs[2].style.bold);
    EXPECT_EQ(runs[3].text, "red");
    EXPECT_EQ(runs[3].style.color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[4].text, "big");
    EXPECT_FLOAT_EQ(runs[4].style.size, 50);
    // A break is a run of its own, and the br tag and a newline character both make one.
    EXPECT_TRUE(runs[5].lineBreak);
    EXPECT_EQ(runs[6].text, "x");
    EXPECT_TRUE(runs[7].lineBreak);
    EXPECT_EQ(runs[8].text, "y");
    EXPECT_TRUE(runs[8].style.italic);
    EXPECT_EQ(runs[9].text, " <u>");  // an unknown tag stays as written
}

TEST(RichText, PlainTextKeepsTagsAsText) {
    // With the last argument false nothing is parsed, and the tags come back inside a single run.
    auto runs = parseRichText("<b>a</b>", TextStyle{}, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>a</b>");
}

TEST(UiRegistry, EveryWidgetTypeIsRegistered) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    ComponentRegistry& r = installAssets(engine, BR_ASSET_DIR);
    registerUiComponents(r);
    // The lookup is by the exact type name and gives null for a name that was not registered.
    for (const char* n : {"RectTransform", "Canvas", "Image", "Text", "RichTextLabel", "Button", "Slider", "Dropdown", "ScrollView",
                          "ToastAction", "FadeAction", "SelectOnEnable", "PanelFocus"})
        EXPECT_NE(r.find(n), nullptr) << n;
}

}  // namespace
