// Button and slider behaviour.
#include "platform/assets/TypeBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

void Button::onSubmit() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::Describe(TypeBuilder<Button>& t) {
    describeSelectable(t);
    t.field("onClick", &Button::onClick);
}

float Slider::clampValue(float v) const {
    // std::clamp needs its limits in order, so a slider running from 10 down to 0 is clamped to
    // 0..10.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    showPercent();
}

// The comparison uses the clamped value, so pushing against an end raises no event. The value and
// the label are updated before the listeners run, which lets them read the new state.
void Slider::setValue(float v) {
    float next = clampValue(v);
    if (next == value_) return;
    value_ = next;
    showPercent();
    onValueChanged.Invoke();
}

void Slider::showPercent() {
    // Rounds to the nearest whole percent: 0.256 shows as 26 %.
    if (TextGraphic* t = percentLabel.get())
        t->text = std::to_string(static_cast<int>(std::lround(math::clamp01(normalizedValue()) * 100))) + " %";
}

// Equal limits give 0 instead of a division by zero. Reversed limits work too: 7 between 10 and 0
// is -3 / -10 = 0.3.
float Slider::normalizedValue() const { return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue); }

// The result tells whether the slider claims the move. Up and Down are refused, while Left and
// Right are claimed even when it cannot be used.
bool Slider::onMove(MoveDirection d) {
    if (d != MoveDirection::Left && d != MoveDirection::Right) return false;
    if (!IsInteractable()) return true;
    // A tenth of the range, so 5 on a slider from 0 to 50.
    float step = wholeNumbers ? 1 : (maxValue - minValue) * 0.1f;
    setValue(value_ + (d == MoveDirection::Right ? step : -step));
    return true;
}

void Slider::onPointerDrag(Vec2 screen) {
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt || !IsInteractable() || rt->screenRect().w <= 0) return;
    const UiRect& r = rt->screenRect();
    // The value follows the pointer's position, not its movement: x 150 on a slider from 100 to
    // 300 gives 0.25, which is 2.5 in a range of 0 to 10.
    float f = math::clamp01((screen.x - r.x) / r.w);
    setValue(minValue + (maxValue - minValue) * f);
}

void Slider::paintWidget(UiPainter& p, UiResources&, const UiRect& s, Vec2 k) {
    Graphic* g = tintTarget();
    Color tint = g ? g->tint : Color::white();
    auto tinted = [&](Color c) { return Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a); };
    float trackH = s.h * std::clamp(trackHeight, 0.0f, 1.0f);
    // The track is centred in the height: at 40 pixels and a trackHeight of 0.5 it is 20 high and
    // starts 10 down.
    UiRect track{s.x, s.y + (s.h - trackH) / 2, s.w, trackH};
    float f = math::clamp01(normalizedValue());
    UiRect fill{track.x, track.y, track.w * f, track.h};
    if (sprite.empty()) {
        p.drawRect(track, tinted(trackColor));
        p.drawRect(fill, tinted(fillColor));
    } else {
        // Borders shrink together on a thin bar, so it stays a pill.
        p.drawImage(track, sprite, tinted(trackColor), Vec4(border), k.x);
        if (fill.w > 0) p.drawImage(fill, sprite, tinted(fillColor), Vec4(border), k.x);
    }
    if (handleColor.a <= 0) return;
    float handle = s.h;
    // The knob is centred on the end of the fill, so at either limit half of it hangs outside the
    // rectangle.
    UiRect knob{s.x + s.w * f - handle / 2, s.y, handle, handle};
    if (handleSprite.empty()) p.drawRect(knob, tinted(handleColor));
    else p.drawImage(knob, handleSprite, tinted(handleColor), Vec4(0), 1);
}

UiRect Slider::selectionFrame(const UiRect& s) const {
    if (handleColor.a <= 0) return s;
    // Widened by the knob's overhang: a slider 200 wide and 20 high gets a frame 220 wide that
    // starts 10 further left.
    return {s.x - s.h / 2, s.y, s.w + s.h, s.h};
}

void Slider::Describe(TypeBuilder<Slider>& t) {
    describeSelectable(t);
    // "value" is bound to the member itself, so filling it raises no event, while the SetValue
    // operation goes through the setter.
    t.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value_)
        .field("trackColor", &Slider::trackColor)
        .field("fillColor", &Slider::fillColor)
        .field("handleColor", &Slider::handleColor)
        .field("trackHeight", &Slider::trackHeight)
        .field("sprite", &Slider::sprite)
        .field("border", &Slider::border)
        .field("handleSprite", &Slider::handleSprite)
        .field("percentLabel", &Slider::percentLabel)
        .field("onValueChanged", &Slider::onValueChanged)
        .operation("SetValue", &Slider::setValue);
}
