// The rewarded format: an advertisement the player chooses to watch for a reward,
// which is earned only by watching it to its end.
#pragma once

#include "platform/sdk/FullScreenAd.h"

#include <optional>

class RewardedAd : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)>;
    using RewardHandler = std::function<void(const Reward&)>;

    RewardedAd(std::string adUnitId, ResponseInfo info) : FullScreenAd(Format::Rewarded, std::move(adUnitId), std::move(info)) {}

    static void load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
    // `onUserEarnedReward` runs (on the main thread) only when the advertisement was
    // watched to its end; closing it early calls nothing.
    void show(RewardHandler onUserEarnedReward);

    // What watching to the end earns.
    static Reward reward() { return {"coins", 10}; }

protected:
    void ended(bool watchedToEnd) override;

private:
    RewardHandler rewardHandler_;
};
