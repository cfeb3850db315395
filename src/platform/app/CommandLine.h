// The command line of a game on the engine.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An option of the game's own (`--NAME VALUE`), registered by its definition.
struct GameOption {
    std::string name;  // without the dashes
    std::string help;
    int values = 1;  // how many words follow it ("--export-ghost LEVEL FILE": 2)
};

struct CommandLine {
    bool headless = false;
    int headlessFps = 60;            // the fixed frame rate of a headless run
    bool fixedStep = false;          // with a window too, each frame is 1/headlessFps s
    std::string scene;               // start here instead of the first scene of the build
    std::optional<uint64_t> frames;  // quit with status 0 after this many frames
    std::string dataDir;
    std::string assetDir;
    std::string checkScene;       // validate one scene or template file and exit
    bool listComponents = false;  // print every component type with its fields and operations
    std::string inputScript;
    std::vector<std::pair<uint64_t, std::string>> snapshots;    // frame, file
    std::vector<std::pair<uint64_t, std::string>> screenshots;  // frame, PNG file
    uint64_t seed = 12345;
    std::string ads;                  // fill, nofill or offline; empty: the preferences (else fill)
    std::optional<float> adsLatency;  // seconds the stand-in advertising network takes to answer
    std::string games = "signin";     // how the stand-in games service answers: signin, fail or cancel
    bool fullscreen = false;
    bool touch = false;  // the mouse acts as a finger (on-screen controls on the desktop)
    int width = 1280;
    int height = 720;
    std::optional<int> quality;  // quality preset 0..2 instead of the engine's (the options may change it)
    std::optional<int> shadows;  // shadow mode 0 none, 1 hard, 2 hard and soft
    // The game's own options by name (GameDefinition::options); empty when not given.
    std::map<std::string, std::string, std::less<>> gameOptions;
    // An option of several words gives them joined by '\n' (gameOptionValues splits them).
    std::string gameOption(std::string_view name) const {
        auto it = gameOptions.find(name);
        return it == gameOptions.end() ? std::string() : it->second;
    }
    std::vector<std::string> gameOptionValues(std::string_view name) const {
        std::vector<std::string> values;
        std::string all = gameOption(name);
        for (size_t start = 0; !all.empty() && start <= all.size();) {
            size_t end = all.find('\n', start);
            if (end == std::string::npos) end = all.size();
            values.push_back(all.substr(start, end - start));
            start = end + 1;
        }
        return values;
    }
};

// Parses argv with the engine's options and the game's own; `description` heads the
// help. Returns the exit code to stop with (help, bad arguments), or nothing to go on.
std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& out, const std::string& description = {},
                                    const std::vector<GameOption>& gameOptions = {});
