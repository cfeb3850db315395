/*
 * Checks that a recorded run survives being quantized, packed into bytes and stored, and that a
 * file which cannot be used is refused without harm. sampleRun makes up poses, runOf turns them
 * into a GhostRun, and writeGhost and readGhost take that to bytes and back. At this level bad
 * bytes throw a GhostFormatError, while loadGhost gives an empty result and logs why. The damage
 * tests edit bytes at fixed places and mostly make the checksum match again, so that the checks
 * behind it are reached. Tests that look at the log create an Engine first and read the messages
 * from it.
 */
#include "game/ghost/GhostFile.h"
#include "platform/core/Engine.h"
#include "platform/storage/CheckedFiles.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>

namespace {

// A run that does what runs do: stands, runs, turns across the back (179 to -179
// degrees), jumps, lands, falls far.
std::vector<GhostPose> sampleRun(int steps) {
    std::vector<GhostPose> out;
    Vec3 at(1.25f, 0.05f, -3.0f);
    float yaw = 170;
    for (int i = 0; i < steps; ++i) {
        GhostPose p;
        // A step is 0.02 s, so 50 steps make a second.
        float t = static_cast<float>(i) * 0.02f;
        // Stands for 100 steps and then runs for 200: steps 0 to 99 stand, 100 to 299 run, 300 to
        // 399 stand again.
        bool running = (i / 100) % 3 != 0;
        if (running) at += Vec3(std::sin(t) * 0.1f, 0, std::cos(t * 0.7f) * 0.1f);
        bool airborne = (i % 150) > 120;
        // Steps 121 to 149 of each 150 follow half a sine wave; at 135 it is sin(pi / 2), the top
        // at 2.05. The height is set anew in each step, so nothing adds up between jumps.
        at.y = airborne ? 0.05f + 2.0f * std::sin(static_cast<float>((i % 150) - 120) / 30.0f * 3.14159f) : 0.05f;
        // Touches the last 19 steps and grows by 0.5 a step, to 9.5 below the floor or the jump at
        // the very end.
        if (i > steps - 20) at.y -= 0.5f * static_cast<float>(i - (steps - 20));  // falls off
        // Six running steps from 170 give 180.2, which the next line wraps to -179.8: the jump in
        // sign that the packing has to cope with.
        yaw += running ? 1.7f : 0;
        if (yaw > 180) yaw -= 360;
        p.position = at;
        p.yawDegrees = yaw;
        p.grounded = !airborne;
        p.moveSpeed = running ? std::fmod(t, 1.2f) : 0;
        out.push_back(p);
    }
    return out;
}

// stepSeconds is left at its default, which the field test below expects to be 0.02.
GhostRun runOf(const std::vector<GhostPose>& poses, int level = 1, std::uint32_t best = 42) {
    GhostRun r;
    r.level = level;
    r.bestSeconds = best;
    r.skinId = 3;
    for (const auto& p : poses) r.samples.push_back(ghost::quantize(p));
    return r;
}

// The remainder brings the difference into -180 to 180 first: 179 and -179 differ by 358, which
// becomes -2, a gap of 2 degrees.
float yawGap(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }

}  // namespace

TEST(GhostTrack, ARecordedRunComesBackWithinTheQuantization) {
    const auto poses = sampleRun(3000);
    const GhostRun run = runOf(poses);
    // Packing must lose nothing, so the samples are compared exactly. Loss is allowed in quantize
    // alone, and the tolerances below are for that: half a thousandth for a position, half of
    // 1/65536 of a turn for the heading.
    const auto decoded = ghost::decodeSamples(ghost::encodeSamples(run.samples), static_cast<std::uint32_t>(poses.size()));
    ASSERT_EQ(decoded, run.samples);
    for (std::size_t i = 0; i < poses.size(); ++i) {
        GhostPose back = ghost::dequantize(decoded[i]);
        ASSERT_NEAR(back.position.x, poses[i].position.x, 0.0005f + 1e-5f) << "step " << i;
        ASSERT_NEAR(back.position.y, poses[i].position.y, 0.0005f + 1e-5f) << "step " << i;
        ASSERT_NEAR(back.position.z, poses[i].position.z, 0.0005f + 1e-5f) << "step " << i;
        ASSERT_LE(yawGap(back.yawDegrees, poses[i].yawDegrees), 360.0f / 65536 / 2 + 1e-3f) << "step " << i;
        ASSERT_EQ(back.grounded, poses[i].grounded);
        ASSERT_NEAR(back.moveSpeed, poses[i].moveSpeed, 1.0f / 128 + 1e-5f);
    }
}

TEST(GhostTrack, ThreeMinutesOfRunningTakeFarLessThan100KB) {
    // This is 9000 steps. The limit of 51200 bytes leaves about 5.7 bytes for each of them, header
    // and checksum included.
    const GhostRun run = runOf(sampleRun(3 * 60 * 50));
    const auto bytes = ghost::writeGhost(run);
    EXPECT_LT(bytes.size(), 50u * 1024u) << bytes.size() << " bytes";
}

