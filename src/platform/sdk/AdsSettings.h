// How the advertising stand-in behaves in this run: whether requests fill, find no
// advertisement or find no network, how long a load takes and how long an
// advertisement plays. Set from the command line or the preference store.
#pragma once

#include "platform/assets/EnumNames.h"

#include <optional>
#include <string>
#include <string_view>

class PreferenceStore;

enum class AdsMode { Fill, NoFill, Offline };
template <>
struct EnumNames<AdsMode> {
    static constexpr std::pair<AdsMode, const char*> values[] = {
        {AdsMode::Fill, "fill"}, {AdsMode::NoFill, "nofill"}, {AdsMode::Offline, "offline"}};
};

struct AdsSettings {
    AdsMode mode = AdsMode::Fill;
    // Seconds between a request (or the initialisation) and its answer.
    float loadLatency = 0.5f;
    // Seconds an advertisement plays before it ends on its own (and a rewarded one
    // earns its reward).
    float adSeconds = 5.0f;
};

// "fill", "nofill" or "offline"; nothing for any other text.
std::optional<AdsMode> parseAdsMode(std::string_view text);
std::string_view adsModeName(AdsMode mode);

// The preference keys "ads" (mode text) and "ads_latency" (seconds) over `base`; a bad
// value is a warning and keeps the base value.
AdsSettings adsSettingsFromPreferences(const PreferenceStore& prefs, AdsSettings base = {});
