// A slider: a value in a range, dragged with the pointer or moved with left and
// right; value-changed listeners run only when the value really changes. With a
// sprite its track and fill are nine-sliced pills; a handle sprite draws the handle;
// a percent label shows how full it is (a loading bar).
#pragma once

#include "platform/assets/Event.h"
#include "platform/ui/Selectable.h"

#include <string>

class TextGraphic;

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Color trackColor{0.2f, 0.2f, 0.25f, 1};
    Color fillColor{0.35f, 0.65f, 1, 1};
    Color handleColor = Color::white();
    float trackHeight = 0.35f;      // of the slider's height
    std::string sprite;             // the track's and the fill's nine-slice texture; empty: plain bars
    float border = 0;               // its border in texels, every side
    std::string handleSprite;       // empty: a square handle
    Ref<TextGraphic> percentLabel;  // shows "NN %" of the way from the minimum to the maximum
    Event onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); listeners run when it changed.
    void setValue(float v);
    // Sets without running the listeners (loading a screen's state).
    void setValueWithoutNotify(float v);
    float normalizedValue() const;

    bool onMove(MoveDirection d) override;
    void onPointerDown(Vec2 screen) override { onPointerDrag(screen); }
    void onPointerDrag(Vec2 screen) override;
    void onPointerClick(Vec2) override {}
    void paintWidget(UiPainter& p, UiResources&, const UiRect& screen, Vec2 pixelsPerUnit) override;
    // The frame goes round the handle too, which stands half its width past each end.
    UiRect selectionFrame(const UiRect& screen) const override;

    static void Describe(TypeBuilder<Slider>& t);

private:
    float clampValue(float v) const;
    void showPercent();
    float value_ = 0;
};
