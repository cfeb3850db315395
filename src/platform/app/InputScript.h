// Timed input events replayed as if a person made them (docs/input-script.md):
//   0.50 key down W
//   1.00 mouse down left 0.5 0.5
//   0.20 pad axis 0 leftx 1.0
//   0.40 touch down 1 0.2 0.8
//   9.00 quit
#pragma once

#include "platform/core/Math.h"

#include <stdexcept>
#include <string>
#include <vector>

struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        MouseMove,
        PadConnect,
        PadDisconnect,
        PadAxis,
        PadButtonDown,
        PadButtonUp,
        TouchDown,
        TouchMove,
        TouchUp,
        Quit
    };
    double time = 0;
    Kind kind = Kind::Quit;
    std::string name;  // key name, mouse button, pad axis or pad button
    int index = 0;     // pad index or finger id
    float value = 0;   // pad axis value
    Vec2 position{0};  // fractions of the window, 0 0 = top left
    int line = 0;
};

class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole script; events come back sorted by time (stable for equal times).
// A bad line throws InputScriptError naming the line.
std::vector<InputEvent> parseInputScript(const std::string& text, const std::string& fileName = "input script");
std::vector<InputEvent> loadInputScript(const std::string& path);

// Hands out the events that are due as the run's unscaled clock advances.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(std::vector<InputEvent> events) : events_(std::move(events)) {}
    // Events with time <= now that were not handed out yet.
    std::vector<InputEvent> due(double now);
    bool finished() const { return next_ >= events_.size(); }

private:
    std::vector<InputEvent> events_;
    size_t next_ = 0;
};
