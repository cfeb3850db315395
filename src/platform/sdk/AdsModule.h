// Installs the advertising SDK stand-in into an engine.
#pragma once

#include "platform/sdk/AdsSettings.h"

class AdNetwork;
class Engine;

// The main-thread dispatcher (if not there yet) and the advertising network with these
// settings. Headless-safe: advertisements show only where the interface is installed.
// A second call keeps the network and applies the new settings.
AdNetwork& installAds(Engine& engine, const AdsSettings& settings = {});
