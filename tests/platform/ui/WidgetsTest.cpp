// Selection and navigation, widget listeners, pointer clicks, toast and screen fade.
#include "platform/core/Engine.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenFader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"

#include "UiBench.h"

#include <gtest/gtest.h>

namespace {

class WidgetsTest : public UiBench {
protected:
    // Puts the RectTransform and the Image on the object before the widget itself, so both are
    // already there when W is added.
    template <class W>
    W& widget(const char* name, Vec2 pos, Vec2 size = {200, 80}) {
        GameObject& o = engine.activeScene().createObject(name, &canvas.transform());
        auto& rt = o.addComponent<RectTransform>();
        rt.anchoredPosition = pos;
        rt.sizeDelta = size;
        o.addComponent<Image>();
        return o.addComponent<W>();
    }
    // The mouse position is handed over as a fraction of the screen, so {960, 540} on a 1920 by
    // 1080 screen becomes {0.5, 0.5}. Press and release get a frame each, so the interface sees
    // the button go down and then come up.
    void click(Vec2 pixels) {
        Vec2 f = pixels / ui.screenSize();
        keys.pressMouse(MouseButton::Left, f);
        engine.runFrame(1 / 60.f);
        keys.newFrame();
        keys.releaseMouse(MouseButton::Left, f);
        engine.runFrame(1 / 60.f);
        keys.newFrame();
    }
};

TEST_F(WidgetsTest, ArrowsNavigateToTheNearestWidgetInThatDirection) {
    // A column of three buttons and one to the right of the middle one.
    auto& top = widget<Button>("Top", {0, 200});
    auto& middle = widget<Button>("Middle", {0, 0});
    auto& bottom = widget<Button>("Bottom", {0, -200});
    auto& side = widget<Button>("Side", {400, 0});
    // A frame has to pass before the first key, so that the widgets' rectangles are laid out when
    // navigation compares them.
    engine.runFrame(1 / 60.f);
    events.SetSelectedGameObject(&top.gameObject());
    struct Step {
        Key key;
        Selectable* expected;
    };
    // The steps form one walk from Top, each starting where the last one ended. The second Down on
    // Bottom finds nothing lower and leaves the selection there.
    const Step steps[] = {{Key::Down, &middle}, {Key::Right, &side},  {Key::Left, &middle},
                          {Key::Down, &bottom}, {Key::Down, &bottom}, {Key::Up, &middle}};
    for (const Step& s : steps) {
        press(s.key);
        EXPECT_EQ(events.currentSelected(), s.expected) << keyName(s.key);
    }
    // A widget that is not interactable is passed over.
    middle.interactable = false;
    // Side, at {400, 0}, is also higher than Bottom, yet Up has to skip the disabled Middle and
    // reach Top, which is farther away but straight above.
    events.SetSelectedGameObject(&bottom.gameObject());
    press(Key::Up);
    EXPECT_EQ(events.currentSelected(), &top);
}

TEST_F(WidgetsTest, SubmitAndClickRunTheButtonsListeners) {
    auto& button = widget<Button>("Play", {0, 0});
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    engine.runFrame(1 / 60.f);
    // The keys act on the selected widget, while the click goes by position. Return, Space and the
    // click count one each, which makes the 3 below.
    events.SetSelectedGameObject(&button.gameObject());
    press(Key::Return);
    press(Key::Space);
    click({960, 540});
    EXPECT_EQ(clicks, 3);
    button.interactable = false;
    click({960, 540});
    EXPECT_EQ(clicks, 3);
}

TEST_F(WidgetsTest, HiddenWidgetsTakeNoInputAndACoverBlocksTheClick) {
    auto& button = widget<Button>("Play", {0, 0});
    int clicks = 0;
    button.onClick.addListener([&] { ++clicks; });
    button.gameObject().setActive(false);
    click({960, 540});
    EXPECT_EQ(clicks, 0);
    button.gameObject().setActive(true);
    // The cover is created after the button under the same parent, so it lies on top. It has an
    // Image but no widget, and that alone must stop the click.
    GameObject& cover = engine.activeScene().createObject("Cover", &canvas.transform());
    cover.addComponent<RectTransform>().stretchToParent();
    cover.addComponent<Image>();
    click({960, 540});
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, SliderListenersRunOnlyWhenTheValueChanges) {
    auto& slider = widget<Slider>("Volume", {0, 0}, {400, 40});
    slider.minValue = -80;
    slider.maxValue = 0;
    int changes = 0;
    slider.onValueChanged.addListener([&] { ++changes; });
    // The four calls count twice: -20 is a change, its repeat is not, 50 becomes 0 and is a
    // change, and the last 0 is already the value.
    slider.setValue(-20);
    slider.setValue(-20);
    slider.setValue(50);  // clamped to 0
    slider.setValue(0);
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(slider.value(), 0);
    engine.runFrame(1 / 60.f);
    events.SetSelectedGameObject(&slider.gameObject());
    // The range is 80 wide, so one press takes 8 off the current 0.
    press(Key::Left);  // a tenth of the range, and no navigation away
    EXPECT_FLOAT_EQ(slider.value(), -8);
    EXPECT_EQ(events.currentSelected(), &slider);
    EXPECT_EQ(changes, 3);
}

TEST_F(WidgetsTest, DropdownListenersRunOnlyOnChangeAndTheCaptionFollows) {
    auto& list = widget<Dropdown>("Quality", {0, 0}, {300, 60});
    list.options = {"Low", "Medium", "High"};
    int changes = 0;
    list.onValueChanged.addListener([&] { ++changes; });
    // The list starts at 0, so the first call changes nothing. Index 7 is past the last option and
    // leaves the value at 2, so the call for 2 is the one that counts.
    list.setValue(0);
    list.setValue(2);
    list.setValue(7);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.value(), 2);

