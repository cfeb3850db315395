// The Save component and GameSave on a real data folder.
#include "support/TempFolder.h"

#include "game/data/GameSave.h"
#include "game/data/RecordStreams.h"
#include "game/data/RecordFiles.h"
#include "game/data/Save.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/CheckedFiles.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// Gives the path of a reference file by joining the fixtures folder, which the build passes in as
// the macro BR_TEST_FIXTURES, with its nrbf subfolder.
std::string fixturePath(const std::string& name) { return std::string(BR_TEST_FIXTURES) + "/nrbf/" + name; }

// The engine's DataFolder service points at the test's own folder, so what a Save writes can be
// checked by reading the files directly, and files put there by hand are what LoadFile finds.
class SaveTest : public ::testing::Test {
protected:
    SaveTest() : engine(Engine::Options{.echoLog = false}) { engine.services().emplace<DataFolder>(dir.path.string()); }

    // Each call adds another component to the same scene. Two of them share the files on disk but
    // have their own gameData, which the interrupted-write test uses for its writer and reader.
    Save& newSave() { return engine.activeScene().createObject("Save").addComponent<Save>(); }
    std::string file(const std::string& name) const { return dir.file(name); }
    // Copies the one named file and nothing beside it. After a SaveFile this acts as damage: the
    // bytes change while the checksum record written with the old bytes stays.
    void place(const std::string& fixture, const std::string& as = "save.dat") {
        std::filesystem::copy_file(fixturePath(fixture), file(as), std::filesystem::copy_options::overwrite_existing);
    }
    bool logged(std::string_view text, LogLevel level) { return engine.log().contains(text, level); }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // constructor hands its path to the engine, and both folders outlive the engine.
    TempFolder dir;
    // Stays empty except in the interrupted-write test. It is a member and not a local there
    // because the engine's DataFolder then points into it until the fixture ends.
    std::optional<TempFolder> shm;
    Engine engine;
};

// Makes a record whose size follows count: ids run from 1 to count, and each level gets its own
// displaySeconds while count stays below 60, so a lost or swapped level shows up in a comparison.
GameData levels(int count) {
    GameData d(count, count, true);
    for (int i = 1; i <= count; ++i) {
        LevelData l(i);
        l.displaySeconds = static_cast<float>(i % 60);
        d.LevelsData->push_back(l);
    }
    return d;
}

}  // namespace

TEST_F(SaveTest, LoadingWithoutAFileKeepsTheRecordAndClearsTheLevel) {
    Save& save = newSave();
    // Both values differ from what a new game or an empty record would hold, so the checks can
    // tell a kept record from a replaced one.
    save.gameData = GameData(5, 4, true);
    save.currentLevel = 5;
    EXPECT_FALSE(save.CheckIfSaveExist());
    save.LoadFile();
    EXPECT_EQ(save.currentLevel, 0);
    EXPECT_EQ(save.gameData, GameData(5, 4, true));
    EXPECT_TRUE(logged("File not found", LogLevel::Error));
}

TEST_F(SaveTest, LoadingFillsTheRecordAndLogsTheLevel) {
    place("save_progress.dat");
    Save& save = newSave();
    EXPECT_TRUE(save.CheckIfSaveExist());
    save.LoadFile();
    // The component's currentLevel follows the record's levelcomplete, which is 7 in this fixture,
    // and not the record's CurrentLevel, which is 3.
    EXPECT_EQ(save.currentLevel, 7);
    EXPECT_EQ(save.gameData.CurrentLevel, 3);
    EXPECT_EQ(save.gameData.findLevel(2)->displaySeconds, 42.0f);
    EXPECT_TRUE(logged("7", LogLevel::Info));
}

