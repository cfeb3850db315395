#include "game/data/RecordFiles.h"
#include "game/ghost/GhostFile.h"
#include "game/ghost/LevelGhosts.h"
#include "game/level/LevelWorld.h"
#include "platform/storage/Files.h"

namespace {

// Finishes the test level's run after `seconds` of play and loads it again.
void finishAfter(LevelWorld& w, float seconds) {
    w.play.seconds(seconds);
    LevelController& level = w.level();
    level.ButtonsTouch = level.TotalButtons;
    level.SetCurrentCount();
    w.play.engine().scenes().loadSceneNow("Level1");
    w.play.frames(1);
}

std::string ghostFile(LevelWorld& w) { return w.play.dataDir().string() + "/ghosts/Level1.ghost"; }

}  // namespace

TEST(LevelGhosts, AFasterRunReplacesTheGhostAndASlowerOneKeepsIt) {
    LevelWorld w;
    w.play.frames(1);
    finishAfter(w, 2.5f);  // 3 s, the first best
    GhostRun first = ghost::readGhost(readFileBytes(ghostFile(w)));
    EXPECT_EQ(first.bestSeconds, 3u);
    EXPECT_TRUE(LevelGhosts::find(w.play.engine())->ghostLoaded());

    const auto kept = readFileBytes(ghostFile(w));
    finishAfter(w, 4.5f);  // 5 s: slower
    EXPECT_EQ(readFileBytes(ghostFile(w)), kept);
    finishAfter(w, 2.6f);  // 3 s again: not faster
    EXPECT_EQ(readFileBytes(ghostFile(w)), kept);

    finishAfter(w, 0.9f);  // 1 s: the new best
    GhostRun better = ghost::readGhost(readFileBytes(ghostFile(w)));
    EXPECT_EQ(better.bestSeconds, 1u);
    EXPECT_LT(better.samples.size(), first.samples.size());
    EXPECT_EQ(readFileBytes(ghostFile(w) + ".bak"), kept);
    EXPECT_TRUE(LevelGhosts::find(w.play.engine())->ghostLoaded());
}

// A damaged ghost costs the replay only: the level starts, says why once, and save.dat
// is left as it was.
TEST(LevelGhosts, ADamagedGhostIsIgnoredAndSaveDatIsUntouched) {
    LevelWorld w;
    w.play.frames(1);
    finishAfter(w, 1.5f);
    const std::string save = w.play.dataDir().string() + "/save.dat";
    const auto saveBytes = readFileBytes(save);
    auto bytes = readFileBytes(ghostFile(w));
    bytes[bytes.size() / 2] ^= 0x55;
    writeFileAtomic(ghostFile(w), bytes);

    w.play.engine().scenes().loadSceneNow("Level1");
    w.play.frames(30);
    EXPECT_FALSE(LevelGhosts::find(w.play.engine())->ghostLoaded());
    int lines = 0;
    for (const LogLine& l : w.play.engine().log().captured()) lines += l.text.find("Ghost ") == 0;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(w.play.logged("checksum mismatch"));
    EXPECT_EQ(readFileBytes(save), saveBytes);
}
