/*
 * Checks how the game's language is chosen, loaded and looked up. The device's language picks a
 * file, the choice is stored under "lang", and the English file fills in the keys the chosen one
 * lacks; a key found in neither reads as itself. LanguageManager keeps its state in statics, so
 * the fixture resets it around each test and hands it sources of its own: a device language, an
 * in-memory set of files that records each read, and a temporary preference store. The recorded
 * reads and the captured log then show which files were tried, and how often.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <unistd.h>

#include "game/localization/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"

namespace {

// "ui_only_english" and "ui_slashes" are missing from the other two files, so their texts can only
// come through the fallback.
const std::string kEnglish = R"(<language>
  <text key="ui_level">Level</text>
  <text key="ui_only_english">Only in English</text>
  <text key="ui_two_lines">Best//time</text>
  <text key="ui_slashes">a///b</text>
</language>)";

const std::string kSpanish = R"(<language>
  <text key="ui_level">Nivel</text>
  <text key="ui_two_lines">Mejor//tiempo</text>
</language>)";

const std::string kFrench = R"(<language><text key="ui_level">Niveau</text></language>)";

class LanguageManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // An earlier test may have left a table loaded, and Init would keep it instead of reading
        // this test's files.
        LanguageManager::reset();
        std::filesystem::remove(prefsFile_);
        prefs_ = std::make_unique<PreferenceStore>(prefsFile_);
        files_ = {{"Languages/english", kEnglish}, {"Languages/spanish", kSpanish}, {"Languages/french", kFrench}};
        // The sources refer to the fixture's members and don't copy them, so a test can change
        // device_ or files_ after SetUp, as long as it does so before the first load.
        LanguageManager::setSources({
            [this] { return device_; },
            [this](const std::string& resource) -> std::optional<std::string> {
                // Noted before the lookup, so an attempt to read a file that isn't there is
                // recorded too.
                reads_.push_back(resource);
                auto it = files_.find(resource);
                if (it == files_.end()) return std::nullopt;
                return it->second;
            },
            [this] { return prefs_.get(); },
        });
        engine_.log().setEchoToStderr(false);
    }
    void TearDown() override {
        // The manager goes first, because its sources point into this fixture and use prefs_.
        LanguageManager::reset();
        prefs_.reset();
        std::filesystem::remove(prefsFile_);
    }

    // The default shows "nothing stored" as something no language name can be mistaken for.
    std::string lang() const { return prefs_->getString("lang", "<absent>"); }
    // Counts lines at exactly this level; a line that holds the text twice still counts once.
    size_t logged(std::string_view text, LogLevel level) {
        size_t n = 0;
        for (auto& line : engine_.log().captured())
            if (line.level == level && line.text.find(text) != std::string::npos) ++n;
        return n;
    }

    Engine engine_;
    // One file per process: ctest may run these tests side by side.
    std::filesystem::path prefsFile_ =
        std::filesystem::temp_directory_path() / ("br_localization_prefs_" + std::to_string(::getpid()) + ".json");
    std::unique_ptr<PreferenceStore> prefs_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> reads_;
    SystemLanguage device_ = SystemLanguage::English;
};

TEST_F(LanguageManagerTest, SpanishDeviceGetsSpanishAndEnglishFillsTheGaps) {
    device_ = SystemLanguage::Spanish;
    LanguageManager::Init();

    EXPECT_EQ(lang(), "spanish");
    EXPECT_EQ(LanguageManager::GetText("ui_level"), "Nivel");
    EXPECT_EQ(LanguageManager::GetText("ui_only_english"), "Only in English");
    // The order matters: the chosen file is read first, then English, whose texts only fill gaps.
    // "ui_level" is in both and stays "Nivel".
    EXPECT_EQ(reads_, (std::vector<std::string>{"Languages/spanish", "Languages/english"}));
    EXPECT_EQ(logged("Languaje load spanish", LogLevel::Info), 1u);
}

TEST_F(LanguageManagerTest, UnlistedDeviceLanguagesFallBackToEnglishWithOneLogLine) {
    for (SystemLanguage device : {SystemLanguage::Catalan, SystemLanguage::Chinese, SystemLanguage::Unknown}) {
        SCOPED_TRACE(static_cast<int>(device));
        // Without this, the second and third device would find the first one's table loaded and
        // read nothing.
        LanguageManager::reset();
        LanguageManager::setSources({[device] { return device; },
                                     [this](const std::string& r) -> std::optional<std::string> {
                                         reads_.push_back(r);
                                         // at() throws for a name that isn't in the set, so asking
                                         // for a file of the unlisted language fails the test at
                                         // once.
                                         return files_.at(r);
                                     },
                                     [this] { return prefs_.get(); }});
        reads_.clear();
        engine_.log().clearCapture();

        LanguageManager::Init();

        EXPECT_EQ(logged("Ingles por default", LogLevel::Info), 1u);
        EXPECT_EQ(lang(), "english");
        // English is the chosen language here, so it isn't read a second time as the fallback.
        EXPECT_EQ(reads_, std::vector<std::string>{"Languages/english"});
        EXPECT_EQ(LanguageManager::GetText("ui_level"), "Level");
    }
}

TEST_F(LanguageManagerTest, EnglishDeviceLogsNoFallback) {
    LanguageManager::Init();
    EXPECT_EQ(lang(), "english");
    // English matched as the device's own language, so the line about falling back must not appear
    // even though the result is the same.
    EXPECT_EQ(logged("Ingles por default", LogLevel::Info), 0u);
    EXPECT_EQ(reads_, std::vector<std::string>{"Languages/english"});
}

TEST_F(LanguageManagerTest, GetTextLoadsOnFirstUseAndNeverAgain) {
    device_ = SystemLanguage::French;
    EXPECT_FALSE(LanguageManager::loaded());
    EXPECT_EQ(LanguageManager::GetText("ui_level"), "Niveau");
    EXPECT_TRUE(LanguageManager::loaded());
    LanguageManager::GetText("ui_level");
    LanguageManager::GetText("missing");
    // The two reads are French and English, both from the first GetText. Neither the repeated key
    // nor the missing one goes back to the files.
    EXPECT_EQ(reads_.size(), 2u);
}

TEST_F(LanguageManagerTest, KeyInNoFileReadsAsTheKeyWithoutALog) {
    device_ = SystemLanguage::Spanish;
    LanguageManager::Init();
    // Drops the lines that loading wrote, so the empty log below speaks for the lookups alone.
    engine_.log().clearCapture();
    EXPECT_EQ(LanguageManager::GetText("ui_nowhere"), "ui_nowhere");
    EXPECT_EQ(LanguageManager::GetText(""), "");
    EXPECT_TRUE(engine_.log().captured().empty());
}

TEST_F(LanguageManagerTest, DoubleSlashesBecomeLineBreaksInBothFiles) {
    device_ = SystemLanguage::Spanish;
    // Init isn't called here: the first lookup loads both files. This text comes from the Spanish
    // one, while "ui_slashes" below exists only in English.
    EXPECT_EQ(LanguageManager::GetText("ui_two_lines"), "Mejor\ntiempo");
    EXPECT_EQ(LanguageManager::GetText("ui_slashes"), "a\n/b");
}

TEST_F(LanguageManagerTest, AnEarlierRunsPreferenceIsOverwrittenBeforeItIsRead) {
    // Left as if by an earlier run. Init must replace it with the device's language before picking
    // a file; otherwise the first read would be Spanish.
    prefs_->setString("lang", "spanish");
    device_ = SystemLanguage::French;
    LanguageManager::Init();
    EXPECT_EQ(lang(), "french");
    EXPECT_EQ(LanguageManager::GetText("ui_level"), "Niveau");
    EXPECT_EQ(reads_.front(), "Languages/french");
}

TEST_F(LanguageManagerTest, SecondInitFollowsTheDeviceButKeepsTheLoadedTable) {
    device_ = SystemLanguage::Spanish;
    LanguageManager::Init();
    device_ = SystemLanguage::French;
    // With a table already loaded, this call only rewrites the preference: "lang" says french
    // while the texts stay Spanish, and there is no third read and no second load line.
    LanguageManager::Init();

    EXPECT_EQ(lang(), "french");
    EXPECT_EQ(LanguageManager::GetText("ui_level"), "Nivel");
    EXPECT_EQ(reads_.size(), 2u);
    EXPECT_EQ(logged("Languaje load", LogLevel::Info), 1u);
}

TEST_F(LanguageManagerTest, OnlyTheSixNamesReachTheFileSystem) {
    // Names must match exactly: a capital letter, a trailing line break or the full resource path
    // is refused just like an unknown language or a path that climbs out of the folder.
    for (const std::string& tampered : std::vector<std::string>{"../../../etc/passwd", "klingon", "English", "", "spanish\n",
                                                                "Languages/spanish", std::string(5000, 'x')}) {
        SCOPED_TRACE(tampered.substr(0, 30));
        reads_.clear();
        engine_.log().clearCapture();

        LanguageManager::SetLanguage(tampered);

        // SetLanguage reads again on each pass although a table is already loaded, unlike a second
        // Init. The refused name never becomes part of a resource name.
        EXPECT_EQ(reads_, std::vector<std::string>{"Languages/english"});
        EXPECT_EQ(lang(), "english");
        EXPECT_EQ(logged("Unknown language", LogLevel::Warning), 1u);
        EXPECT_EQ(LanguageManager::GetText("ui_level"), "Level");
        for (auto& line : engine_.log().captured()) {
            // A name taken over as it is could break the log line in two or, at 5000 characters,
            // flood it, so the warning has to stay one short line.
            EXPECT_EQ(line.text.find('\n'), std::string::npos);
            EXPECT_LT(line.text.size(), 100u);
        }
    }
}

// An empty optional stands for a file that doesn't exist, as opposed to one with broken content.
struct BrokenFile {
    const char* name;
    std::optional<std::string> spanish;
    const char* reason;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BrokenChosenFile : public LanguageManagerTest, public testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenChosenFile, IsReportedAndTheGameGoesOnInEnglish) {
    if (GetParam().spanish) files_["Languages/spanish"] = *GetParam().spanish;
    else files_.erase("Languages/spanish");
    device_ = SystemLanguage::Spanish;

    LanguageManager::Init();

    EXPECT_EQ(logged("Language file \"Languages/spanish\"", LogLevel::Error), 1u);
    EXPECT_EQ(logged(GetParam().reason, LogLevel::Error), 1u);
    // RepeatedKey's file does hold a readable "Nivel", yet the text is the English one: a broken
    // file adds nothing to the table.
    EXPECT_EQ(LanguageManager::GetText("ui_level"), "Level");
    EXPECT_EQ(LanguageManager::GetText("ui_only_english"), "Only in English");
    EXPECT_TRUE(LanguageManager::loaded());
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenChosenFile,
                         testing::Values(BrokenFile{"Missing", std::nullopt, "is missing"},
                                         BrokenFile{"NotXml", "ui_level = Nivel", "not valid XML"},
                                         BrokenFile{"CommentUnderRoot", "<l><!-- x --><t key=\"ui_level\">Nivel</t></l>", "a comment"},
                                         BrokenFile{"RepeatedKey", "<l><t key=\"ui_level\">Nivel</t><t key=\"ui_level\">Otro</t></l>",
                                                    "\"ui_level\" appears twice"}),
                         [](const testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

// The fallback is lost, but the texts of the chosen language are kept; only keys that Spanish
// lacks show as themselves.
TEST_F(LanguageManagerTest, BrokenEnglishLeavesTheChosenTextsAndShowsKeysForTheRest) {
    files_["Languages/english"] = "<oops";
    device_ = SystemLanguage::Spanish;
    EXPECT_EQ(LanguageManager::GetText("ui_level"), "Nivel");
    EXPECT_EQ(LanguageManager::GetText("ui_only_english"), "ui_only_english");
    EXPECT_EQ(logged("Language file \"Languages/english\" is broken", LogLevel::Error), 1u);
}

TEST_F(LanguageManagerTest, BrokenEnglishOnAnEnglishDeviceShowsKeys) {
    files_.erase("Languages/english");
    EXPECT_EQ(LanguageManager::GetText("ui_level"), "ui_level");
    // English is both the chosen file and the fallback here, and its absence is still reported
    // only once.
    EXPECT_EQ(logged("Language file \"Languages/english\" is missing", LogLevel::Error), 1u);
}

TEST_F(LanguageManagerTest, ReadsTheShippedFilesAndWorksWithoutAPreferenceStore) {
    // With no reader given, the manager reads the game's own files: "Spielen" is in none of the
    // texts above. The store is null as well, so the language can't be saved, and loading must
    // still work.
    LanguageManager::setSources({[] { return SystemLanguage::German; }, nullptr, [] { return nullptr; }});
    EXPECT_EQ(LanguageManager::GetText("ui_play"), "Spielen");
    EXPECT_EQ(logged("Languaje load german", LogLevel::Info), 1u);
}

}  // namespace
