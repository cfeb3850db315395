/*
 * Checks how a language code becomes a SystemLanguage, which of those languages have a name among
 * the game's own, and how a code given on the command line replaces the system's answer. The codes
 * run as a table through one parameterised test. The override test needs a live Engine, whose log
 * it reads for the warning, and it clears the override at its end.
 */
#include <gtest/gtest.h>
#include "support/ParamName.h"

#include "game/localization/LanguageManager.h"
#include "game/localization/SystemLanguage.h"
#include "platform/core/Engine.h"

namespace {

struct CodeCase {
    const char* code;
    SystemLanguage language;
};

class LanguageCodes : public testing::TestWithParam<CodeCase> {};

TEST_P(LanguageCodes, MapByTheLanguagePartOnly) { EXPECT_EQ(systemLanguageFromCode(GetParam().code), GetParam().language); }

// The region and encoding after "_", "-" or "." are ignored, case does not matter, and the full
// word "portuguese" is accepted. "esperanto" stays Unknown although it begins with "es", so
// matching the first two letters alone would fail here.
INSTANTIATE_TEST_SUITE_P(Codes, LanguageCodes,
                         testing::Values(CodeCase{"en", SystemLanguage::English}, CodeCase{"es", SystemLanguage::Spanish},
                                         CodeCase{"es_MX", SystemLanguage::Spanish}, CodeCase{"fr-CA", SystemLanguage::French},
                                         CodeCase{"de_DE.UTF-8", SystemLanguage::German}, CodeCase{"IT", SystemLanguage::Italian},
                                         CodeCase{"pt_BR", SystemLanguage::Portuguese}, CodeCase{"portuguese", SystemLanguage::Portuguese},
                                         CodeCase{"ca_ES", SystemLanguage::Catalan}, CodeCase{"zh-Hans", SystemLanguage::Chinese},
                                         CodeCase{"C", SystemLanguage::Unknown}, CodeCase{"", SystemLanguage::Unknown},
                                         CodeCase{"esperanto", SystemLanguage::Unknown}, CodeCase{"../x", SystemLanguage::Unknown}),
                         [](const testing::TestParamInfo<CodeCase>& i) {
                             // Test names must be unique within the suite, and the suffix sets the
                             // path-like code apart from the others.
                             return paramName(i.param.code) + (i.param.code[0] == '.' ? "_path" : "");
                         });

TEST(LanguageNames, OnlyTheSixGameLanguagesHaveAFile) {
    EXPECT_EQ(LanguageManager::languageNameFor(SystemLanguage::Portuguese), "portuguese");
    EXPECT_EQ(LanguageManager::languageNameFor(SystemLanguage::Catalan), std::nullopt);
    EXPECT_EQ(LanguageManager::languageNameFor(SystemLanguage::Unknown), std::nullopt);
}

TEST(LanguageOverride, CommandLineCodeWinsOverTheSystem) {
    Engine engine;
    engine.log().setEchoToStderr(false);
    EXPECT_EQ(overrideSystemLanguage("de"), SystemLanguage::German);
    EXPECT_EQ(deviceSystemLanguage(), SystemLanguage::German);
    EXPECT_TRUE(engine.log().captured().empty());

    // An unknown code still takes effect: the device then reports Unknown instead of falling back
    // to the system's language, and a warning quotes the code.
    EXPECT_EQ(overrideSystemLanguage("xx"), SystemLanguage::Unknown);
    EXPECT_EQ(deviceSystemLanguage(), SystemLanguage::Unknown);
    EXPECT_TRUE(engine.log().contains("--lang \"xx\"", LogLevel::Warning));

    clearSystemLanguageOverride();
    // No override is nullopt, which is different from an override that came out as Unknown.
    EXPECT_EQ(systemLanguageOverride(), std::nullopt);
}

}  // namespace
