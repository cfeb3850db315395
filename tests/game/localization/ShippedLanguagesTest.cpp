// The six shipped language files: they load, they agree on their keys, they hold
// every key the game asks for, and their texts fit the game's fonts and screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "game/localization/LanguageFile.h"
#include "game/localization/LanguageManager.h"
#include "platform/assets/Json.h"

namespace {

using Texts = std::map<std::string, std::string>;

// A missing resource is recorded as a failure that does not stop the test, and the language gets
// an empty map. A parse error is recorded too, and the entries the parser did return are still
// used. Copying them into a map leaves one text per key, so a key listed twice cannot be noticed
// by the tests below.
Texts load(std::string_view language) {
    std::optional<std::string> xml = readLanguageResource("Languages/" + std::string(language));
    if (!xml) {
        ADD_FAILURE() << "Languages/" << language << " is missing";
        return {};
    }
    LanguageFile file = parseLanguageFile(*xml);
    EXPECT_TRUE(file.ok()) << "Languages/" << language << ": " << file.error;
    return Texts(file.entries.begin(), file.entries.end());
}

const std::map<std::string, Texts>& shipped() {
    // The static local is filled on the first call and shared by every test in the process. The
    // failures recorded inside load() therefore appear once, under whichever test asks first.
    static const std::map<std::string, Texts> all = [] {
        std::map<std::string, Texts> m;
        // A language whose load failed still gets its entry here, with no texts, so looking it up
        // does not throw and the tests report its keys as lacking.
        for (auto name : LanguageManager::languageNames) m[std::string(name)] = load(name);
        return m;
    }();
    return all;
}

std::vector<std::string> numbered(const std::string& pattern, int from, int to) {
    std::vector<std::string> keys;
    // Both ends are included: "ui_intro_{0}" from 1 to 4 gives ui_intro_1 up to ui_intro_4. The
    // braces are escaped because a regex would otherwise read them as a repeat count.
    for (int i = from; i <= to; ++i) keys.push_back(std::regex_replace(pattern, std::regex("\\{0\\}"), std::to_string(i)));
    return keys;
}

// Keys the game's code builds and asks for, with their numbers filled in.
std::vector<std::string> keysTheCodeAsksFor() {
    std::vector<std::string> keys = {"ui_version",
                                     "ui_toast_adsrewards_unlock",
                                     "ui_toast_error_adsrewards",
                                     "ui_toast_save_unreadable",
                                     "ui_toast_config_save",
                                     "ui_credits",
                                     "ui_level",
                                     "ui_skip_cutscene_mobile"};
    // Only the first row names std::tuple; the others take its type. The rows expand to 6 + 6 + 3
    // + 3 + 4 = 22 keys, which join the eight fixed ones above.
    for (auto [pattern, from, to] : {std::tuple{"player_character_{0}", 0, 5},
                                     {"player_character_history_{0}", 0, 5},
                                     {"ui_m_gra_{0}", 0, 2},
                                     {"ui_m_shadow_{0}", 0, 2},
                                     {"ui_intro_{0}", 1, 4}})
        for (auto& k : numbered(pattern, from, to)) keys.push_back(k);
    return keys;
}

// Keys that scene and template files set: TextoUI.key, FounderInteraction.keytext and
// CreditsControllers.keyTitles.
void collectSceneKeys(const Json& j, const std::string& file, std::vector<std::pair<std::string, std::string>>& out) {
    static const std::map<std::string, std::string> keyField = {
        {"TextoUI", "key"}, {"FounderInteraction", "keytext"}, {"CreditsControllers", "keyTitles"}};
    if (j.is_object()) {
        // A key counts only when the same object holds a "type" listed in keyField and the
        // matching field as a string. Other shapes are passed over without a failure.
        if (auto type = j.find("type"); type != j.end() && type->is_string()) {
            if (auto f = keyField.find(type->get<std::string>()); f != keyField.end())
                if (auto k = j.find(f->second); k != j.end() && k->is_string()) out.emplace_back(k->get<std::string>(), file);
        }
        // The walk goes on into the members of a matched object too, so components nested at any
        // depth are found.
        for (auto& [name, value] : j.items()) collectSceneKeys(value, file, out);
    } else if (j.is_array()) {
        for (auto& value : j) collectSceneKeys(value, file, out);
    }
}

std::vector<std::pair<std::string, std::string>> keysTheScenesSet() {
    std::vector<std::pair<std::string, std::string>> keys;
    namespace fs = std::filesystem;
    for (const char* folder : {"scenes", "templates"}) {
        fs::path dir = fs::path(BR_ASSET_DIR) / folder;
        if (!fs::is_directory(dir)) continue;
        for (auto& entry : fs::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // With exceptions off, a file that does not parse gives a discarded value, which is
            // neither object nor array, so it adds no keys.
            Json doc = Json::parse(in, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
            // The path relative to the asset folder travels with each key, only so that a failure
            // can name the file that uses it.
            collectSceneKeys(doc, fs::relative(entry.path(), BR_ASSET_DIR).string(), keys);
        }
    }
    return keys;
}

// The two loops check both directions, lacking keys and extra keys, which together make each key
// set equal to the English one. English is also compared with itself, which passes trivially.
TEST(ShippedLanguages, EveryFileHoldsExactlyTheEnglishKeys) {
    const Texts& english = shipped().at("english");
    // Without any English texts the first loop would check nothing and the second would blame
    // every key of the other languages, so the test stops here.
    ASSERT_FALSE(english.empty());
    for (auto& [language, texts] : shipped()) {
        for (auto& [key, text] : english) EXPECT_TRUE(texts.count(key)) << language << " lacks \"" << key << "\"";
        for (auto& [key, text] : texts)
            EXPECT_TRUE(english.count(key)) << language << " has \"" << key << "\", which english does not (a typo?)";
    }
}

TEST(ShippedLanguages, EveryKeyTheGameUsesIsInEveryFile) {
    // Repeated keys are kept, so a key lacking in one language is reported once for each place
    // that uses it.
    std::vector<std::pair<std::string, std::string>> used;
    for (auto& k : keysTheCodeAsksFor()) used.emplace_back(k, "the game's code");
    for (auto& k : keysTheScenesSet()) used.push_back(k);
    for (auto& [language, texts] : shipped())
        for (auto& [key, where] : used) EXPECT_TRUE(texts.count(key)) << language << " lacks \"" << key << "\", used by " << where;
}

// Code points of a UTF-8 text; -1 for a byte sequence that is not UTF-8.
std::vector<long> codePoints(const std::string& s) {
    std::vector<long> out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte tell how many bytes follow: 0xxxxxxx none, 110xxxxx one,
        // 1110xxxx two, 11110xxx three. Anything else cannot start a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // A sequence that runs past the end of the text is refused as well. The whole result
        // becomes a single -1, which the Latin-1 test below rejects.
        if (extra < 0 || i + extra >= s.size()) return {-1};
        // The mask keeps the payload bits of the first byte, and each following byte adds six
        // more. For "é", bytes C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 is 0xE9.
        long cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// What passes is the line break, 0x20 to 0x7E and 0xA0 to 0xFF. Tabs, carriage returns and other
// control characters fail, as does the euro sign, U+20AC.
TEST(ShippedLanguages, TextsStayWithinTheFontsLatin1Characters) {
    for (auto& [language, texts] : shipped())
        for (auto& [key, text] : texts)
            for (long cp : codePoints(text))
                EXPECT_TRUE(cp == '\n' || (cp >= 0x20 && cp <= 0xFF && !(cp >= 0x7F && cp < 0xA0)))
                    << language << " \"" << key << "\" holds U+" << std::hex << cp;
}

// The longest line each kind of text may have on a phone screen, in characters.
struct LengthRule {
    std::regex keys;
    // Counted in code points, not bytes, so an accented letter weighs the same as a plain one.
    size_t maxLine;
    char separator;  // besides line breaks, list entries are split at this
};

TEST(ShippedLanguages, TextsAreShortEnoughForAPhoneScreen) {
    // The first rule that matches the whole key wins, so narrow patterns must stand before wide
    // ones: ui_intro_4 gets 24 characters only because it comes before ui_intro_\d+ with 100. The
    // closing ".*" must stay last, as it takes the keys no other rule names.
    const std::vector<LengthRule> rules = {
        {std::regex("player_character_history_\\d+"), 160, '\n'},
        {std::regex("player_character_\\d+"), 12, '\n'},
        {std::regex("ui_intro_4"), 24, '\n'},  // on screen for two seconds
        {std::regex("ui_intro_\\d+"), 100, '\n'},
        {std::regex("ui_hint_level_\\d+"), 90, '\n'},
        {std::regex("app_description"), 300, '\n'},  // the software centre's text, never on the game's screen
        {std::regex("ui_toast_.*"), 70, '\n'},
        {std::regex("ui_controls_(press_key|press_button|defaults_done|taken)"), 70, '\n'},  // the controls page's message line
        {std::regex("ui_credits"), 28, '|'},
        {std::regex("ui_(play|options|menu_credits|achievements|privacy|quit|back|close|select|unlock|resume|restart|"
                    "hub|next_level|skip|m_gra_\\d|m_shadow_\\d|m_shadowres_\\d)"),
         18, '\n'},
        {std::regex(".*"), 48, '\n'},
    };
    for (auto& [language, texts] : shipped()) {
        for (auto& [key, text] : texts) {
            auto rule = std::find_if(rules.begin(), rules.end(), [&](auto& r) { return std::regex_match(key, r.keys); });
            std::string part;
            // The line break added at the end makes the last line get measured like the others;
            // without it, a text of one line would never be checked.
            for (char c : text + '\n') {
                if (c != '\n' && c != rule->separator) {
                    part += c;
                    continue;
                }
                EXPECT_LE(codePoints(part).size(), rule->maxLine) << language << " \"" << key << "\": " << part;
                part.clear();
            }
        }
    }
}

TEST(ShippedLanguages, CreditsTitlesHaveTheSameNumberOfEntriesEverywhere) {
    // Entries are separators plus one, so "a|b|c" has three. Only the count is compared, not what
    // the entries say.
    auto entries = [](const std::string& s) { return std::count(s.begin(), s.end(), '|') + 1; };
    const auto expected = entries(shipped().at("english").at("ui_credits"));
    for (auto& [language, texts] : shipped()) EXPECT_EQ(entries(texts.at("ui_credits")), expected) << language;
}

}  // namespace
