// libFuzzer entry point for the ghost files (ghosts/LevelN.ghost): any input reads or
// fails with GhostFormatError; what reads writes a file that reads back to the same run.
#include "game/ghost/GhostFile.h"

#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GhostRun run;
    try {
        run = ghost::readGhost(std::span<const std::uint8_t>(data, size));
    } catch (const GhostFormatError&) {
        return 0;
    }
    const GhostRun again = ghost::readGhost(ghost::writeGhost(run));
    if (again.level != run.level || again.bestSeconds != run.bestSeconds || again.skinId != run.skinId || again.samples != run.samples)
        std::abort();
    return 0;
}
