// Damage on disk is found, never read as another record, and a kill at any moment of a
// write never makes a good file look damaged.
#include "support/TempFolder.h"

#include "game/data/RecordFiles.h"
#include "game/data/RecordStreams.h"
#include "game/data/Save.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/CheckedFiles.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/ui/Toast.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

std::vector<std::uint8_t> fixture(const std::string& name) { return readFileBytes(std::string(BR_TEST_FIXTURES) + "/nrbf/" + name); }

// Thousands of small writes: on a memory file system when there is one.
std::filesystem::path scratchBase() {
    return std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
}

struct FlipCase {
    const char* fixture;
    const char* file;
    // Reads the file as the game does; true when it reads as `expected`'s record.
    std::function<bool(const std::string& path, const std::vector<std::uint8_t>& expected)> sameRecord;
};

bool sameGameData(const std::string& path, const std::vector<std::uint8_t>& expected) {
    return readGameDataFile(path) == readGameData(expected);
}
bool sameSettings(const std::string& path, const std::vector<std::uint8_t>& expected) {
    const GameSettings a = readGameSettingsFile(path), b = readGameSettings(expected);
    return a.Graphics == b.Graphics && a.ShadowType == b.ShadowType && a.masterVolumen == b.masterVolumen &&
           a.musicVolumen == b.musicVolumen && a.effectsVolumen == b.effectsVolumen;
}

}  // namespace

// Every single-bit flip of a real save.dat and settings.dat is either read as the same
// record or refused; without the checksum record a share of them read as another.
TEST(SaveDamage, EveryBitFlipOfARealFileIsReadAsTheSameRecordOrRefused) {
    const FlipCase cases[] = {{"save_progress.dat", "save.dat", sameGameData}, {"settings_custom.dat", "settings.dat", sameSettings}};
    for (const FlipCase& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder dir(scratchBase());
        const std::string path = dir.file(c.file);
        const auto good = fixture(c.fixture);
        writeFileChecked(path, good);
        const auto record = readFileBytes(checksumPathOf(path));
        int flips = 0, refused = 0, silentlyOther = 0, silentlyOtherWithoutRecord = 0;
        for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
            auto bytes = good;
            bytes[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
            writeFileAtomic(path, bytes);  // damage: the file changes, its checksum record does not
            ++flips;
            try {
                if (!c.sameRecord(path, good)) ++silentlyOther;
            } catch (const std::exception&) {
                ++refused;
            }
            // The same flip where no checksum record is kept (a file from before them).
            std::filesystem::remove(checksumPathOf(path));
            try {
                if (!c.sameRecord(path, good)) ++silentlyOtherWithoutRecord;
            } catch (const std::exception&) {
            }
            writeFileAtomic(checksumPathOf(path), record);
        }
        std::printf("%s: %d flips, %d refused, %d read silently as another record (%d without the checksum record)\n", c.file, flips,
                    refused, silentlyOther, silentlyOtherWithoutRecord);
        EXPECT_EQ(silentlyOther, 0);
        EXPECT_EQ(refused, flips);
        EXPECT_GT(silentlyOtherWithoutRecord, 0) << "the sweep finds what it is meant to find";
    }
}

