/*
 * Checks the text format for scripted input and the player that replays it. A script is parsed
 * into a list of events ordered by time, and the player hands out those whose time has come as it
 * is asked with later times. A malformed script is refused with an error that names the source,
 * the line and the fault, and that stays short however long the offending text is.
 */
#include "platform/app/InputScript.h"

#include <gtest/gtest.h>

namespace {

// The script is out of order on purpose and opens with an empty line, and one event has a comment
// behind it; ten events must remain. Left Shift shows that a key name may contain a space.
TEST(InputScript, ParsesEveryKindOfEventAndSortsByTime) {
    auto events = parseInputScript(R"(
0.50 key down W          # comment after an event
2.50 key up W
1.00 mouse down left 0.5 0.5
0.00 pad connect 0
0.10 pad connect 1 playstation
0.20 pad axis 0 leftx 1.0
0.30 pad button 0 a down
0.40 touch down 1 0.2 0.8
0.45 key down Left Shift
9.00 quit
)");
    ASSERT_EQ(events.size(), 10u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::PadConnect);
    EXPECT_EQ(events[0].name, "");
    EXPECT_EQ(events[1].kind, InputEvent::Kind::PadConnect);
    EXPECT_EQ(events[1].index, 1);
    EXPECT_EQ(events[1].name, "playstation");
    EXPECT_EQ(events[2].kind, InputEvent::Kind::PadAxis);
    EXPECT_EQ(events[2].name, "leftx");
    EXPECT_FLOAT_EQ(events[2].value, 1.0f);
    EXPECT_EQ(events[3].kind, InputEvent::Kind::PadButtonDown);
    EXPECT_EQ(events[4].kind, InputEvent::Kind::TouchDown);
    EXPECT_FLOAT_EQ(events[4].position.y, 0.8f);
    EXPECT_EQ(events[5].name, "Left Shift");
    EXPECT_EQ(events[6].name, "W");
    EXPECT_EQ(events.back().kind, InputEvent::Kind::Quit);
}

TEST(InputScript, BadLinesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc key down W", ":1: the time must be a number"},
        {"\n0.1 key down NotAKey", ":2: unknown key name 'NotAKey'"},
        {"0.1 mouse down left 1.5 0.5", "fractions from 0 to 1"},
        {"0.1 pad axis 0 leftx 3", "axis values go from -1 to 1"},
        {"0.1 jump", "unknown event 'jump'"},
        {"-1 quit", "may not be negative"},
        {"0.1 touch down 1", "TIME touch down|move FINGER X Y"},
        {"0.1 pad axis 0 sideways 0.5", "unknown pad axis 'sideways'"},
        {"0.1 pad button 0 z down", "unknown pad button 'z'"},
        {"0.1 pad connect 0 sega", "pad kinds are xbox, playstation, nintendo and generic, not 'sega'"},
    };
    for (auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            parseInputScript(text, "s.txt");
            ADD_FAILURE() << "accepted";
        } catch (const InputScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(InputScript, AHugeUnknownNameIsCutInTheMessage) {
    // 10 << 20 is 10 * 1048576 = 10485760, the length the shortened message has to state.
    const std::string huge(10 << 20, 'Q');  // 10 MB
    // The long name is put in turn where a key, an event, an axis and a time belong, since each is
    // refused by a different check and each message must be cut.
    for (const std::string& text : {"0.1 key down " + huge, "0.1 " + huge, "0.1 pad axis 0 " + huge + " 1", huge + " quit"}) {
        try {
            parseInputScript(text, "s.txt");
            ADD_FAILURE() << "accepted";
        } catch (const InputScriptError& e) {
            std::string m = e.what();
            EXPECT_LT(m.size(), 200u) << m.substr(0, 200);
            EXPECT_NE(m.find("QQQQ... (10485760 characters)"), std::string::npos) << m.substr(0, 200);
        }
    }
}

// At 0.05 nothing is due; at 0.15 the press from 0.1 is handed out, and asking again at the same
// time gives nothing. A jump to 5 still delivers the release from 0.2, so long frames lose no
// events.
TEST(InputScript, ThePlayerHandsOutEachEventOnceWhenDue) {
    InputScriptPlayer player(parseInputScript("0.1 key down W\n0.2 key up W\n"));
    EXPECT_TRUE(player.due(0.05).empty());
    EXPECT_EQ(player.due(0.15).size(), 1u);
    EXPECT_TRUE(player.due(0.15).empty());
    EXPECT_EQ(player.due(5).size(), 1u);
    EXPECT_TRUE(player.finished());
}

}  // namespace
