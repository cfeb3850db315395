/*
 * Checks the texts a hub panel shows for a finished level and the scene name built from its
 * number. Each table row goes through finished(), which fills a LevelData by hand, and then
 * through both formatters.
 */
#include "game/hub/HubController.h"
#include "game/hub/LevelEnter.h"

#include <gtest/gtest.h>

namespace {

LevelData finished(float minutes, float seconds, nrbf::CalendarDate day) {
    LevelData d(3);
    d.displayMinutes = minutes;
    d.displaySeconds = seconds;
    d.datebeat = nrbf::DateTime::fromDate(day);
    return d;
}

struct PortalTextCase {
    float minutes, seconds;
    nrbf::CalendarDate day;
    const char* time;
    const char* date;
};

TEST(LevelEnter, TheBestTimeAndItsDayReadAsThePanelShowsThem) {
    // Two digits are a minimum, so 100 minutes stay 100:59. The month is padded but the day is
    // not, and the year 999 fills up to 0999.
    const PortalTextCase cases[] = {
        {0, 42, {2024, 3, 5}, "00:42", "5/03/2024"},
        {1, 5, {2025, 12, 31}, "01:05", "31/12/2025"},
        {12, 0, {999, 1, 1}, "12:00", "1/01/0999"},
        {100, 59, {2026, 10, 10}, "100:59", "10/10/2026"},
    };
    for (const auto& c : cases) {
        LevelData d = finished(c.minutes, c.seconds, c.day);
        EXPECT_EQ(LevelEnter::FormatBestTime(d), c.time);
        EXPECT_EQ(LevelEnter::FormatDate(d), c.date);
    }
}

TEST(HubController, ALevelNumberNamesItsScene) {
    EXPECT_EQ(HubController::LevelScene(1), "Level1");
    EXPECT_EQ(HubController::LevelScene(22), "Level22");
}

}  // namespace
