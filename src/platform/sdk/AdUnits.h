// The advertisement unit identifiers of this build (set when the build is configured).
#pragma once

#include <string>

const std::string& interstitialAdUnitId();
const std::string& rewardedAdUnitId();
