// A level's three medal times, kept beside its par in scenes/LevelN.par.json (the level
// generators write them): a run at or under a medal's time wins it.
#pragma once

#include "game/records/RecordsFile.h"

#include <optional>
#include <string>

class Engine;

struct MedalTimes {
    float gold = 0, silver = 0, bronze = 0;  // seconds, gold < silver < bronze

    float timeOf(Medal m) const { return m == Medal::Gold ? gold : m == Medal::Silver ? silver : bronze; }
    // The medal a run of `hundredths` wins.
    Medal medalFor(std::uint32_t hundredths) const;
};

namespace records {

// The level's medal times from its par file; nothing (and one warning) when the file or
// its times are missing or wrong.
std::optional<MedalTimes> medalTimes(Engine& engine, int level);

// The medal's name key ("ui_medal_gold"...), empty for none.
std::string medalKey(Medal m);
// The medal's colour on the interface.
struct MedalColour {
    float r, g, b;
};
MedalColour medalColour(Medal m);

}  // namespace records
