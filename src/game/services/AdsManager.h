// The one component through which the game talks to the advertising SDK: requests and
// shows the interstitial between levels and the rewarded advertisement that unlocks
// skins. Results go to the logs; a failed rewarded load also shows a toast.
#pragma once

#include "platform/core/Component.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/RewardedAd.h"

#include <memory>

template <class T>
class TypeBuilder;

class AdsManager : public Component {
public:
    // The skins screen shows this one itself, with its own reward handler.
    std::shared_ptr<RewardedAd> _rewardedAd;
    // False from the start of a rewarded request, true once one has loaded.
    bool rewardIsLoad = false;

    void OnStart() override;

    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void LoadRewardedAd();
    bool RewardedAdIsLoad() const;
    void ShowRewardedAd();

    // The held interstitial, if any.
    const std::shared_ptr<InterstitialAd>& interstitialAd() const { return _interstitialAd; }

    static void Describe(TypeBuilder<AdsManager>& t);

private:
    void RegisterEventHandlers(InterstitialAd& ad);
    void RegisterEventHandlers(RewardedAd& ad);

    std::shared_ptr<InterstitialAd> _interstitialAd;
};
