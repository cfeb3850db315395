#include "support/TempFolder.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/StorageModule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>

namespace {

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read straight after.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder dir;
    const std::string path = dir.file("save.dat");
    writeText(path, "a much longer old content than the new one");
    writeFileAtomic(path, std::string_view("new"));
    EXPECT_EQ(readFileText(path), "new");
    for (auto& e : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST(Files, FailuresAreFileErrorsAndKeepTheOldFile) {
    TempFolder dir;
    EXPECT_THROW(readFileBytes(dir.file("missing.dat")), FileError);
    EXPECT_THROW(readFileBytes(dir.path.string()), FileError);
    EXPECT_FALSE(fileExists(dir.path.string()));
    EXPECT_THROW(writeFileAtomic(dir.file("no/such/folder/x.dat"), std::string_view("x")), FileError);

    // Any step of the write fails (a full disk, an I/O error): the old file stays as it
    // was and no temporary is left behind.
    const std::string path = dir.file("save.dat");
    writeText(path, "old");
    for (const char* failing : {"create", "write", "flush", "rename"}) {
        SCOPED_TRACE(failing);
        setFileStepHook([&](std::string_view step, const std::string&) {
            if (step == failing) throw FileError("injected");
        });
        EXPECT_THROW(writeFileAtomic(path, std::string_view("new")), FileError);
        setFileStepHook({});
        EXPECT_EQ(readFileText(path), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
    }
}

// Two writers of one file never share a temporary: each gets a name of its own, and
// the ones a crash left behind are found and removed.
TEST(Files, TemporaryFilesAreUniqueAndStaleOnesAreRemoved) {
    TempFolder dir;
    const std::string path = dir.file("save.dat");
    std::vector<std::string> temps;
    setFileStepHook([&](std::string_view step, const std::string&) {
        if (step != "write") return;
        for (auto& e : std::filesystem::directory_iterator(dir.path))
            if (e.path().filename().string().starts_with("save.dat.tmp-")) temps.push_back(e.path().string());
    });
    writeFileAtomic(path, std::string_view("one"));
    writeFileAtomic(path, std::string_view("two"));
    setFileStepHook({});
    ASSERT_EQ(temps.size(), 2u);
    EXPECT_NE(temps[0], temps[1]);

    writeText(dir.file("save.dat.tmp"), "left by an older build");
    writeText(dir.file("settings.dat.tmp-a1B2c3"), "left by a crash");
    writeText(dir.file("notes.tmp-long-name"), "not ours");
    EXPECT_EQ(removeStaleTemporaryFiles(dir.path.string()), 2);
    EXPECT_TRUE(fileExists(dir.file("notes.tmp-long-name")));
    EXPECT_EQ(readFileText(path), "two");
}

// A save.dat that is a link to a file elsewhere is written through: the target gets
// the new bytes and the link stays a link.
TEST(Files, AWriteThroughALinkReplacesItsTarget) {
    TempFolder dir;
    std::filesystem::create_directory(dir.path / "elsewhere");
    const std::string target = dir.file("elsewhere/real.dat");
    writeText(target, "old");
    std::filesystem::create_symlink("elsewhere/real.dat", dir.path / "save.dat");
    writeFileAtomic(dir.file("save.dat"), std::string_view("new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path / "save.dat"));
    EXPECT_EQ(readFileText(target), "new");
    EXPECT_EQ(readFileText(dir.file("save.dat")), "new");
}

TEST(DataFolder, OverrideIsCreatedAndLosesItsTrailingSlash) {
    TempFolder dir;
    const DataFolder folder(dir.file("nested/data") + "//");
    EXPECT_EQ(folder.path(), dir.file("nested/data"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path()));
    EXPECT_EQ(folder.file("save.dat"), dir.file("nested/data") + "/save.dat");
    EXPECT_EQ(DataFolder::resolve({"Brambel", "ButtonRush"}, dir.file("other")).path(), dir.file("other"));
}

TEST(DataFolder, DefaultsToTheSdlPreferenceFolder) {
    TempFolder dir;
    ::setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
    EXPECT_EQ(DataFolder::resolve({"Brambel", "ButtonRush"}).path(), dir.file("Brambel/ButtonRush"));
    ::unsetenv("XDG_DATA_HOME");
}

TEST(PreferenceStore, EveryChangeReachesTheFileAtOnce) {
    TempFolder dir;
    const std::string file = dir.file("prefs.json");
    {
        PreferenceStore prefs(file);
        prefs.setInt("starter", 1);
        prefs.setInt("LastLevel", 7);
        prefs.setFloat("volume", -5.5f);
        prefs.setString("lang", "spanish");
        // Deleting is a change as well and must reach the file like the others.
        prefs.deleteKey("LastLevel");
    }  // no save(): nothing is kept only in memory
    const PreferenceStore again(file);
    EXPECT_TRUE(again.hasKey("starter"));
    EXPECT_FALSE(again.hasKey("LastLevel"));
    EXPECT_EQ(again.getInt("starter"), 1);
    EXPECT_FLOAT_EQ(again.getFloat("volume"), -5.5f);
    EXPECT_EQ(again.getString("lang"), "spanish");
    // A key of another type, or no key, reads as the fallback.
    EXPECT_EQ(again.getInt("lang", -1), -1);
    EXPECT_EQ(again.getString("starter", "none"), "none");
    EXPECT_EQ(again.getInt("LastLevel", 3), 3);
}

TEST(PreferenceStore, DamagedFileIsAWarningAndEmptyPreferences) {
    const struct {
        const char* content;
        bool keepsStarter;
    } cases[] = {
        {"", false},
        {"{\"starter\": 1", false},
        {"[1, 2]", false},
        {"\x89PNG\r\n\x1a\n", false},
        {"{\"starter\": 1, \"odd\": [true]}", true},                    // only the unreadable key is dropped
        {"{\"starter\": 1, \"huge\": 1e400, \"LastLevel\": 4}", true},  // a number out of range loses only its key
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const std::string file = dir.file("prefs.json");
        writeText(file, c.content);
        currentLogger().clearCapture();
        PreferenceStore prefs(file);
        EXPECT_EQ(prefs.hasKey("starter"), c.keepsStarter) << c.content;
        EXPECT_TRUE(currentLogger().contains("prefs.json", LogLevel::Warning)) << c.content;

        // What could not be read is kept aside whole before the next write replaces it.
        std::vector<std::string> kept;
        for (auto& e : std::filesystem::directory_iterator(dir.path))
            if (e.path().filename().string().starts_with("prefs.json.unreadable-")) kept.push_back(e.path().string());
        if (c.keepsStarter || std::string(c.content).empty()) {
            EXPECT_TRUE(kept.empty()) << c.content;
        } else {
            ASSERT_EQ(kept.size(), 1u) << c.content;
            EXPECT_EQ(readFileText(kept[0]), c.content);
            EXPECT_TRUE(currentLogger().contains("kept them as " + kept[0], LogLevel::Warning));
        }

        prefs.setString("lang", "french");
        EXPECT_EQ(PreferenceStore(file).getString("lang"), "french") << c.content;
    }
}

// The store over a text in memory (what the fuzz target runs thousands of files a second
// through): every change reaches the text at once, a damaged text is kept aside there
// and the store starts empty, as on disk.
TEST(PreferenceStore, AStoreInMemoryWritesAndKeepsAsideLikeTheFile) {
    struct Row {
        std::optional<std::string> text;
        bool keptAside;
        int starter;
    };
    for (const Row& r : {Row{std::nullopt, false, 0}, Row{"{\"starter\": 2}", false, 2}, Row{"{\"starter\": 2", true, 0}}) {
        PreferenceFileInMemory memory(r.text);
        {
            PreferenceStore prefs(memory);
            EXPECT_EQ(prefs.getInt("starter"), r.starter);
            EXPECT_EQ(memory.keptAside(), r.keptAside ? 1u : 0u);
            prefs.setInt("LastLevel", 7);
        }
        ASSERT_TRUE(memory.text().has_value());
        EXPECT_NE(memory.text()->find("\"LastLevel\": 7"), std::string::npos) << *memory.text();
        PreferenceStore again(memory);
        EXPECT_EQ(again.getInt("LastLevel"), 7);
        EXPECT_EQ(again.getInt("starter"), r.starter);
    }
}

TEST(PreferenceStore, AValidFileOverOneMebibyteKeepsItsKeys) {
    TempFolder dir;
    const std::string file = dir.file("prefs.json");
    // 3 << 20 is 3,145,728 characters, well over the size in the test's name.
    const std::string big(3u << 20, 'x');
    writeText(file, "{\"starter\": 1, \"lang\": \"german\", \"notes\": \"" + big + "\"}");
    currentLogger().clearCapture();
    PreferenceStore prefs(file);
    EXPECT_EQ(prefs.getInt("starter"), 1);
    EXPECT_EQ(prefs.getString("lang"), "german");
    EXPECT_EQ(prefs.getString("notes").size(), big.size());
    EXPECT_FALSE(currentLogger().contains("damaged", LogLevel::Warning));
}

TEST(PreferenceStore, AFailedWriteIsLoggedAndKeptForTheNextSave) {
    TempFolder dir;
    // The folder "later" does not exist yet, so the first write has to fail.
    const std::string file = dir.file("later/prefs.json");
    PreferenceStore prefs(file);
    currentLogger().clearCapture();
    prefs.setInt("starter", 1);
    EXPECT_TRUE(currentLogger().contains("preferences not saved", LogLevel::Error));
    // The value stays in memory although the file could not be written.
    EXPECT_EQ(prefs.getInt("starter"), 1);

    std::filesystem::create_directory(dir.file("later"));
    // Nothing is set again: save() writes what memory holds, including the change that failed
    // before.
    prefs.save();
    EXPECT_EQ(PreferenceStore(file).getInt("starter"), 1);
}

TEST(StorageModule, RegistersTheFolderAndThePreferencesKeptInIt) {
    TempFolder dir;
    Engine engine(Engine::Options{.echoLog = false});
    ASSERT_TRUE(installStorage(engine, dir.path.string()));
    EXPECT_EQ(engine.services().get<DataFolder>().path(), dir.path.string());
    engine.services().get<PreferenceStore>().setInt("starter", 1);
    // A second store on prefs.json in that folder finds the key, so the registered store keeps its
    // file there.
    EXPECT_EQ(PreferenceStore(dir.file("prefs.json")).getInt("starter"), 1);
    EXPECT_FALSE(installStorage(engine, ""));
}

// A data folder that cannot be made (a file is in its place): the game plays on a
// folder of this session's own, which goes when the game does.
TEST(StorageModule, AFolderThatCannotBeMadeGivesAFolderForThisSessionOnly) {
    TempFolder dir;
    writeText(dir.file("a-file"), "not a folder");
    std::string session;
    {
        Engine engine(Engine::Options{.echoLog = false});
        EXPECT_FALSE(installStorage(engine, dir.file("a-file/data")));
        const DataFolder& folder = engine.services().get<DataFolder>();
        EXPECT_EQ(folder.session(), DataFolder::Session::NoFolder);
        session = folder.path();
        EXPECT_TRUE(std::filesystem::is_directory(session));
        engine.services().get<PreferenceStore>().setInt("starter", 1);
        EXPECT_EQ(PreferenceStore(folder.file("prefs.json")).getInt("starter"), 1);
        EXPECT_TRUE(engine.log().contains("progress is kept until the game quits", LogLevel::Error));
    }
    EXPECT_FALSE(std::filesystem::exists(session));
}

// A second copy of the game on a folder another process holds plays on a copy of it
// and writes nothing into it; the first copy, once alone, removes the temporaries a
// crash left behind.
TEST(StorageModule, ASecondCopyOnAHeldFolderPlaysOnACopyAndWritesNothingThere) {
    TempFolder dir;
    writeText(dir.file("save.dat"), "the player's progress");
    writeText(dir.file("save.dat.tmp-Ab3dE9"), "cut short by a crash");
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        Engine engine(Engine::Options{.echoLog = false});
        const bool mine = installStorage(engine, dir.path.string());
        char c = mine ? '1' : '0';
        (void)!::write(ready[1], &c, 1);
        (void)!::read(release[0], &c, 1);
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, '1') << "the first copy holds the folder";
    EXPECT_FALSE(fileExists(dir.file("save.dat.tmp-Ab3dE9"))) << "stale temporaries go at start";
    {
        Engine engine(Engine::Options{.echoLog = false});
        EXPECT_FALSE(installStorage(engine, dir.path.string()));
        const DataFolder& folder = engine.services().get<DataFolder>();
        EXPECT_EQ(folder.session(), DataFolder::Session::InUse);
        EXPECT_NE(folder.path(), dir.path.string());
        EXPECT_EQ(readFileText(folder.file("save.dat")), "the player's progress");
        writeFileAtomic(folder.file("save.dat"), std::string_view("this session's"));
        EXPECT_TRUE(engine.log().contains("in use by another copy of the game", LogLevel::Error));
    }
    EXPECT_EQ(readFileText(dir.file("save.dat")), "the player's progress");
    char go = 'x';
    (void)!::write(release[1], &go, 1);
    int status = 0;
    ::waitpid(other, &status, 0);
    Engine engine(Engine::Options{.echoLog = false});
    EXPECT_TRUE(installStorage(engine, dir.path.string())) << "once the other copy is gone the folder is free";
}

// The log of the last session is kept beside the new one.
TEST(Logger, TheLastSessionsLogIsKeptAsLogDotOne) {
    TempFolder dir;
    const std::string log = dir.file("button-rush.log");
    writeText(log, "the crashed session's log\n");
    Logger logger;
    logger.write(LogLevel::Info, "logged before the file opened");
    ASSERT_TRUE(logger.openFile(log, true));
    logger.write(LogLevel::Info, "after");
    EXPECT_EQ(readFileText(log + ".1"), "the crashed session's log\n");
    EXPECT_EQ(readFileText(log), "[info] logged before the file opened\n[info] after\n");
}
