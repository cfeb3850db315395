#include "game/localization/LanguageManager.h"

#include <algorithm>

#include "game/localization/LanguageFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

LanguageManager::Table LanguageManager::lang;
bool LanguageManager::isInit = false;

namespace {

constexpr std::string_view kLangKey = "lang";
constexpr std::string_view kEnglish = "english";

LanguageManager::Sources& sources() {
    static LanguageManager::Sources s;
    return s;
}

// Stands in for the preference store when the engine has none (tools, tests of other
// modules), so that the manager behaves the same without one.
std::optional<std::string>& unstoredLang() {
    static std::optional<std::string> value;
    return value;
}

PreferenceStore* preferences() {
    if (sources().preferences) return sources().preferences();
    if (Engine* engine = Engine::tryCurrent()) return engine->services().find<PreferenceStore>();
    return nullptr;
}

std::string readLang() {
    if (PreferenceStore* store = preferences()) return store->getString(kLangKey, std::string(kEnglish));
    return unstoredLang().value_or(std::string(kEnglish));
}

void writeLang(const std::string& name) {
    if (PreferenceStore* store = preferences()) {
        store->setString(kLangKey, name);
    } else {
        unstoredLang() = name;
    }
}

SystemLanguage systemLanguage() { return sources().systemLanguage ? sources().systemLanguage() : deviceSystemLanguage(); }

std::optional<std::string> textResource(const std::string& resource) {
    return sources().textResource ? sources().textResource(resource) : readLanguageResource(resource);
}

// A stored value may have been edited by hand: show it in a log without letting it
// break the line or flood it.
std::string printable(std::string_view value) {
    constexpr size_t kMax = 40;
    std::string out;
    for (char c : value.substr(0, kMax)) {
        auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u >= 0x7f) ? '?' : c;
    }
    if (value.size() > kMax) out += "...";
    return out;
}

// The entries of one language file in document order; none, with an error in the
// log, when the file is missing or faulty.
std::vector<std::pair<std::string, std::string>> loadLanguageFile(const std::string& name, const std::string& chosen) {
    const std::string resource = "Languages/" + name;
    const std::string outcome = name != kEnglish     ? "; showing english texts instead"
                                : chosen == kEnglish ? "; texts will show their keys"
                                                     : "; texts missing from \"Languages/" + chosen + "\" will show their keys";

    std::optional<std::string> text = textResource(resource);
    if (!text) {
        logError("Language file \"" + resource + "\" is missing or cannot be read" + outcome);
        return {};
    }
    LanguageFile file = parseLanguageFile(*text);
    if (!file.ok()) {
        logError("Language file \"" + resource + "\" is broken: " + file.error + outcome);
        return {};
    }
    return std::move(file.entries);
}

}  // namespace

bool LanguageManager::isKnownLanguage(std::string_view name) {
    return std::find(languageNames.begin(), languageNames.end(), name) != languageNames.end();
}

std::optional<std::string_view> LanguageManager::languageNameFor(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return "english";
        case SystemLanguage::Spanish: return "spanish";
        case SystemLanguage::French: return "french";
        case SystemLanguage::German: return "german";
        case SystemLanguage::Italian: return "italian";
        case SystemLanguage::Portuguese: return "portuguese";
        default: return std::nullopt;
    }
}

void LanguageManager::SelectionLanguaje() {
    std::optional<std::string_view> name = languageNameFor(systemLanguage());
    if (!name) {
        logInfo("Ingles por default");
        name = kEnglish;
    }
    writeLang(std::string(*name));
}

void LanguageManager::Init() {
    // Every call follows the device again; only the first one loads a table.
    SelectionLanguaje();
    if (isInit) return;
    SetLanguage(readLang());
    isInit = true;
    logInfo("Languaje load " + printable(readLang()));
}

void LanguageManager::SetLanguage(const std::string& language) {
    // The name becomes part of a file path: nothing but the six known names gets there.
    std::string name = language;
    if (!isKnownLanguage(name)) {
        logWarning("Unknown language \"" + printable(language) + "\": using english");
        name = kEnglish;
    }

    lang.clear();
    for (auto& [key, text] : loadLanguageFile(name, name)) lang.emplace(std::move(key), std::move(text));
    if (name != kEnglish) {
        for (auto& [key, text] : loadLanguageFile(std::string(kEnglish), name)) lang.try_emplace(std::move(key), std::move(text));
    }
    writeLang(name);
}

std::string LanguageManager::GetText(std::string_view key) {
    if (!isInit) Init();
    auto it = lang.find(key);
    return it != lang.end() ? it->second : std::string(key);
}

void LanguageManager::setSources(Sources s) { sources() = std::move(s); }

void LanguageManager::reset() {
    lang.clear();
    isInit = false;
    sources() = {};
    unstoredLang().reset();
}