TEST(GhostTrack, TheHeadingReadsBackFromARotation) {
    // The angles lie in all four quadrants' borders or close to the half turn on both sides, where
    // a lost sign would show.
    for (float yaw : {0.0f, 45.0f, 90.0f, 179.5f, -179.5f, -90.0f})
        EXPECT_LE(yawGap(ghost::yawOf(ghost::rotationOf(yaw)), yaw), 1e-3f) << yaw;
}

TEST(GhostFile, WritesAndReadsBackEveryField) {
    const GhostRun run = runOf(sampleRun(500), 7, 65);
    const GhostRun back = ghost::readGhost(ghost::writeGhost(run));
    EXPECT_EQ(back.level, 7);
    EXPECT_EQ(back.bestSeconds, 65u);
    EXPECT_EQ(back.skinId, 3);
    EXPECT_FLOAT_EQ(back.stepSeconds, 0.02f);
    EXPECT_EQ(back.samples, run.samples);
}

namespace {

// Replaces the last four bytes with the CRC-32 of what comes before them, lowest byte first; the
// size stays the same. The vector must hold at least four bytes, or size() - 4 wraps around.
std::vector<std::uint8_t> withChecksum(std::vector<std::uint8_t> b) {
    b.resize(b.size() - 4);
    std::uint32_t c = ::crc32(b);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(c >> (8 * i)));
    return b;
}
// Overwrites four bytes in place, lowest first, without checking the end; at + 4 must lie within
// the vector.
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The damage is done in place on a copy of a good file, and the reason is a piece of the text that
// the log line must contain.
struct DamageCase {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    const char* reason;  // in the log line
};

}  // namespace

// Every kind of bad file is refused with one warning naming the file and the reason;
// save.dat beside it is left byte for byte, and the file itself is not rewritten.
TEST(GhostFile, DamagedForeignAndStaleFilesAreRefusedWithOneLogLine) {
    // Level 1 and 42 s are what loadGhost asks for below, so the undamaged file would load. The
    // 400 steps are the number that the count cases miss by one.
    const GhostRun run = runOf(sampleRun(400), 1, 42);
    const auto good = ghost::writeGhost(run);
    const DamageCase cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "not a ghost file"},
        {"foreign", [](auto& b) { b = {'{', '"', 'a', '"', ':', '1', '}'}; }, "not a ghost file"},
        {"header only", [](auto& b) { b.resize(20); }, "cut short"},
        {"truncated", [](auto& b) { b.resize(b.size() / 2); }, "cut short"},
        {"last byte gone", [](auto& b) { b.pop_back(); }, "cut short"},
        {"trailing bytes", [](auto& b) { b.push_back(0); }, "bytes follow the checksum"},
        {"flipped step bit", [](auto& b) { b[100] ^= 0x10; }, "checksum mismatch"},
        {"flipped header bit", [](auto& b) { b[9] ^= 0x01; }, "checksum mismatch"},
        {"newer version",
         [](auto& b) {
             // With the checksum made to match, the version number is the one thing wrong with
             // this file.
             b[4] = 2;
             b = withChecksum(b);
         },
         "format version 2"},
        {"step count too high",
         [](auto& b) {
             put32(b, 20, 401);
             b = withChecksum(b);
         },
         "the steps end early"},
        {"step count too low",
         [](auto& b) {
             put32(b, 20, 399);
             b = withChecksum(b);
         },
         "bytes follow the last step"},
        {"huge step count",
         [](auto& b) {
             put32(b, 20, 0xFFFFFFFFu);
             b = withChecksum(b);
         },
         "longer than any"},
        {"no steps",
         [](auto& b) {
             put32(b, 20, 0);
             b = withChecksum(b);
         },
         "no steps"},
        {"zero step time",
         [](auto& b) {
             // The step time is stored at byte 16 in microseconds, so the usual 0.02 s would be
             // 20000.
             put32(b, 16, 0);
             b = withChecksum(b);
         },
         "a step of 0 us"},
        {"huge byte count", [](auto& b) { put32(b, 24, 0xFFFFFFF0u); }, "cut short"},
        {"another level",
         [](auto& b) {
             b[6] = 2;
             b = withChecksum(b);
         },
         "belongs to level 2"},
        {"stale",
         [](auto& b) {
             // The best time sits at byte 8. The file itself is sound, but its 50 s do not match
             // the 42 s asked for.
             put32(b, 8, 50);
             b = withChecksum(b);
         },
         "stale"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine and folder for each case keep the log lines and files of earlier cases out
        // of the counts below.
        Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
        TempFolder folder;
        std::filesystem::create_directories(folder.path / "ghosts");
        const std::vector<std::uint8_t> save = {'s', 'a', 'v', 'e'};
        writeFileAtomic(folder.file("save.dat"), save);
        auto bytes = good;
        c.damage(bytes);
        const std::string path = ghost::ghostPathIn(folder.path.string(), 1);
        writeFileAtomic(path, bytes);

        EXPECT_FALSE(ghost::loadGhost(folder.path.string(), 1, 42).has_value());
        int lines = 0;
        for (const LogLine& l : engine.log().captured())
            if (l.text.find("Ghost ") == 0) {
                // Lines that do not begin with "Ghost " are passed over, so the engine's other
                // messages do not count.
                ++lines;
                EXPECT_NE(l.text.find(path), std::string::npos) << l.text;
                EXPECT_NE(l.text.find(c.reason), std::string::npos) << l.text;
            }
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(readFileBytes(folder.file("save.dat")), save);
        EXPECT_EQ(readFileBytes(path), bytes);
    }
}

