/*
 * Reads a text script of timed input into a list of events and hands them out as a clock advances.
 * Each line is split into words and checked in full while parsing: word counts, names, ranges and
 * numbers. The first bad line throws an InputScriptError that starts with file and line, so a
 * faulty script is refused before any of it is replayed. The finished list is sorted by time, and
 * the player depends on that order, since it only moves a cursor forward and stops at the first
 * event still to come.
 */
#include "platform/app/InputScript.h"
#include "platform/core/WholeFile.h"
#include "platform/core/Log.h"

#include "platform/input/Key.h"
#include "platform/input/PadNames.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// What a message repeats of the script: a word of any length would otherwise be
// echoed whole (a 10 MB "key name" makes a 10 MB message).
constexpr size_t kEchoLength = 40;
// A word of 41 characters comes back as its first 40 followed by "... (41 characters)".
std::string echo(const std::string& w) {
    if (w.size() <= kEchoLength) return w;
    return w.substr(0, kEchoLength) + "... (" + std::to_string(w.size()) + " characters)";
}

// Splits at any whitespace, so indentation, tabs and the carriage return of a Windows line ending
// never end up in a word.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// stof alone would accept "1.5s" as 1.5, and also "inf" and "nan"; the length and isfinite checks
// refuse them. Every failure, including a value out of range, ends in the same message.
float number(const std::string& w, const std::string& what, const std::string& where) {
    try {
        size_t used = 0;
        float v = std::stof(w, &used);
        if (used != w.size() || !std::isfinite(v)) throw std::invalid_argument(w);
        return v;
    } catch (const std::exception&) {
        throw InputScriptError(where + ": " + what + " must be a number, found '" + echo(w) + "'");
    }
}

// For pad indexes and finger ids, so negative numbers are refused too. "2.5" fails because stoi
// stops at the point, having used 1 of 3 characters.
int integer(const std::string& w, const std::string& what, const std::string& where) {
    try {
        size_t used = 0;
        int v = std::stoi(w, &used);
        if (used != w.size() || v < 0) throw std::invalid_argument(w);
        return v;
    } catch (const std::exception&) {
        throw InputScriptError(where + ": " + what + " must be a whole number, found '" + echo(w) + "'");
    }
}

// Both ends are allowed: 0 0 is the top left corner and 1 1 the bottom right. The range test
// relies on number() having refused NaN, for which all four comparisons would be false.
Vec2 fraction(const std::string& x, const std::string& y, const std::string& where) {
    Vec2 p{number(x, "x", where), number(y, "y", where)};
    if (p.x < 0 || p.x > 1 || p.y < 0 || p.y > 1) throw InputScriptError(where + ": positions are fractions from 0 to 1");
    return p;
}

}  // namespace

