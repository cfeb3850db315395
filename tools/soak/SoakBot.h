// A player that never tires: random moves, jumps, walks and camera turns with
// the keyboard and a gamepad, and now and then a restart (R), a pause and
// resume (Escape) or a change to another level. Seeded, so a run can be
// repeated.
#pragma once

#include "platform/app/InputScript.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class Engine;

struct SoakCounts {
    uint64_t restarts = 0;
    uint64_t pauses = 0;
    uint64_t levelChanges = 0;
    uint64_t leftTheLevels = 0;  // times a panel's button took the player out of the levels
};

class SoakBot {
public:
    SoakBot(uint64_t seed, std::vector<std::string> levels);

    // The input of the coming frame, applied to the engine's input state.
    void play(Engine& engine);
    const SoakCounts& counts() const { return counts_; }

private:
    void press(Engine& engine, const std::string& key, bool down);
    // Down for one frame: the key's press is seen once.
    void tap(Engine& engine, const std::string& key);
    void chooseMove(Engine& engine);
    void chooseAction(Engine& engine);
    void changeLevel(Engine& engine, const std::string& level);
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    std::mt19937_64 random_;
    std::vector<std::string> levels_;
    std::vector<std::string> held_;
    std::vector<std::string> tapped_;
    int moveFrames_ = 0;    // frames until the next move pattern
    int actionFrames_ = 0;  // frames until the next restart, pause or level change
    int awayFrames_ = 0;    // frames until the player goes back from outside the levels
    int pausedFrames_ = 0;  // frames until a pause is lifted (0: not paused by the bot)
    bool padConnected_ = false;
    SoakCounts counts_;
};