TEST_F(SaveTest, AnUnreadableFileWithoutABackupIsKeptAsideAndANewRecordGoesOn) {
    // The last fixture is a sound stream, but its root is the settings class. A well-formed file
    // of the wrong type must be handled like a broken one.
    for (const char* fixture : {"save_truncated.dat", "not_a_stream.dat", "root_is_string.dat", "settings_custom.dat"}) {
        SCOPED_TRACE(fixture);
        TempFolder folder;
        // Each fixture gets an empty folder of its own, while the engine and its log are shared by
        // all passes. The log check below therefore looks for the full kept path, which differs
        // from pass to pass.
        engine.services().get<DataFolder>() = DataFolder(folder.path.string());
        const std::string path = folder.file("save.dat");
        std::filesystem::copy_file(fixturePath(fixture), path);
        const auto damaged = readFileBytes(path);
        Save& save = newSave();
        save.gameData = GameData(5, 4, true);
        save.currentLevel = 9;
        EXPECT_NO_THROW(save.LoadFile());
        EXPECT_EQ(save.gameData, GameData(1, 1, false));
        // An unreadable save ends at level 1 of a new record, unlike a missing save, which sets
        // currentLevel to 0 and leaves gameData alone.
        EXPECT_EQ(save.currentLevel, 1);
        EXPECT_EQ(readGameDataFile(path), GameData(1, 1, false)) << "the new record is written";
        // The damaged bytes are kept whole beside it, under a name of their own.
        std::vector<std::filesystem::path> kept;
        // The end of the kept name is not known here, so the file is found by its prefix, and
        // exactly one may match.
        for (auto& e : std::filesystem::directory_iterator(folder.path))
            if (e.path().filename().string().starts_with("save.dat.unreadable-")) kept.push_back(e.path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(readFileBytes(kept[0].string()), damaged);
        EXPECT_TRUE(logged("kept it as " + kept[0].string(), LogLevel::Error));

        // A second damaged file the same day is kept beside the first, never over it.
        std::filesystem::copy_file(fixturePath("not_a_stream.dat"), path, std::filesystem::copy_options::overwrite_existing);
        // The name from the first load is taken now, so this copy must get the same name with "-2"
        // added.
        save.LoadFile();
        EXPECT_EQ(readFileBytes(kept[0].string()), damaged);
        EXPECT_TRUE(fileExists(kept[0].string() + "-2"));
    }
}

TEST_F(SaveTest, AMissingSaveWithAReadableBackupLoadsTheBackupAndKeepsIt) {
    // Only the backup exists, with no save.dat and no checksum record, so a backup without such a
    // record must still be accepted.
    place("save_progress.dat", "save.dat.bak");
    Save& save = newSave();
    EXPECT_TRUE(save.CheckIfSaveExist()) << "the menu must not start a new game over it";
    save.LoadFile();
    EXPECT_EQ(save.currentLevel, 7);
    EXPECT_FALSE(logged("File not found", LogLevel::Error));
    EXPECT_TRUE(logged("restored it from the backup", LogLevel::Warning));
    // The next two saves build on the progress; none of them loses it.
    GameData progress = save.gameData;
    // Each save turns the save.dat before it into the backup. After two saves neither file is the
    // one placed by hand, and both must still hold the progress.
    save.SaveFile(progress);
    save.SaveFile(progress);
    EXPECT_EQ(readGameDataFile(file("save.dat")), progress);
    EXPECT_EQ(readGameDataFile(file("save.dat.bak")), progress);
}

TEST_F(SaveTest, AMissingSaveWithAnUnreadableBackupIsANewGame) {
    place("save_truncated.dat", "save.dat.bak");
    Save& save = newSave();
    // The backup file is there but cannot be read, so the answer depends on its contents and not
    // just on its presence.
    EXPECT_FALSE(save.CheckIfSaveExist());
    save.LoadFile();
    EXPECT_EQ(save.currentLevel, 0);
    EXPECT_TRUE(logged("File not found", LogLevel::Error));
    EXPECT_EQ(readFileBytes(file("save.dat.bak")), readFileBytes(fixturePath("save_truncated.dat")));
}

TEST_F(SaveTest, SavingStoresTheGivenRecordWholeAndNothingElse) {
    place("save_progress.dat");  // longer than the record written below
    Save& save = newSave();
    save.gameData = GameData(5, 4, true);
    save.SaveFile(GameData(1, 1, false));
    EXPECT_TRUE(logged("Archivo de guardado correctamente", LogLevel::Info));
    // SaveFile writes its argument only. The component's own gameData stays as it was until
    // LoadFile replaces it below.
    EXPECT_EQ(save.gameData, GameData(5, 4, true));
    EXPECT_EQ(readFileBytes(file("save.dat")), writeGameData(GameData(1, 1, false)));  // no old bytes left behind

    save.LoadFile();
    EXPECT_EQ(save.gameData, GameData(1, 1, false));
}

TEST_F(SaveTest, ADamagedSaveFallsBackToThePreviousGoodOne) {
    Save& save = newSave();
    save.SaveFile(GameData(3, 3, false));
    save.SaveFile(GameData(4, 4, true));  // the record of 3 becomes the backup
    place("save_truncated.dat");

    save.LoadFile();
    EXPECT_EQ(save.gameData, GameData(3, 3, false));
    EXPECT_EQ(save.currentLevel, 3);
    bool namesBoth = false;
    for (const LogLine& line : engine.log().captured()) {
        // One line has to name both files. The colon matters: "save.dat" alone would also match
        // inside "save.dat.bak".
        namesBoth |= line.level == LogLevel::Error && line.text.find(file("save.dat") + ":") != std::string::npos &&
                     line.text.find(file("save.dat.bak")) != std::string::npos;
    }
    EXPECT_TRUE(namesBoth);

    // A damaged file never replaces a good backup.
    save.SaveFile(GameData(6, 6, true));
    // The load above put record 3 back as save.dat, so saving 6 made 3 the backup again. With 6
    // now damaged, 3 must come back.
    place("not_a_stream.dat");
    save.LoadFile();
    EXPECT_EQ(save.gameData, GameData(3, 3, false));

    // Neither readable: the failure of save.dat itself is logged, and a new record goes on.
    place("not_a_stream.dat");
    place("save_truncated.dat", "save.dat.bak");
    save.LoadFile();
    EXPECT_TRUE(logged(file("save.dat") + ": damaged", LogLevel::Error));
    EXPECT_EQ(save.gameData, GameData(1, 1, false));
}

// A crash or power cut at any byte of a write (the process killed when its file
// reaches N bytes) leaves a save that loads: the old record or the new one, whole.
TEST_F(SaveTest, AWriteInterruptedAtAnyByteLeavesALoadableSave) {
    // Thousands of flushed writes: on a memory file system when there is one.
    if (std::filesystem::is_directory("/dev/shm")) {
        shm.emplace("/dev/shm");
        // Replaces the service set in the fixture's constructor, so that SaveFile and the file
        // lambda below work in the same folder.
        engine.services().emplace<DataFolder>(shm->path.string());
    }
    // Hides the fixture's file(), which looks in dir even when this test has moved to shm.
    auto file = [&](const std::string& name) { return shm ? shm->file(name) : dir.file(name); };
    const GameData before = levels(3);
    const GameData after = levels(22);
    const std::size_t longest = writeGameData(after).size();
    Save& writer = newSave();
    Save& reader = newSave();
    int cutShort = 0;
    // Both ends are tried: at 0 no file can take a single byte, and at longest the whole new
    // record fits.
    for (std::size_t cut = 0; cut <= longest; ++cut) {
        // Backup and checksum records go too, so every cut starts from the same state and a
        // leftover from the last pass cannot rescue the load.
        for (const char* name : {"save.dat", "save.dat.bak", "save.dat.sum", "save.dat.bak.sum"}) std::filesystem::remove(file(name));
        writeFileChecked(file("save.dat"), writeGameData(before));

        // The limits below are set in the child only, so the parent can go on writing and checking
        // files without them.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The limit holds for every file the child writes, so backups and checksum records are
            // cut as well as save.dat. Writing past it raises SIGXFSZ, which ends the process by
            // default.
            const rlimit limit{cut, cut};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // SIGXFSZ dumps core by default, which would otherwise happen again for each cut.
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            // The child must leave through _exit on both ways out. Returning would run the rest of
            // the test a second time, along with the destructors of objects the parent still uses.
            try {
                writer.SaveFile(after);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Death by signal and exit code 2, an exception in SaveFile, both count as cut short.
        const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        cutShort += !finished;

        // Clears what the last pass loaded, so an old result cannot pass for this one.
        reader.gameData = GameData();
        ASSERT_TRUE(reader.CheckIfSaveExist()) << "cut at " << cut;
        ASSERT_NO_THROW(reader.LoadFile()) << "cut at " << cut;
        if (finished) {
            EXPECT_EQ(reader.gameData, after) << "cut at " << cut;
        } else {
            EXPECT_TRUE(reader.gameData == before || reader.gameData == after) << "cut at " << cut;
        }
        // At the largest cut the child has no excuse: it must have finished.
        EXPECT_TRUE(finished || cut < longest) << "the whole record fits in " << longest << " bytes";
        // Nor does the cut make a good file look damaged: nothing was kept aside.
        for (auto& e : std::filesystem::directory_iterator(file(".")))
            EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << "cut at " << cut;
    }
    std::printf("%d writes cut short at a byte of %zu tried\n", cutShort, longest + 1);
}

TEST_F(SaveTest, PlayTimeRecordWritesTheReferenceStream) {
    GameSave record;
    record.SaveFile(GameSave{});
    EXPECT_TRUE(logged("Archivo de configuración guardado correctamente.", LogLevel::Info));
    std::ifstream in(fixturePath("gamesave_fresh.dat"), std::ios::binary);
    const std::vector<std::uint8_t> reference{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(readFileBytes(file("gamesave.dat")), reference);

    GameSave loaded;
    // A value the file does not hold, so the comparison fails unless LoadFile really overwrites
    // it.
    loaded.Playedhours = 3;
    loaded.LoadFile();
    EXPECT_EQ(loaded, GameSave{});
}

TEST_F(SaveTest, PlayTimeRecordFailuresAreLoggedAndChangeNothing) {
    GameSave record;
    record.Playedminutes = 12;
    record.LoadFile();
    EXPECT_TRUE(logged("File not found", LogLevel::Error));

    // This stream is readable but holds a GameData. The error has to name the class found, and the
    // 12 minutes set above must survive this failure as they did the missing file.
    place("save_progress.dat", "gamesave.dat");
    record.LoadFile();
    EXPECT_TRUE(logged("the stream's root is class GameData, not a GameSave", LogLevel::Error));
    EXPECT_TRUE(logged("No es posible generar un archivo de configuración", LogLevel::Error));
    EXPECT_EQ(record.Playedminutes, 12);
}