std::vector<InputEvent> parseInputScript(const std::string& text, const std::string& fileName) {
    std::vector<InputEvent> events;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Without a '#', find gives npos and substr keeps the whole line. Lines left empty are
        // skipped, but they have already been counted, so messages name the line an editor shows.
        std::string line = raw.substr(0, raw.find('#'));
        auto w = words(line);
        if (w.empty()) continue;
        std::string where = fileName + ":" + std::to_string(lineNo);
        InputEvent e;
        e.line = lineNo;
        e.time = number(w[0], "the time", where);
        if (e.time < 0) throw InputScriptError(where + ": the time may not be negative");
        // Checks a minimum, and has to run before the words it covers are indexed: need(6) is what
        // makes w[5] valid. The form it is given is quoted in the message as the expected shape.
        auto need = [&](size_t n, const char* form) {
            if (w.size() < n) throw InputScriptError(where + ": expected '" + form + "'");
        };
        need(2, "TIME EVENT ...");
        const std::string& what = w[1];
        if (what == "quit") {
            e.kind = InputEvent::Kind::Quit;
        } else if (what == "key") {
            need(4, "TIME key down|up NAME");
            if (w[2] != "down" && w[2] != "up") throw InputScriptError(where + ": key events are 'down' or 'up'");
            e.kind = w[2] == "down" ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            // Key names may have spaces ("Left Shift").
            for (size_t i = 3; i < w.size(); ++i) e.name += (i > 3 ? " " : "") + w[i];
            // Checked here so that the later lookup, when the event is applied, can't come back
            // with Key::None for a parsed script.
            if (keyFromName(e.name) == Key::None) throw InputScriptError(where + ": unknown key name '" + echo(e.name) + "'");
        } else if (what == "mouse") {
            // Four words are enough to read w[2]; the exact count depends on it, 5 for a move and
            // 6 for a button.
            need(4, "TIME mouse down|up|move [BUTTON] X Y");
            if (w[2] == "move") {
                need(5, "TIME mouse move X Y");
                e.kind = InputEvent::Kind::MouseMove;
                e.position = fraction(w[3], w[4], where);
            } else {
                need(6, "TIME mouse down|up BUTTON X Y");
                if (w[2] != "down" && w[2] != "up") throw InputScriptError(where + ": mouse events are 'down', 'up' or 'move'");
                // applyInputEvent treats any name but right and middle as left, so a misspelt
                // button has to be stopped here.
                if (w[3] != "left" && w[3] != "right" && w[3] != "middle")
                    throw InputScriptError(where + ": mouse buttons are left, right and middle");
                e.kind = w[2] == "down" ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
                e.name = w[3];
                e.position = fraction(w[4], w[5], where);
            }
        } else if (what == "pad") {
            need(4, "TIME pad connect|disconnect|axis|button INDEX ...");
            e.index = integer(w[3], "the pad index", where);
            if (w[2] == "connect") {
                e.kind = InputEvent::Kind::PadConnect;
                // The kind is optional: "0 pad connect 0" leaves the name empty, and only a kind
                // that was given is checked.
                if (w.size() > 4) {
                    e.name = w[4];
                    if (!padKindFromName(e.name))
                        throw InputScriptError(where + ": pad kinds are xbox, playstation, nintendo and generic, not '" + echo(e.name) +
                                               "'");
                }
            } else if (w[2] == "disconnect") e.kind = InputEvent::Kind::PadDisconnect;
            else if (w[2] == "axis") {
                need(6, "TIME pad axis INDEX AXIS VALUE");
                e.kind = InputEvent::Kind::PadAxis;
                e.name = w[4];
                if (!padAxisFromName(e.name)) throw InputScriptError(where + ": unknown pad axis '" + echo(e.name) + "'");
                e.value = number(w[5], "the axis value", where);
                // The range is the same for every axis, both ends included.
                if (e.value < -1 || e.value > 1) throw InputScriptError(where + ": axis values go from -1 to 1");
            } else if (w[2] == "button") {
                need(6, "TIME pad button INDEX BUTTON down|up");
                e.name = w[4];
                if (!padButtonFromName(e.name)) throw InputScriptError(where + ": unknown pad button '" + echo(e.name) + "'");
                if (w[5] != "down" && w[5] != "up") throw InputScriptError(where + ": pad buttons go 'down' or 'up'");
                e.kind = w[5] == "down" ? InputEvent::Kind::PadButtonDown : InputEvent::Kind::PadButtonUp;
            } else {
                throw InputScriptError(where + ": unknown pad event '" + echo(w[2]) + "'");
            }
        } else if (what == "touch") {
            // Lifting a finger needs only its id, so "up" passes with 4 words and its position
            // keeps the default; "down" and "move" need 6.
            need(4, "TIME touch down|move|up FINGER [X Y]");
            e.index = integer(w[3], "the finger id", where);
            if (w[2] == "up") {
                e.kind = InputEvent::Kind::TouchUp;
            } else if (w[2] == "down" || w[2] == "move") {
                need(6, "TIME touch down|move FINGER X Y");
                e.kind = w[2] == "down" ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchMove;
                e.position = fraction(w[4], w[5], where);
            } else {
                throw InputScriptError(where + ": unknown touch event '" + echo(w[2]) + "'");
            }
        } else {
            throw InputScriptError(where + ": unknown event '" + echo(what) + "' (key, mouse, pad, touch, quit)");
        }
        events.push_back(std::move(e));
    }
    // Lines may be written in any order of time. The sort must be stable: a key pressed and
    // released at the same time has to stay in the order of the file, or the release could come
    // first.
    std::stable_sort(events.begin(), events.end(), [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
    return events;
}

std::vector<InputEvent> loadInputScript(const std::string& path) {
    std::string text;
    try {
        // 4u << 20 is 4194304 bytes, 4 MiB. A read failure is rethrown as InputScriptError, so
        // callers handle one type for unreadable and malformed scripts alike.
        text = readWholeText(path, 4u << 20);  // a device or a huge file is refused unread
    } catch (const WholeFileError& e) {
        throw InputScriptError(std::string(e.what()));
    }
    return parseInputScript(text, path);
}

std::vector<InputEvent> InputScriptPlayer::due(double now) {
    std::vector<InputEvent> out;
    while (next_ < events_.size() && events_[next_].time <= now + 1e-9) out.push_back(events_[next_++]);
    return out;
}
