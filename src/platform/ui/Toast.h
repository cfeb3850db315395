// The toast message: a short text shown for a few seconds of real time at the top
// centre or the bottom right of the screen. A new toast replaces the one showing.
#pragma once

#include "platform/assets/EnumNames.h"
#include "platform/core/Math.h"

#include <string>

class UiPainter;
class UiResources;

enum class ToastPosition { TopCenter, BottomRight };
template <>
struct EnumNames<ToastPosition> {
    static constexpr std::pair<ToastPosition, const char*> values[] = {{ToastPosition::TopCenter, "TopCenter"},
                                                                       {ToastPosition::BottomRight, "BottomRight"}};
};

class Toast {
public:
    // The engine's toast service; throws when the interface is not installed.
    static Toast& current();

    void show(const std::string& text, float seconds, const Color& color, ToastPosition where = ToastPosition::BottomRight);
    bool visible() const { return remaining_ > 0; }
    const std::string& text() const { return text_; }
    Color color() const { return color_; }
    ToastPosition position() const { return position_; }

    void advance(float realDelta) { remaining_ -= realDelta; }
    void paint(UiPainter& p, UiResources& r, Vec2 screen, float scale) const;

private:
    std::string text_;
    Color color_ = Color::white();
    ToastPosition position_ = ToastPosition::BottomRight;
    float remaining_ = 0;
};
