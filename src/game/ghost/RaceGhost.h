// Ghosts to share: the best run's ghost written to a file of the player's choosing
// (--export-ghost), and a shared one raced beside the player as a second ghost, from
// --race FILE or from the data folder's ghosts/race/ (the fastest one of the level).
#pragma once

#include "game/ghost/GhostFile.h"

#include <optional>
#include <string>

class Engine;

// The files given on the command line (--race), kept for the session's levels.
struct RaceFiles {
    std::string file;
};

namespace ghost {

// "<folder>/ghosts/race".
std::string raceFolderIn(const std::string& dataFolder);

// The run to race in `level`: --race's file when it is a good ghost of this level, else
// the fastest good ghost of this level in the race folder. Each file that cannot be used
// is named in one warning with the reason. Never throws.
std::optional<GhostRun> findRaceGhost(Engine& engine, int level);

// The run's time, from its steps.
float runSeconds(const GhostRun& run);

// Writes the level's stored ghost (its backup when the ghost is damaged) to `target`.
// Returns an error text, empty on success.
std::string exportGhost(const std::string& dataFolder, const std::string& levelName, const std::string& target);

}  // namespace ghost
