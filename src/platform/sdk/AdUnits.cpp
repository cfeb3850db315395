/*
 * Keeps each identifier in a function-local static, so the returned references stay valid.
 */
#include "platform/sdk/AdUnits.h"

const std::string& interstitialAdUnitId() {
    static const std::string id = BR_AD_UNIT_INTERSTITIAL;
    return id;
}

const std::string& rewardedAdUnitId() {
    static const std::string id = BR_AD_UNIT_REWARDED;
    return id;
}
