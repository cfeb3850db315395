// The device's interface language, as the language manager sees it: read from the
// system's preferred locales, or forced from the command line (--lang CODE).
#pragma once

#include <optional>
#include <string_view>

enum class SystemLanguage {
    Unknown,
    English,
    Spanish,
    French,
    German,
    Italian,
    Portuguese,
    Catalan,
    Basque,
    Galician,
    Dutch,
    Danish,
    Swedish,
    Norwegian,
    Finnish,
    Polish,
    Czech,
    Hungarian,
    Romanian,
    Greek,
    Russian,
    Ukrainian,
    Turkish,
    Arabic,
    Hebrew,
    Hindi,
    Indonesian,
    Thai,
    Vietnamese,
    Chinese,
    Japanese,
    Korean,
};

// Maps a locale or language code to a language: "es", "es_ES", "pt-BR", "de_DE.UTF-8"
// and "EN" all work; only the language part counts. The six names of the game's
// language files ("spanish", ...) are accepted too. Anything else is Unknown.
SystemLanguage systemLanguageFromCode(std::string_view code);

// The language the device asks for: the override when one is set, otherwise the
// first of the system's preferred locales (Unknown when the system names none).
SystemLanguage deviceSystemLanguage();

// Forces the device language for this run, for testers and for players who want
// another language than their system's. Returns the language the code names;
// a code that names none of the game's six languages logs a warning (the game
// then falls back to English, as for any other language).
SystemLanguage overrideSystemLanguage(std::string_view code);
void clearSystemLanguageOverride();
std::optional<SystemLanguage> systemLanguageOverride();
