/*
 * Turns seeded random draws into key and gamepad events for the coming frame. Each call of play()
 * first lets go of the keys tapped in the call before, then handles one of three states: outside
 * the listed levels, paused by the bot, or playing. While playing, two countdowns decide when the
 * held keys and sticks are drawn anew and when a restart, pause or level change comes. One
 * generator serves all draws, so an added or reordered draw changes the rest of a seed's run.
 */
#include "SoakBot.h"

#include "game/player/GameHelpers.h"
#include "platform/app/ScriptedInput.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kMoveKeys{"W", "A", "S", "D"};

InputEvent keyEvent(const std::string& key, bool down) {
    InputEvent e;
    e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    e.name = key;
    return e;
}

InputEvent padAxis(const std::string& axis, float value) {
    InputEvent e;
    e.kind = InputEvent::Kind::PadAxis;
    e.name = axis;
    e.value = value;
    return e;
}

}  // namespace

SoakBot::SoakBot(uint64_t seed, std::vector<std::string> levels) : random_(seed), levels_(std::move(levels)) {
    // Only the first action waits; moveFrames_ starts at 0, so the first play() inside a level
    // picks a move at once.
    actionFrames_ = between(120, 900);
}

void SoakBot::press(Engine& engine, const std::string& key, bool down) { applyInputEvent(engine, keyEvent(key, down)); }

void SoakBot::chooseMove(Engine& engine) {
    // Old keys go up before the new draw, or a key not drawn again would stay down for good.
    for (const std::string& key : held_) press(engine, key, false);
    held_.clear();
    // One or two direction keys, sometimes walking, sometimes a jump on top.
    int directions = between(0, 2);
    for (int i = 0; i < directions; ++i) {
        std::string key = kMoveKeys[static_cast<size_t>(between(0, 3))];
        // A key drawn twice is held once, so two draws of W give just W; opposite keys may be held
        // together.
        if (std::find(held_.begin(), held_.end(), key) == held_.end()) held_.push_back(key);
    }
    if (chance(0.2)) held_.push_back("Left Shift");
    if (chance(0.4)) held_.push_back("Space");
    for (const std::string& key : held_) press(engine, key, true);
    // The gamepad's sticks drift on their own: moving and turning the camera.
    if (!padConnected_) {
        InputEvent connect;
        connect.kind = InputEvent::Kind::PadConnect;
        applyInputEvent(engine, connect);
        padConnected_ = true;
    }
    // Half the draws leave an axis exactly centred.
    auto axis = [this] { return chance(0.5) ? 0.0f : std::uniform_real_distribution<float>(-1, 1)(random_); };
    applyInputEvent(engine, padAxis("leftx", axis()));
    applyInputEvent(engine, padAxis("lefty", axis()));
    applyInputEvent(engine, padAxis("rightx", axis()));
    moveFrames_ = between(5, 120);
}

void SoakBot::chooseAction(Engine& engine) {
    actionFrames_ = between(120, 1800);
    int pick = between(0, 9);
    // Of ten equal picks, 0-3 restart, 4-7 pause and 8-9 change level; with a single level the
    // last two do nothing.
    if (pick < 4) {
        tap(engine, "R");
        ++counts_.restarts;
    } else if (pick < 8) {
        tap(engine, "Escape");
        pausedFrames_ = between(10, 600);
        ++counts_.pauses;
    } else if (levels_.size() > 1) {
        std::string current = engine.scenes().activeSceneName();
        // Starts as the current level so that the loop draws at least once.
        std::string next = current;
        while (next == current) next = levels_[static_cast<size_t>(between(0, static_cast<int>(levels_.size()) - 1))];
        changeLevel(engine, next);
    }
}

void SoakBot::tap(Engine& engine, const std::string& key) {
    press(engine, key, true);
    // The next play() releases it.
    tapped_.push_back(key);
}

void SoakBot::changeLevel(Engine& engine, const std::string& level) {
    // As the game changes scenes: the helpers that outlive a scene load go first.
    if (GameHelpers* helpers = GameHelpers::Instance()) engine.destroy(helpers->gameObject());
    engine.scenes().loadScene(level);
    // Returns from outside the levels count here too.
    ++counts_.levelChanges;
}

void SoakBot::play(Engine& engine) {
    for (const std::string& key : tapped_) press(engine, key, false);
    tapped_.clear();
    // A pause panel's button may lead out of the levels (to the hub): the player lets
    // go of everything and, a moment later, is back in a level.
    const std::string current = engine.scenes().activeSceneName();
    if (std::find(levels_.begin(), levels_.end(), current) == levels_.end()) {
        if (awayFrames_ == 0) {
            for (const std::string& key : held_) press(engine, key, false);
            held_.clear();
            // A leftover pause count would tap Escape after the return, with no pause to lift.
            pausedFrames_ = 0;
            awayFrames_ = between(60, 300);
            ++counts_.leftTheLevels;
        }
        if (--awayFrames_ == 0) changeLevel(engine, levels_[static_cast<size_t>(between(0, static_cast<int>(levels_.size()) - 1))]);
        return;
    }
    awayFrames_ = 0;
    if (pausedFrames_ > 0) {
        // Move and action countdowns stand still during a pause, and held keys stay down.
        if (--pausedFrames_ == 0) tap(engine, "Escape");  // resume
        return;
    }
    if (--moveFrames_ <= 0) chooseMove(engine);
    if (--actionFrames_ <= 0) chooseAction(engine);
}
