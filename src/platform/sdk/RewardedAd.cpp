/*
 * Keeps the reward handler from show() until ended(), which passes it to emit() only after a full
 * watch.
 */
#include "platform/sdk/RewardedAd.h"

#include "platform/sdk/AdLoadDetail.h"

void RewardedAd::load(const std::string& adUnitId, const AdRequest&, LoadCallback done) {
    ad_detail::loadAd<RewardedAd>(Format::Rewarded, adUnitId, std::move(done));
}

void RewardedAd::show(RewardHandler onUserEarnedReward) {
    if (canShowAd()) rewardHandler_ = std::move(onUserEarnedReward);
    present();
}

void RewardedAd::ended(bool watchedToEnd) {
    RewardHandler handler = std::move(rewardHandler_);
    // A moved-from std::function has an unspecified state, so the member is cleared explicitly.
    rewardHandler_ = nullptr;
    if (!watchedToEnd || !handler) return;
    Reward earned = reward();
    emit([handler, earned](FullScreenAd&) { handler(earned); });
}
