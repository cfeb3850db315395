// Every text the player reads, by key, in the device's language. One table per
// process, loaded once per run from "Languages/<name>", with English filling the
// gaps; a key that no file has reads as the key itself.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/localization/SystemLanguage.h"

class PreferenceStore;

class LanguageManager {
public:
    // Chooses the language from the device and, the first time in the run, loads it.
    static void Init();
    // Maps the device's language to a language name and stores it under "lang".
    static void SelectionLanguaje();
    // Loads one language (English fills its gaps) and stores its name under "lang".
    // Only the six known names reach the file system; any other is taken as english.
    static void SetLanguage(const std::string& language);
    // The text of `key`, or `key` itself when no file has it. Loads the language first
    // when nothing is loaded yet.
    static std::string GetText(std::string_view key);

    // The language names, which are also the file names under "Languages/".
    static constexpr std::array<std::string_view, 6> languageNames = {"english", "spanish", "french", "german", "italian", "portuguese"};
    static bool isKnownLanguage(std::string_view name);
    // The file name for one of the six languages; empty for any other.
    static std::optional<std::string_view> languageNameFor(SystemLanguage language);

    // Where the manager reads from. An empty member keeps the default: the device (or
    // the --lang override), the packaged asset folder, the engine's preference store.
    struct Sources {
        std::function<SystemLanguage()> systemLanguage;
        std::function<std::optional<std::string>(const std::string& resource)> textResource;
        std::function<PreferenceStore*()> preferences;
    };
    static void setSources(Sources sources);
    // Back to the state of a fresh process: nothing loaded, default sources.
    static void reset();
    // A language has been loaded in this run.
    static bool loaded() { return isInit; }

private:
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

    static Table lang;
    static bool isInit;
};