TEST(GhostFile, AMissingGhostIsNoFault) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    TempFolder folder;
    EXPECT_FALSE(ghost::loadGhost(folder.path.string(), 1, 42).has_value());
    EXPECT_TRUE(engine.log().captured().empty());
}

TEST(GhostFile, ANewGhostKeepsThePreviousOneAsItsBackupWhichIsReadWhenTheFileIsDamaged) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    TempFolder folder;
    const std::string dir = folder.path.string();
    ghost::storeGhost(dir, runOf(sampleRun(300), 1, 42));
    // The second store moves the 42 s run to the .bak file and leaves the 30 s run in place.
    ghost::storeGhost(dir, runOf(sampleRun(200), 1, 30));
    const std::string path = ghost::ghostPathIn(dir, 1);
    EXPECT_EQ(ghost::readGhost(readFileBytes(path + ".bak")).bestSeconds, 42u);
    ASSERT_TRUE(ghost::loadGhost(dir, 1, 30).has_value());

    // A damaged file whose backup belongs to the same best time (a write was lost
    // after the backup was taken) replays the backup.
    ghost::storeGhost(dir, runOf(sampleRun(200), 1, 30));
    // After this third store both the file and its backup hold a 30 s run. With the 42 s backup
    // from before, the best time asked for would not match.
    auto bytes = readFileBytes(path);
    // Byte 50 lies beyond the 28 header bytes. XOR with FF is sure to change it, and the checksum
    // is left as it was, so the file no longer matches.
    bytes[50] ^= 0xFF;
    writeFileAtomic(path, bytes);
    auto fromBackup = ghost::loadGhost(dir, 1, 30);
    ASSERT_TRUE(fromBackup.has_value());
    EXPECT_EQ(fromBackup->samples.size(), 200u);
    EXPECT_TRUE(engine.log().contains("replaying its backup"));
}

// Mutated files, their checksum made right again so that the reader goes past it:
// each is refused with a GhostFormatError or reads as a run that writes and reads
// back the same.
TEST(GhostFile, MutatedFilesAreRefusedOrReadNeverAnythingElse) {
    const auto good = ghost::writeGhost(runOf(sampleRun(300), 1, 42));
    // The fixed seed gives the same mutations in each run, so a number in a failure message can be
    // found again.
    std::mt19937 random(7);
    int refused = 0;
    for (int i = 0; i < 20000; ++i) {
        auto bytes = good;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < changes; ++k) {
            // Picks from byte 28 up to the fifth from the end: the checksum's four bytes are left
            // out, since they are written anew below.
            std::size_t at = 28 + random() % (bytes.size() - 32);
            if (random() % 4 == 0) at = random() % 28;  // the header too
            bytes[at] = static_cast<std::uint8_t>(random());
        }
        // One file in eight is cut as well, to at least 28 bytes, which leaves withChecksum the
        // four it has to replace.
        if (random() % 8 == 0) bytes.resize(28 + random() % (bytes.size() - 28));
        bytes = withChecksum(bytes);
        try {
            const GhostRun run = ghost::readGhost(bytes);
            // A run that was accepted must also be one that can be written. The fields are
            // compared and not the bytes, as a mutated file may spell the same run differently.
            // Another kind of exception is not caught below and fails the test.
            const GhostRun back = ghost::readGhost(ghost::writeGhost(run));
            ASSERT_EQ(back.samples, run.samples) << "mutation " << i;
            ASSERT_EQ(back.level, run.level);
            ASSERT_EQ(back.bestSeconds, run.bestSeconds);
        } catch (const GhostFormatError&) {
            ++refused;
        }
    }
    // Guards the test itself: if the mutations hardly ever reached the reader's checks, it would
    // prove little.
    EXPECT_GT(refused, 1000);
}

// save.dat lost or started over: the level has no best time, and the ghost left from
// the old record is not replayed (nor deleted).
TEST(GhostFile, AGhostOfALevelWithoutABestTimeIsStale) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    TempFolder folder;
    ghost::storeGhost(folder.path.string(), runOf(sampleRun(100), 1, 42));
    // A best time of 0 stands for none, so the stored 42 s run has nothing to match.
    EXPECT_FALSE(ghost::loadGhost(folder.path.string(), 1, 0).has_value());
    EXPECT_TRUE(engine.log().contains("stale: it was a 42 s run, the level has no best time"));
    EXPECT_TRUE(fileExists(ghost::ghostPathIn(folder.path.string(), 1)));
}
