// The play kit's whole scene: the game's real scene files, headless (or drawing into an
// offscreen picture for a while), stepped frame by frame with scripted input, in a data
// folder of its own. The tests, the level tools and the benchmarks drive the game with it.
#pragma once

#include "game/GameComponents.h"
#include "platform/app/CommandLine.h"
#include "platform/app/EngineSetup.h"
#include "platform/app/GameDefinition.h"
#include "platform/app/InputScript.h"
#include "platform/app/ScriptedInput.h"
#include "platform/core/Engine.h"
#include "platform/input/Keyboard.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

class ScenePlay {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit ScenePlay(const std::string& scene, const std::string& assetDir = BR_ASSET_DIR, DisplaySetup display = {},
                       const std::function<void(CommandLine&)>& configure = {}) {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("br-play-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(dataDir_);
        CommandLine options;
        options.headless = true;
        options.assetDir = assetDir;
        options.dataDir = dataDir_.string();
        options.seed = 1;
        if (configure) configure(options);
        engine_ = std::make_unique<Engine>(Engine::Options{.headless = true, .seed = options.seed, .echoLog = false});
        setUpEngine(*engine_, options, buttonRushGame(), display);
        display_ = display;
        loaded_ = scene.empty() || engine_->scenes().loadSceneNow(scene);
    }
    ~ScenePlay() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    bool loaded() const { return loaded_; }
    Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Where the frames are drawn; a run started headless can draw into a picture for a
    // while and go back (false when the display cannot be had).
    const DisplaySetup& display() const { return display_; }
    bool switchDisplay(DisplaySetup display) {
        display_ = display;
        return ::switchDisplay(*engine_, display);
    }

    // Input events at times counted from now, in the input-script format.
    void script(const std::string& text) {
        auto events = parseInputScript(text, "test script");
        double base = engine_->time().unscaledTime();
        for (auto& e : events) e.time += base;
        pending_.insert(pending_.end(), events.begin(), events.end());
        std::stable_sort(pending_.begin(), pending_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    }

    // Headless frames last kFrame unless told otherwise (a 144 Hz display, say).
    void setFrameTime(float seconds) { frameTime_ = seconds; }
    float frameTime() const { return frameTime_; }

    // Runs frames as the application does: keyboard edges cleared, due events applied.
    void frames(int n) {
        Keyboard& keyboard = engine_->services().get<Keyboard>();
        for (int i = 0; i < n; ++i) {
            keyboard.newFrame();
            double now = engine_->time().unscaledTime() + frameTime_;
            while (!pending_.empty() && pending_.front().time <= now + 1e-9) {
                applyInputEvent(*engine_, pending_.front());
                pending_.erase(pending_.begin());
            }
            engine_->runFrame(frameTime_);
        }
    }
    void seconds(float s) { frames(static_cast<int>(s / frameTime_ + 0.5f)); }

    GameObject* find(std::string_view path) { return engine_->activeScene().findIncludingInactive(path); }
    bool logged(std::string_view text) const { return engine_->log().contains(text); }
    size_t errorCount() const {
        size_t n = 0;
        for (auto& l : engine_->log().captured()) n += l.level == LogLevel::Error;
        return n;
    }
    // The error lines other than "File not found", one a line: a first run has no save
    // file yet, which the save component reports, and nothing else should go wrong.
    std::string unexpectedErrors() const {
        std::string lines;
        for (auto& l : engine_->log().captured())
            if (l.level == LogLevel::Error && l.text != "File not found") lines += l.text + "\n";
        return lines;
    }

private:
    static int& counter() {
        static int c = 0;
        return c;
    }
    std::unique_ptr<Engine> engine_;
    std::filesystem::path dataDir_;
    std::vector<InputEvent> pending_;
    float frameTime_ = kFrame;
    DisplaySetup display_;
    bool loaded_ = false;
};
