/*
 * Maps locale codes to SystemLanguage by table lookup: first as a whole language name, then by the
 * part before the region. The code SDL reports for the device and the code given to force a
 * language both take this path. A forced value sits in one process-wide slot that
 * deviceSystemLanguage reads before it asks SDL, so it affects only languages chosen after it is
 * set.
 */
#include "game/localization/SystemLanguage.h"

#include <SDL2/SDL_locale.h>
#include <SDL2/SDL_stdinc.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace {

// Keys must be lower case, since the input is lowered before the comparison. Several codes may
// share a language, as "no", "nb" and "nn" do.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"en", SystemLanguage::English},   {"es", SystemLanguage::Spanish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},    {"it", SystemLanguage::Italian},    {"pt", SystemLanguage::Portuguese},
    {"ca", SystemLanguage::Catalan},   {"eu", SystemLanguage::Basque},     {"gl", SystemLanguage::Galician},
    {"nl", SystemLanguage::Dutch},     {"da", SystemLanguage::Danish},     {"sv", SystemLanguage::Swedish},
    {"no", SystemLanguage::Norwegian}, {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"fi", SystemLanguage::Finnish},   {"pl", SystemLanguage::Polish},     {"cs", SystemLanguage::Czech},
    {"hu", SystemLanguage::Hungarian}, {"ro", SystemLanguage::Romanian},   {"el", SystemLanguage::Greek},
    {"ru", SystemLanguage::Russian},   {"uk", SystemLanguage::Ukrainian},  {"tr", SystemLanguage::Turkish},
    {"ar", SystemLanguage::Arabic},    {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hi", SystemLanguage::Hindi},     {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
    {"th", SystemLanguage::Thai},      {"vi", SystemLanguage::Vietnamese}, {"zh", SystemLanguage::Chinese},
    {"ja", SystemLanguage::Japanese},  {"ko", SystemLanguage::Korean},
};

// Also the list isGameLanguage checks, so an entry added here stops the warning for that language
// too.
constexpr std::pair<std::string_view, SystemLanguage> kFileNames[] = {
    {"english", SystemLanguage::English}, {"spanish", SystemLanguage::Spanish}, {"french", SystemLanguage::French},
    {"german", SystemLanguage::German},   {"italian", SystemLanguage::Italian}, {"portuguese", SystemLanguage::Portuguese},
};

// An empty slot means no override; a stored Unknown still counts as one.
std::optional<SystemLanguage>& overrideSlot() {
    static std::optional<SystemLanguage> slot;
    return slot;
}

bool isGameLanguage(SystemLanguage l) {
    return std::any_of(std::begin(kFileNames), std::end(kFileNames), [l](auto& e) { return e.second == l; });
}

}  // namespace

SystemLanguage systemLanguageFromCode(std::string_view code) {
    std::string lower;
    // tolower is undefined for negative values other than EOF, which a plain char may hold for
    // bytes above 0x7f, hence the cast.
    for (char c : code) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    for (auto& [name, language] : kFileNames)
        if (lower == name) return language;

    // The language part ends at the region, the encoding or the modifier.
    auto end = lower.find_first_of("_-.@");
    // "pt-br" gives end 2 and so "pt"; without a separator end is npos and the whole string stays.
    std::string_view language = std::string_view(lower).substr(0, end);
    for (auto& [c, l] : kCodes)
        if (language == c) return l;
    return SystemLanguage::Unknown;
}

SystemLanguage deviceSystemLanguage() {
    if (auto forced = overrideSlot()) return *forced;

    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return SystemLanguage::Unknown;
    // SDL ends the list with an entry whose language is null, so an empty list gives Unknown here.
    SystemLanguage result = locales[0].language ? systemLanguageFromCode(locales[0].language) : SystemLanguage::Unknown;
    // The caller owns the list, and its strings go with it, so the code is mapped before this.
    SDL_free(locales);
    return result;
}

SystemLanguage overrideSystemLanguage(std::string_view code) {
    SystemLanguage language = systemLanguageFromCode(code);
    if (!isGameLanguage(language)) {
        std::string shown(code.substr(0, 32));
        std::replace_if(
            shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c >= 0x7f; }, '?');
        logWarning("--lang \"" + shown + "\" is not one of en, es, fr, de, it, pt: the game will use english");
    }
    // Stored even after the warning: an Unknown then hides the device's own language instead of
    // letting SDL decide.
    overrideSlot() = language;
    return language;
}

void clearSystemLanguageOverride() { overrideSlot().reset(); }

std::optional<SystemLanguage> systemLanguageOverride() { return overrideSlot(); }