    engine.runFrame(1 / 60.f);
    events.SetSelectedGameObject(&list.gameObject());
    press(Key::Return);  // opens
    EXPECT_TRUE(list.expanded());
    // The open list starts from the current value, so one Up from index 2 reaches index 1.
    press(Key::Up);
    press(Key::Return);  // picks "Medium"
    EXPECT_FALSE(list.expanded());
    EXPECT_EQ(list.value(), 1);
    EXPECT_EQ(changes, 2);
}

TEST_F(WidgetsTest, AFadedDelayHoldsTheColourForItsTime) {
    auto& fader = engine.services().get<ScreenFader>();
    engine.time().setTimeScale(0);  // fades run in real time
    fader.fade({.color = Color::black(), .fadedDelay = 0.2f});
    for (int i = 0; i < 5; ++i) engine.runFrame(0.1f);  // 0.5 s: covered
    EXPECT_FLOAT_EQ(fader.cover().a, 1);
    // This frame is 0.1 s into the 0.2 s delay. The two after it bring the time since full cover
    // to 0.3 s, clearly past the delay, so rounding in the sums cannot decide the phase.
    engine.runFrame(0.1f);
    EXPECT_EQ(fader.phase(), ScreenFader::Phase::Holding);
    EXPECT_FLOAT_EQ(fader.cover().a, 1);
    engine.runFrame(0.1f);
    engine.runFrame(0.1f);  // the delay is over: fading back in
    EXPECT_EQ(fader.phase(), ScreenFader::Phase::Revealing);
    for (int i = 0; i < 6; ++i) engine.runFrame(0.1f);
    EXPECT_FLOAT_EQ(fader.cover().a, 0);
    EXPECT_FALSE(fader.busy());
}

TEST_F(WidgetsTest, ToastShowsForItsDurationAndDraws) {
    CountingPainter painter;
    ui.setPainter(&painter);
    Toast::current().show("Saved", 2, Color(0, 1, 0, 1), ToastPosition::BottomRight);
    engine.runFrame(1.0f);
    EXPECT_TRUE(Toast::current().visible());
    EXPECT_GT(painter.glyphs, 0u);
    // The toast has now had 2.1 s against a duration of 2.
    engine.runFrame(1.1f);
    EXPECT_FALSE(Toast::current().visible());
    // The interface holds a pointer to the local painter, so it is taken away before the painter
    // goes out of scope.
    ui.setPainter(nullptr);
}

TEST_F(WidgetsTest, ArrowsScrollAScrollViewUntilItsEndThenMoveOn) {
    auto& view = widget<ScrollView>("List", {0, 0}, {400, 300});
    auto& below = widget<Button>("Below", {0, -400});
    GameObject& content = engine.activeScene().createObject("Content", &view.gameObject().transform());
    auto& crt = content.addComponent<RectTransform>();
    // Anchored along the view's top edge with the pivot at its own top, the content has the view's
    // width and hangs down from there: 900 high against 300 visible.
    crt.anchorMin = {0, 1};
    crt.anchorMax = {1, 1};
    crt.pivot = {0.5f, 1};
    crt.sizeDelta = {0, 900};  // 600 units more than the view shows
    view.content.reset(&crt);
    engine.runFrame(1 / 60.f);
    events.SetSelectedGameObject(&view.gameObject());
    press(Key::Up);  // already at the top: the selection stays, nothing scrolls
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1);
    int presses = 0;
    // The limit of 20 ends the loop if the selection never leaves the view.
    while (events.currentSelected() == &view && presses < 20) {
        press(Key::Down);
        ++presses;
    }
    EXPECT_EQ(events.currentSelected(), &below);
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0);
    EXPECT_EQ(presses, 6);  // 600 units in steps of 120, then one more to leave
}

TEST_F(WidgetsTest, ADropdownNearTheBottomOpensUpwards) {
    CountingPainter painter;
    ui.setPainter(&painter);
    // With the canvas 1080 units high, the box's lower edge is at -510 and the canvas ends at
    // -540, which leaves 30 units, too little for three rows.
    auto& low = widget<Dropdown>("Low", {0, -480}, {300, 60});
    auto& high = widget<Dropdown>("High", {0, 300}, {300, 60});
    low.options = high.options = {"A", "B", "C"};
    low.show();  // one list is open at a time
    engine.runFrame(1 / 60.f);
    UiRect lowBox = low.gameObject().getComponent<RectTransform>()->screenRect();
    // Row 2 is the last and the nearest to the box even when the list opens upwards, so its lower
    // edge is what must not pass the box's top.
    EXPECT_LE(low.itemRect(2).y + low.itemRect(2).h, lowBox.y + 0.01f);
    EXPECT_TRUE(low.listContains(low.itemRect(1).center()));
    low.hide();
    high.show();
    engine.runFrame(1 / 60.f);
    UiRect highBox = high.gameObject().getComponent<RectTransform>()->screenRect();
    EXPECT_GE(high.itemRect(0).y, highBox.y + highBox.h - 0.01f);
    ui.setPainter(nullptr);
}

}  // namespace
