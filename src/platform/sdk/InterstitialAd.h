// The interstitial format: a full-screen advertisement shown between levels.
#pragma once

#include "platform/sdk/FullScreenAd.h"

#include <optional>

class InterstitialAd : public FullScreenAd {
public:
    // Receives the advertisement, or none and the reason. Runs on the main thread.
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)>;

    InterstitialAd(std::string adUnitId, ResponseInfo info) : FullScreenAd(Format::Interstitial, std::move(adUnitId), std::move(info)) {}

    static void load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
    void show() { present(); }
};