TEST(SaveDamage, ADamagedSaveFallsBackToTheGoodBackupKeepsTheBadBytesAndTellsThePlayer) {
    TempFolder dir;
    Engine engine(Engine::Options{.echoLog = false});
    engine.services().emplace<DataFolder>(dir.path.string());
    Toast& toast = engine.services().emplace<Toast>();
    Save& save = engine.activeScene().createObject("Save").addComponent<Save>();
    save.SaveFile(GameData(3, 3, false));
    save.SaveFile(GameData(7, 7, true));  // the record of 3 becomes the backup
    auto bytes = readFileBytes(dir.file("save.dat"));
    bytes[20] ^= 0x04;  // one bit of the levelcomplete region: still a stream that reads
    writeFileAtomic(dir.file("save.dat"), bytes);

    save.LoadFile();
    EXPECT_EQ(save.gameData, GameData(3, 3, false));
    EXPECT_TRUE(toast.visible());
    EXPECT_EQ(toast.text().find("ui_toast"), std::string::npos) << toast.text();
    std::vector<std::filesystem::path> kept;
    for (auto& e : std::filesystem::directory_iterator(dir.path))
        if (e.path().filename().string().starts_with("save.dat.unreadable-")) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFileBytes(kept[0].string()), bytes) << "the damaged bytes are kept whole";
    EXPECT_EQ(readGameDataFile(dir.file("save.dat")), GameData(3, 3, false)) << "the backup is put back";

    // The next finish backs up the good record, not the damage.
    save.SaveFile(GameData(4, 4, false));
    EXPECT_EQ(readGameDataFile(dir.file("save.dat.bak")), GameData(3, 3, false));
}

namespace {

// Runs `write` in a child that is killed (SIGKILL) at its `kill`-th file step; returns
// false when the child finished before reaching it.
bool killedAtStep(int kill, const std::function<void()>& write) {
    const pid_t child = ::fork();
    if (child == 0) {
        int steps = 0;
        setFileStepHook([&](std::string_view, const std::string&) {
            if (steps++ == kill) ::raise(SIGKILL);
        });
        try {
            write();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    return WIFSIGNALED(status);
}

}  // namespace

// Killed before each step of a save (the backup's and the checksum records' writes
// among them), the folder still holds the old record or the new one, and neither
// looks damaged; the same for settings.dat.
TEST(SaveDamage, AKillAtAnyStepOfASaveLosesNothingAndDamagesNothing) {
    TempFolder dir(scratchBase());
    Engine engine(Engine::Options{.echoLog = false});
    engine.services().emplace<DataFolder>(dir.path.string());
    Save& save = engine.activeScene().createObject("Save").addComponent<Save>();
    GameData before(3, 3, true), after(9, 8, true);
    after.LevelsData->push_back(LevelData(9));
    const GameData older(2, 2, false);
    GameSettings settingsBefore, settingsAfter;
    settingsAfter.Graphics = 0;
    settingsAfter.musicVolumen = -12;

    int kills = 0, lost = 0, damaged = 0;
    for (bool settings : {false, true}) {
        for (int step = 0;; ++step) {
            std::filesystem::remove_all(dir.path);
            std::filesystem::create_directory(dir.path);
            if (settings) {
                writeGameSettingsFile(dir.file("settings.dat"), settingsBefore);
                writeGameSettingsFile(dir.file("settings.dat"), settingsBefore);
            } else {
                save.SaveFile(older);
                save.SaveFile(before);
            }
            const bool killed = killedAtStep(step, [&] {
                if (settings) {
                    writeGameSettingsFile(dir.file("settings.dat"), settingsAfter);
                } else {
                    save.SaveFile(after);
                }
            });
            if (settings) {
                try {
                    const GameSettings s = readGameSettingsFile(dir.file("settings.dat"));
                    if (!(s.Graphics == 0 || (killed && s.Graphics == 2))) ++lost;
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "killed at step " << step << ": " << e.what();
                    ++damaged;
                }
            } else {
                try {
                    const GameData d = readGameDataFile(dir.file("save.dat"));
                    if (!(d == after || (killed && d == before))) ++lost;
                    const GameData b = readGameDataFile(dir.file("save.dat.bak"));
                    if (!(b == before || (killed && b == older))) ++lost;
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "killed at step " << step << ": " << e.what();
                    ++damaged;
                }
            }
            if (!killed) break;
            ++kills;
        }
    }
    std::printf("%d kills during saves: %d lost, %d looked damaged\n", kills, lost, damaged);
    EXPECT_GT(kills, 8) << "every write of a save has several steps";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(damaged, 0);
}
