// The ghost files of the data folder: ghosts/LevelN.ghost, the best run of level N.
//
//   offset  size  field (little-endian)
//   0       4     magic "BRGH"
//   4       2     format version (1)
//   6       2     level number
//   8       4     the best time the run set, whole seconds (as save.dat keeps it)
//   12      4     skin id the run was played with
//   16      4     microseconds per step (20000)
//   20      4     step count
//   24      4     byte count of the steps
//   28      n     the steps (GhostTrack)
//   28+n    4     CRC-32 of every byte before it
//
// Written like save.dat: atomically, the previous good file kept as LevelN.ghost.bak
// and read when the file itself is damaged.
#pragma once

#include "game/ghost/GhostTrack.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct GhostRun {
    int level = 0;
    std::uint32_t bestSeconds = 0;
    int skinId = 0;
    float stepSeconds = 0.02f;
    std::vector<GhostSample> samples;
};

namespace ghost {

constexpr std::uint16_t kFormatVersion = 1;

std::vector<std::uint8_t> writeGhost(const GhostRun& run);
// The run in `bytes`; throws GhostFormatError saying what is wrong (not a ghost file,
// another version, cut short, damaged).
GhostRun readGhost(std::span<const std::uint8_t> bytes);

// "<folder>/ghosts/Level<N>.ghost".
std::string ghostPathIn(const std::string& dataFolder, int level);

// Writes the run as the level's ghost, keeping the previous readable one as the
// backup. Creates the ghosts folder. Throws when it cannot be written.
void storeGhost(const std::string& dataFolder, const GhostRun& run);

// The level's ghost when one is there that belongs to `bestSeconds` (0: the level has
// no best time, so no ghost belongs to it); otherwise
// nothing, and a file that is there but cannot be used is named in one warning with
// the reason. Never throws, never writes.
std::optional<GhostRun> loadGhost(const std::string& dataFolder, int level, std::uint32_t bestSeconds);

}  // namespace ghost
