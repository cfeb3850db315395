// A game's executable: command line, window or headless backend, the main loop,
// input-script replay and scene snapshots. Start-up and the main loop are apart, the
// loop a frame at a time.
#pragma once

struct GameDefinition;

int runApplication(int argc, char** argv, const GameDefinition& game);
