// The button-rush executable: command line, window or headless backend, the main
// loop, input-script replay and scene snapshots.
#pragma once

struct GameDefinition;

int runApplication(int argc, char** argv, const GameDefinition& game);
