// Keyboard and mouse state of the current frame: held, went down, went up.
#pragma once

#include "platform/core/Math.h"
#include "platform/input/Key.h"

#include <array>
#include <bitset>

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class Keyboard {
public:
    bool held(Key k) const { return valid(k) && held_[index(k)]; }
    bool wentDown(Key k) const { return valid(k) && down_[index(k)]; }
    bool wentUp(Key k) const { return valid(k) && up_[index(k)]; }
    // Any key or mouse button held (or clicked in this frame).
    bool anyKey() const { return held_.any() || mouseHeld_.any() || mouseDown_.any(); }
    bool anyKeyDown() const { return down_.any() || mouseDown_.any(); }
    // The first key (by scan code) that went down in this frame, Key::None when none did.
    Key firstKeyDown() const;

    bool mouseHeld(MouseButton b) const { return mouseHeld_[static_cast<size_t>(b)]; }
    bool mouseWentDown(MouseButton b) const { return mouseDown_[static_cast<size_t>(b)]; }
    bool mouseWentUp(MouseButton b) const { return mouseUp_[static_cast<size_t>(b)]; }
    // Pointer position as fractions of the window, 0 0 = top left.
    Vec2 mousePosition() const { return mousePos_; }
    // How far the mouse moved in this frame, in window widths and heights (down
    // positive); it also moves while the cursor is locked.
    Vec2 mouseMotion() const { return mouseMotion_; }

    bool cursorLocked() const { return cursorLocked_; }
    void setCursorLocked(bool on) { cursorLocked_ = on; }
    bool cursorVisible() const { return cursorVisible_; }
    void setCursorVisible(bool on) { cursorVisible_ = on; }

    // Fed by the window backend and the input-script replay.
    void press(Key k);
    void release(Key k);
    void pressMouse(MouseButton b, Vec2 pos);
    void releaseMouse(MouseButton b, Vec2 pos);
    void moveMouse(Vec2 pos) { moveMouse(pos, pos - mousePos_); }
    void moveMouse(Vec2 pos, Vec2 motion) {
        mousePos_ = pos;
        mouseMotion_ += motion;
    }
    // Clears this frame's went-down and went-up marks (at the start of each frame).
    // Start of a frame's input: a key that went down and up again since the last frame
    // (a quick tap, or events a browser hands over together) reads as held for this one
    // frame, so whatever polls held keys sees the press; newFrame lets it go.
    void holdTaps();
    void newFrame();
    void releaseAll();

private:
    static bool valid(Key k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < static_cast<int>(Key::Count); }
    static size_t index(Key k) { return static_cast<size_t>(k); }
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    std::bitset<kKeys> held_, down_, up_, tapped_;
    std::bitset<3> mouseHeld_, mouseDown_, mouseUp_;
    Vec2 mousePos_{0.5f, 0.5f};
    Vec2 mouseMotion_{0};
    bool cursorLocked_ = false;
    bool cursorVisible_ = true;
};
