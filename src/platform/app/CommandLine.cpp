/*
 * Declares the engine's options and the game's own on a CLI11 parser, lets it write most values
 * straight into the caller's CommandLine, then finishes those that need more work. Snapshot and
 * screenshot requests, and game options of several words, are first gathered in local containers,
 * because the parser can only deliver them as lists of words. Those containers are bound by
 * reference, so they are declared before the parse and read only after it has succeeded. An exit
 * code comes back for help, a refused option or a bad frame number; otherwise nothing does and the
 * run may go on.
 */
#include "platform/app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <map>

namespace {
// 7 days * 24 h * 3600 s * 60 frames = 36288000. The help text of --frames spells the number out,
// so the two have to change together.
constexpr std::uint64_t kMaxFrames = 7ull * 24 * 3600 * 60;
}  // namespace

// When an exit code is returned, `out` may already be partly filled.
std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& out, const std::string& description,
                                    const std::vector<GameOption>& gameOptions) {
    CLI::App app{description};
    app.add_flag("--headless", out.headless, "No window and no sound device; fixed frame time of 1/60 s (see --fps)");
    app.add_option("--fps", out.headlessFps, "Frames per second of a headless run (a fixed frame time of 1/N s)")
        ->check(CLI::Range(1, 1000));
    app.add_flag("--fixed-step", out.fixedStep,
                 "With a window too, each frame is 1/60 s (see --fps) however long it took: a scripted run repeats frame for frame");
    app.add_option("--scene", out.scene, "Start in this scene instead of the first scene of the build");
    // At most a week of frames at 60 per second: -1 or a huge count would run forever.
    app.add_option("--frames", out.frames, "Quit with status 0 after this many frames (1 to 36288000)")
        ->check(CLI::Range(std::uint64_t{1}, kMaxFrames));
    app.add_option("--data-dir", out.dataDir, "Folder for saves, settings and the log (default: the user's data folder)");
    app.add_option("--assets", out.assetDir, "Folder the game's assets are read from");
    app.add_option("--check-scene", out.checkScene, "Load and validate one scene or template file, print every fault, exit 1 on any");
    app.add_flag("--list-components", out.listComponents, "Print every component type scene files may use, with its fields and operations");
    app.add_option("--input-script", out.inputScript, "Replay timed input events from this file (see docs/input-script.md)")
        ->check(CLI::ExistingFile);
    std::vector<std::string> snaps;
    // Each use takes exactly two words, and TakeAll strings repeated uses into one flat list:
    // "--snapshot-at 10 a.json --snapshot-at 20 b.json" gives {10, a.json, 20, b.json}. Without
    // allow_extra_args(false) one use could go on taking the words after its pair.
    app.add_option("--snapshot-at", snaps, "FRAME FILE: write the whole scene as JSON after that frame (repeatable)")
        ->expected(2)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false);
    std::vector<std::string> shots;
    app.add_option("--screenshot-at", shots, "FRAME FILE: save the picture of that frame as PNG (repeatable)")
        ->expected(2)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false);
    app.add_option("--ads", out.ads, "How the stand-in advertising network answers")->check(CLI::IsMember({"fill", "nofill", "offline"}));
    app.add_option("--ads-latency", out.adsLatency, "Seconds the advertising network takes to answer")->check(CLI::NonNegativeNumber);
    app.add_option("--games", out.games, "How the stand-in games service answers the sign-in")
        ->check(CLI::IsMember({"signin", "fail", "cancel"}));
    app.add_option("--seed", out.seed, "Seed of the random numbers, so a scripted run repeats");
    app.add_flag("--touch", out.touch, "The mouse acts as a finger, for the on-screen touch controls");
    app.add_flag("--fullscreen", out.fullscreen, "Start in fullscreen (F11 switches)");
    app.add_option("--width", out.width, "Window width")->check(CLI::Range(160, 16384));
    app.add_option("--height", out.height, "Window height")->check(CLI::Range(120, 16384));
    app.add_option("--quality", out.quality, "Start with this quality preset (0 low, 1 medium, 2 high)")->check(CLI::Range(0, 2));
    app.add_option("--shadows", out.shadows, "Start with this shadow mode (0 none, 1 hard, 2 hard and soft)")->check(CLI::Range(0, 2));
    // The parser keeps references to the values of this map while more options are added. std::map
    // never moves its elements on insertion; a container that does would leave those references
    // dangling.
    std::map<std::string, std::vector<std::string>> words;  // the options of several words
    for (const GameOption& option : gameOptions) {
        // A one-word option is bound directly to its entry in out.gameOptions, which therefore
        // exists, empty, even when the option isn't given.
        if (option.values > 1) app.add_option("--" + option.name, words[option.name], option.help)->expected(option.values);
        else app.add_option("--" + option.name, out.gameOptions[option.name], option.help);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives here as a ParseError too: exit() prints the help and gives 0,
        // or prints the fault and gives another status.
        return app.exit(e);
    }
    for (auto& [name, given] : words) {
        if (given.empty()) continue;
        std::string joined;
        // The words "3" and "run.bin" become "3\nrun.bin", which CommandLine::gameOptionValues
        // splits again.
        for (size_t i = 0; i < given.size(); ++i) joined += (i ? "\n" : "") + given[i];
        out.gameOptions[name] = joined;
    }
    auto frames = [](const std::vector<std::string>& pairs, const char* option, std::vector<std::pair<uint64_t, std::string>>& into) {
        for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
            try {
                size_t used = 0;
                unsigned long long frame = std::stoull(pairs[i], &used);
                // stoull stops at the first character it can't use, so "12x" would pass as 12;
                // comparing the used length refuses it. The throw lands in the same catch as
                // stoull's own errors for no digits or a number too large.
                if (used != pairs[i].size()) throw std::invalid_argument("frame");
                into.emplace_back(frame, pairs[i + 1]);
            } catch (const std::exception&) {
                std::fprintf(stderr, "%s: '%s' is not a frame number\n", option, pairs[i].c_str());
                return false;
            }
        }
        return true;
    };
    if (!frames(snaps, "--snapshot-at", out.snapshots) || !frames(shots, "--screenshot-at", out.screenshots)) return 2;
    return std::nullopt;
}
