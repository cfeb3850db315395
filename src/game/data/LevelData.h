// The best result of one level: its time and the day it was set.
#pragma once

#include "platform/serialization/DateTime.h"

struct LevelData {
    int id = 0;
    float displaySeconds = 0;  // the seconds part of the best time, 0 to 59
    float displayMinutes = 0;  // whole minutes
    // The local date (00:00) on which the time was set.
    nrbf::DateTime datebeat;

    LevelData() = default;
    // No time yet (0:00), dated today.
    explicit LevelData(int levelId) : id(levelId), datebeat(nrbf::DateTime::today()) {}

    // 0 minutes and 0 seconds: no time is stored.
    bool hasTime() const { return displayMinutes != 0 || displaySeconds != 0; }

    bool operator==(const LevelData&) const = default;
};
