// The command line of button-rush.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct CommandLine {
    bool headless = false;
    int headlessFps = 60;          // the fixed frame rate of a headless run
    std::string scene;             // start here instead of the first scene of the build
    std::optional<uint64_t> frames;  // quit with status 0 after this many frames
    std::string dataDir;
    std::string assetDir;
    std::string checkScene;        // validate one scene or template file and exit
    bool listComponents = false;   // print every component type with its fields and operations
    std::string inputScript;
    std::vector<std::pair<uint64_t, std::string>> snapshots;  // frame, file
    std::vector<std::pair<uint64_t, std::string>> screenshots;  // frame, PNG file
    std::string lang;              // language override ("es", "fr", ...)
    std::string printText;         // print the text of this key in the chosen language and exit
    std::vector<std::string> exportGhost;  // LEVEL FILE: write that level's best run's ghost to FILE and exit
    std::string race;              // a ghost file to race beside the player
    uint64_t seed = 12345;
    std::string ads;               // fill, nofill or offline; empty: the preferences (else fill)
    std::optional<float> adsLatency;  // seconds the stand-in advertising network takes to answer
    std::string games = "signin";  // how the stand-in games service answers: signin, fail or cancel
    bool fullscreen = false;
    bool touch = false;            // the mouse acts as a finger (on-screen controls on the desktop)
    int width = 1280;
    int height = 720;
    std::optional<int> quality;  // quality preset 0..2 instead of the engine's (the options may change it)
    std::optional<int> shadows;  // shadow mode 0 none, 1 hard, 2 hard and soft
};

// Parses argv. Returns the exit code to stop with (help, bad arguments), or nothing to go on.
std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& out);
