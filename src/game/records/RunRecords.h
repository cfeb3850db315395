// The records side of one run: the time at each button against the best run's (the
// splits shown on the HUD), and at the finish the medal won, the place in the level's
// table of five and the new splits, kept in the records file. The level controller
// makes it when the run starts and tells it of every button and of the finish.
#pragma once

#include "game/records/MedalTimes.h"
#include "game/records/RecordsFile.h"
#include "platform/core/Component.h"

#include <optional>

class RunRecords : public Component {
public:
    struct Outcome {
        std::uint32_t hundredths = 0;
        Medal medal = Medal::None;      // won by this run
        Medal bestMedal = Medal::None;  // the level's best after it
        std::optional<MedalTimes> times;
        std::optional<std::size_t> place;  // in the table of five, from 0
    };

    // A new "Records" object in the level's scene.
    static RunRecords& start(Scene& scene, int level);

    // The button numbered `index` (from 0) was pressed `seconds` into the run: the
    // difference to the best run at that button, in hundredths (negative: ahead), when
    // the best run has one. Shown on the HUD's split line.
    std::optional<int> buttonPressed(std::size_t index, float seconds);
    // The run finished after `seconds`: enters it in the records and keeps them.
    const Outcome& runFinished(float seconds);

    const std::optional<Outcome>& outcome() const { return outcome_; }
    const LevelRecords& stored() const { return stored_; }
    const std::vector<std::uint32_t>& splits() const { return splits_; }

    // The medal after `m` (bronze after none...), none after gold.
    static Medal nextMedal(Medal m);
    static std::uint32_t toHundredths(float seconds);

private:
    int level_ = 0;
    LevelRecords stored_;
    std::vector<std::uint32_t> splits_;
    std::optional<MedalTimes> times_;
    std::optional<Outcome> outcome_;
};
