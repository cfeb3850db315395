// The advertising SDK's entry point: initialisation with a status callback.
#pragma once

#include "platform/sdk/AdTypes.h"

#include <functional>

namespace MobileAds {
// Starts the SDK; `done` receives its status on the main thread. Requests may be made
// before it arrives.
void initialize(std::function<void(const InitializationStatus&)> done);
}  // namespace MobileAds
