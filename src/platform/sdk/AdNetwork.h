// The stand-in for the mobile advertising network behind the SDK: answers
// initialisation and load requests from its own thread after the configured latency
// (fill, no fill or no network), and plays advertisements as a full-screen interface
// overlay. One per engine, made by installAds.
#pragma once

#include "platform/core/Ref.h"
#include "platform/sdk/AdsSettings.h"
#include "platform/sdk/FullScreenAd.h"
#include "platform/sdk/SdkWorker.h"

#include <optional>
#include <string>
#include <vector>

class Engine;
class GameObject;
class MainThreadDispatcher;

class AdNetwork {
public:
    AdNetwork(Engine& engine, AdsSettings settings, MainThreadDispatcher& dispatcher);
    ~AdNetwork();

    // The current engine's network; null when advertising is not installed.
    static AdNetwork* find();

    const AdsSettings& settings() const { return settings_; }
    // Applies to requests made from now on.
    void setSettings(const AdsSettings& settings) { settings_ = settings; }

    // Runs `callback` on the main thread (at the next drain) after `delaySeconds`,
    // passing through the network's own thread.
    void deliver(std::function<void()> callback, float delaySeconds = 0);
    // Answers everything still waiting now, latency ignored; the answers then wait
    // for the main thread's next drain. For tests and tools.
    void flush() { worker_.flush(); }

    void initialize(std::function<void(const InitializationStatus&)> done);
    bool initialized() const { return initialized_; }

    // `done` gets the error, or none and the response, on the main thread.
    using LoadDone = std::function<void(std::optional<LoadAdError>, ResponseInfo)>;
    void load(FullScreenAd::Format format, const std::string& adUnitId, LoadDone done);
    // Every unit identifier requested so far, oldest first.
    const std::vector<std::string>& requestedUnits() const { return requested_; }

    // The advertisement on screen, if any, and its overlay object.
    FullScreenAd* showing() const { return showing_.get(); }
    GameObject* overlay() const { return overlay_.get(); }

    // Overlay side (main thread).
    std::optional<AdError> open(FullScreenAd& ad);
    void finish(FullScreenAd& ad, bool watchedToEnd);
    void click(FullScreenAd& ad);
    // Takes the overlay away without events (the advertisement was destroyed).
    void dismiss(FullScreenAd& ad);
    // The overlay's object is being destroyed.
    void overlayGone(FullScreenAd& ad);

private:
    void closeOverlay();

    Engine& engine_;
    AdsSettings settings_;
    MainThreadDispatcher& dispatcher_;
    bool initialized_ = false;
    int responses_ = 0;
    std::vector<std::string> requested_;
    std::shared_ptr<FullScreenAd> showing_;
    Ref<GameObject> overlay_;
    Ref<GameObject> selectedBefore_;
    // Last: its thread stops before anything it could reach goes.
    SdkWorker worker_;
};
