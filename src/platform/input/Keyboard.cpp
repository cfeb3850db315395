/*
 * Turns press and release events into bitsets: held bits last across frames, while down marks, up
 * marks and mouse motion gather until newFrame clears them. holdTaps belongs after the events and
 * before anything polls held keys.
 */
#include "platform/input/Keyboard.h"

void Keyboard::press(Key k) {
    if (!valid(k)) return;
    // A repeated press of a held key marks no second edge.
    if (!held_[index(k)]) down_[index(k)] = true;
    held_[index(k)] = true;
}

void Keyboard::release(Key k) {
    if (!valid(k)) return;
    if (held_[index(k)]) up_[index(k)] = true;
    held_[index(k)] = false;
}

void Keyboard::pressMouse(MouseButton b, Vec2 pos) {
    auto i = static_cast<size_t>(b);
    mousePos_ = pos;
    if (!mouseHeld_[i]) mouseDown_[i] = true;
    mouseHeld_[i] = true;
}

void Keyboard::releaseMouse(MouseButton b, Vec2 pos) {
    auto i = static_cast<size_t>(b);
    mousePos_ = pos;
    if (mouseHeld_[i]) mouseUp_[i] = true;
    mouseHeld_[i] = false;
}

void Keyboard::holdTaps() {
    // A key that was released and pressed again is still held, so it stays out and newFrame cannot
    // let go of it.
    tapped_ = down_ & up_ & ~held_;
    held_ |= tapped_;
}

void Keyboard::newFrame() {
    // Has to precede the reset, which forgets which held bits were only taps.
    held_ &= ~tapped_;
    tapped_.reset();
    down_.reset();
    up_.reset();
    mouseDown_.reset();
    mouseUp_.reset();
    mouseMotion_ = Vec2(0);
}

void Keyboard::releaseAll() {
    for (size_t i = 0; i < kKeys; ++i)
        if (held_[i]) up_[i] = true;
    held_.reset();
    mouseUp_ |= mouseHeld_;
    mouseHeld_.reset();
}

Key Keyboard::firstKeyDown() const {
    if (!down_.any()) return Key::None;
    for (size_t i = 1; i < kKeys; ++i)
        if (down_[i]) return static_cast<Key>(static_cast<int>(i));
    return Key::None;
}
