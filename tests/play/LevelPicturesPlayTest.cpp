// A player's view of every timed level: its start, and its hardest spot as the route
// meets it (reached the way a player does, the last steps walked), and views along the
// way for a level designer. The run is the same with or without pictures: every spot is
// reached, its moving part waited for, and nothing but the missing first save is logged
// as an error. Pictures are drawn only when BR_LEVEL_SHOTS names a folder to keep them
// in (at 1280x720); otherwise the levels are played headless, at a headless run's speed.
#include "game/mechanisms/Plataforma.h"
#include "support/LevelShots.h"
#include "support/ParamName.h"
#include "support/RouteFollower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One place a picture is taken: the player is set down at `at` (when given), waits
// `before` seconds, walks `walk` (each waypoint must be reached), waits for `until` (a
// moving part in place, at most `untilFrames`), then `settleFrames` before the picture.
struct PictureSpot {
    const char* file;
    std::optional<Vec3> at = std::nullopt;
    std::vector<Waypoint> walk = {};
    int settleFrames = 60;
    float walkSeconds = 3;
    float before = 0;
    std::function<void(ScenePlay&)> prepare = {};  // runs first: opens a gate, say
    std::function<bool(ScenePlay&)> until = {};
    int untilFrames = 60 * 15;
    bool keptOnly = false;  // a level designer's view, only when pictures are kept
};

struct LevelPictures {
    const char* level;
    std::vector<PictureSpot> spots;  // after the start's picture
};

// A moving part by its path; a missing one fails the test and ends the wait.
std::function<bool(ScenePlay&)> partAt(const char* path, std::function<bool(Vec3)> inPlace) {
    return [path, inPlace](ScenePlay& play) {
        GameObject* part = play.find(path);
        if (!part) ADD_FAILURE() << path << " is missing";
        return !part || inPlace(part->transform().position());
    };
}

GameObject* player(ScenePlay& play) { return play.engine().findWithTag("Player"); }

void openWay(ScenePlay& play, const char* path) {
    GameObject* way = play.find(path);
    ASSERT_NE(way, nullptr) << path;
    way->getComponent<Brambel::Core::Plataforms::Plataforma>()->DoAction(0);
}

std::vector<PictureSpot> designerViews(std::initializer_list<std::pair<const char*, Vec3>> views, int settleFrames = 60) {
    std::vector<PictureSpot> spots;
    for (auto [file, at] : views) spots.push_back({.file = file, .at = at, .settleFrames = settleFrames, .keptOnly = true});
    return spots;
}

std::vector<PictureSpot> operator+(std::vector<PictureSpot> a, std::vector<PictureSpot> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Vec3 kLevel7Pivot(0, 2.0f, 56.7f);  // the plank's pivot

const std::vector<LevelPictures>& levels() {
    static const std::vector<LevelPictures> table = {
        // The ledge where the long leap starts; the far bridge, still up, from its
        // button's step, the last one from the orchard, and the goal's spur.
        {"Level3", std::vector<PictureSpot>{{.file = "level3_leap.png", .at = Vec3(3.5f, 0.55f, 13.6f)}} +
                       designerViews({{"level3_far_bridge.png", Vec3(-1.5f, 1.55f, 44)},
                                      {"level3_last_bridge.png", Vec3(-0.5f, 1.55f, 59)},
                                      {"level3_corner.png", Vec3(-7, 1.55f, 66)}})},
        // Dropped onto the terrace's button, which opens the first door, then through it to
        // the take-off of the leap onto the court; the second door from the court's
        // button, the third from the garden's, the parapet past the third wall's end.
        {"Level4", std::vector<PictureSpot>{{.file = "level4_leap.png",
                                             .at = Vec3(-2.5f, 3.0f, 15),
                                             .walk = {{{3, 0, 21.5f}, false, 0.5f}, {{3, 0, 28.6f}, false, 0.3f}},
                                             .settleFrames = 6,
                                             .walkSeconds = 6,
                                             .before = 1.5f}} +
                       designerViews({{"level4_second_door.png", Vec3(1.5f, 1.05f, 35)},
                                      {"level4_third_door.png", Vec3(-1, 1.05f, 56)},
                                      {"level4_wall_end.png", Vec3(-11.2f, 1.05f, 66)}})},
        {"Level5",
         std::vector<PictureSpot>{
             {.file = "level5_ridge.png", .at = Vec3(0, 2.05f, 44.0f), .walk = {{{0, 2, 47.0f}, false, 0.3f}}, .settleFrames = 10}} +
             designerViews({{"level5_lane.png", Vec3(0, 0.55f, 14)}, {"level5_stones.png", Vec3(4.5f, 1.05f, 17.5f)}})},
        {"Level6", std::vector<PictureSpot>{{.file = "level6_side_pad.png",
                                             .at = Vec3(2.5f, 2.55f, 22.0f),
                                             .walk = {{{2.8f, 2.5f, 25.5f}, false, 0.3f}},
                                             .settleFrames = 10}} +
                       designerViews({{"level6_yard_pad.png", Vec3(0, 0.05f, 11)}, {"level6_spike_bridge.png", Vec3(0, 3.55f, 58.5f)}})},
        // At the plank's head as the route waits there, the plank lying across the gap;
        // then the plank lined up, the high disc from the island, the first discs.
        {"Level7",
         std::vector<PictureSpot>{
             {.file = "level7_plank.png",
              .at = Vec3(0.5f, 2.05f, 48.0f),
              .walk = {{{0.0f, 2.0f, 51.0f}, false, 0.3f}},
              .settleFrames = 0,
              .until = partAt("Mechanisms/Plank/Tip", [](Vec3 tip) { return std::abs(tip.z - kLevel7Pivot.z) <= 0.3f; })},
             {.file = "level7_plank_along.png",
              .settleFrames = 0,
              .until = partAt("Mechanisms/Plank/Tip", [](Vec3 tip) { return std::abs(tip.x - kLevel7Pivot.x) <= 0.3f; }),
              .keptOnly = true}} +
             designerViews({{"level7_high_disc.png", Vec3(0, 1.05f, 35.5f)},
                            {"level7_discs.png", Vec3(0, 0.55f, 13.5f)},
                            {"level7_last_discs.png", Vec3(0, 2.05f, 68.5f)}})},
        // The ram with its head out, and the gallery of pistons.
        {"Level8",
         {{.file = "level8_ram.png",
           .at = Vec3(-1.5f, 0.55f, 10.5f),
           .walk = {{{-1.5f, 0.5f, 13.0f}, false, 0.3f}},
           .settleFrames = 10,
           .until = partAt("Mechanisms/Ram/Head", [](Vec3 head) { return head.z >= 14.4f; }),
           .untilFrames = 8 * 60},
          {.file = "level8_gallery.png", .at = Vec3(0, 0.05f, 38.0f), .walk = {{{0, 0, 40.5f}, false, 0.3f}}, .settleFrames = 48}}},
        // The terrace's trampoline; the yard's under the terrace wall, the island's beside
        // the pad, the dell's under the crag.
        {"Level9", std::vector<PictureSpot>{{.file = "level9_trampoline.png",
                                             .at = Vec3(2.5f, 3.55f, 24.0f),
                                             .walk = {{{2.5f, 3.5f, 27.5f}, false, 0.3f}},
                                             .settleFrames = 10}} +
                       designerViews({{"level9_yard.png", Vec3(0, 0.05f, 11)},
                                      {"level9_island.png", Vec3(0, 3.55f, 40)},
                                      {"level9_dell.png", Vec3(1, 4.05f, 68)},
                                      {"level9_crag.png", Vec3(-7, 7.55f, 77)},
                                      {"level9_spire.png", Vec3(-7.5f, 7.55f, 85.3f)}})},
        // The ember ridge over the lava; the spike causeway.
        {"Level10",
         std::vector<PictureSpot>{
             {.file = "level10_ridge.png", .at = Vec3(0, 4.05f, 44.0f), .walk = {{{0, 4.0f, 47.5f}, false, 0.3f}}, .settleFrames = 10}} +
             designerViews({{"level10_causeway.png", Vec3(-1.5f, 1.05f, 11)}})},
        // The high discs; the lily stones of the faster way.
        {"Level11", std::vector<PictureSpot>{{.file = "level11_high_discs.png",
                                              .at = Vec3(10.0f, 4.05f, 58.0f),
                                              .walk = {{{10.0f, 4.0f, 62.5f}, false, 0.3f}},
                                              .settleFrames = 10}} +
                        designerViews({{"level11_lilies.png", Vec3(3.5f, 0.55f, 12.0f)}})},
        {"Level12", std::vector<PictureSpot>{{.file = "level12_leap.png",
                                              .at = Vec3(-1.5f, 1.05f, 27.5f),
                                              .walk = {{{-1.5f, 1, 32.2f}, false, 0.3f}},
                                              .settleFrames = 10}} +
                        designerViews({{"level12_pen.png", Vec3(0, 0.55f, 10)},
                                       {"level12_yard_exit.png", Vec3(1, 0.05f, 49)},
                                       {"level12_high_stone.png", Vec3(1.5f, 1.55f, 69.5f)}})},
        // The button at the foot of the second wall.
        {"Level13",
         std::vector<PictureSpot>{
             {.file = "level13_wall_b.png", .at = Vec3(0, 0.55f, 35.5f), .walk = {{{0.0f, 0.5f, 37.0f}, false, 0.3f}}}} +
             designerViews({{"level13_barbican.png", Vec3(0, 0.55f, 15)}, {"level13_gate.png", Vec3(0, 0.55f, 58.5f)}})},
        {"Level14", std::vector<PictureSpot>{{.file = "level14_ram_ridge.png",
                                              .at = Vec3(-3.5f, 1.05f, 62),
                                              .walk = {{{-4.0f, 1, 65.0f}, false, 0.3f}},
                                              .settleFrames = 48}} +
                        designerViews({{"level14_pasture.png", Vec3(0.5f, 0.55f, 10)},
                                       {"level14_pistons.png", Vec3(-0.3f, 0.55f, 29)},
                                       {"level14_rampart.png", Vec3(0, 1.05f, 46.5f)}})},
        // The leap off the lighthouse stack.
        {"Level15", std::vector<PictureSpot>{{.file = "level15_stack_leap.png",
                                              .at = Vec3(0, 5.55f, 55.5f),
                                              .walk = {{{0, 5.5f, 58.8f}, false, 0.3f}},
                                              .settleFrames = 10}} +
                        designerViews({{"level15_reef.png", Vec3(0, 0.55f, 12)},
                                       {"level15_cove.png", Vec3(0, 2.55f, 27)},
                                       {"level15_bluff.png", Vec3(0, 2.05f, 42)}})},
        {"Level16",
         std::vector<PictureSpot>{
             {.file = "level16_yard.png", .at = Vec3(3.5f, 0.05f, 20.0f), .walk = {{{3.5f, 0, 23.5f}, false, 0.3f}}, .settleFrames = 10}} +
             designerViews({{"level16_terrace.png", Vec3(0, 1.25f, 44)}, {"level16_low_wall.png", Vec3(2, 0.05f, 61)}})},
        // The spike ridge behind the inner gate, which opens for the picture as its button
        // would open it; then the gate, the spike walk and the drawbridge, open too (the
        // camera catches up for two seconds after each jump across the level).
        {"Level17", std::vector<PictureSpot>{{.file = "level17_ridge.png",
                                              .at = Vec3(-2.5f, 0.55f, 80.5f),
                                              .walk = {{{-2.5f, 0.5f, 87.0f}, false, 0.3f}},
                                              .settleFrames = 10,
                                              .prepare = [](ScenePlay& play) { openWay(play, "Mechanisms/Inner Gate"); }},
                                             {.file = "level17_gate.png",
                                              .at = Vec3(1, 1.05f, 12),
                                              .settleFrames = 120,
                                              .prepare =
                                                  [](ScenePlay& play) {
                                                      openWay(play, "Mechanisms/Gate");
                                                      openWay(play, "Mechanisms/Drawbridge");
                                                  },
                                              .keptOnly = true}} +
                        designerViews({{"level17_walk.png", Vec3(-2, 0.05f, 28)}, {"level17_moat.png", Vec3(1, 0.55f, 45)}}, 120)},
        // The first ferry as it comes round towards the dock; riding it, the pistons, the
        // discs and the second ferry.
        {"Level18",
         std::vector<PictureSpot>{
             {.file = "level18_ferry.png",
              .at = Vec3(0, 1.05f, 11.0f),
              .walk = {{{0, 1, 13.0f}, false, 0.3f}},
              .settleFrames = 0,
              .until = partAt("Mechanisms/Ferry 1/Platform", [](Vec3 ferry) { return ferry.z < 19.5f && ferry.x > 1.5f; })},
             {.file = "level18_riding.png",
              .settleFrames = 180,
              .prepare =
                  [](ScenePlay& play) {
                      GameObject* ferry = play.find("Mechanisms/Ferry 1/Platform");
                      ASSERT_NE(ferry, nullptr);
                      player(play)->transform().setPosition(ferry->transform().position() + Vec3(0, 0.3f, 0));
                  },
              .keptOnly = true}} +
             designerViews({{"level18_pistons.png", Vec3(0, 1.05f, 36)},
                            {"level18_discs.png", Vec3(0, 1.05f, 59)},
                            {"level18_ferry2.png", Vec3(0, 2.05f, 77)}})},
        {"Level19", std::vector<PictureSpot>{{.file = "level19_keep.png", .at = Vec3(3.5f, 3.55f, 34.5f)}} +
                        designerViews({{"level19_watch_isle.png", Vec3(0, 1.05f, 18.5f)}, {"level19_gate_isle.png", Vec3(3, 4.55f, 50)}})},
        // The catwalk, and the view down from the spire.
        {"Level20", std::vector<PictureSpot>{{.file = "level20_catwalk.png", .at = Vec3(1.5f, 12.55f, 45)}} +
                        designerViews({{"level20_second_stage.png", Vec3(-1, 5.05f, 24)}, {"level20_spire.png", Vec3(2.5f, 18.55f, 80)}})},
        {"Level21", std::vector<PictureSpot>{{.file = "level21_ridge.png", .at = Vec3(0, 7.05f, 53.5f)}} +
                        designerViews({{"level21_bridge.png", Vec3(0, 0.55f, -82)},
                                       {"level21_spike_lane.png", Vec3(0, 0.55f, -57)},
                                       {"level21_discs.png", Vec3(0, 3.55f, -21)},
                                       {"level21_pistons.png", Vec3(1, 4.05f, 1)},
                                       {"level21_door.png", Vec3(1, 4.55f, 24)},
                                       {"level21_straight.png", Vec3(0, 6.05f, 73)}})},
        // The pit: the stepping stones over the guards, the finale's first hard spot.
        {"Level22", std::vector<PictureSpot>{{.file = "level22_pit.png", .at = Vec3(0, 0.55f, -100), .settleFrames = 90}} +
                        designerViews({{"level22_gate.png", Vec3(0, 1.05f, -80)},
                                       {"level22_gauntlet.png", Vec3(0, 1.05f, -55)},
                                       {"level22_plaza.png", Vec3(0, 1.05f, -33)},
                                       {"level22_discs.png", Vec3(0, 3.55f, -16)},
                                       {"level22_crest.png", Vec3(0, 6.55f, 18)},
                                       {"level22_ridge.png", Vec3(0, 8.05f, 42)}})},
    };
    return table;
}

std::ostream& operator<<(std::ostream& out, const LevelPictures& l) { return out << l.level; }

// Without pictures kept, the frames a picture would take still run, so the run is the same.
void picture(ScenePlay& play, const std::string& file) {
    if (levelShotsKept()) {
        levelPicture(play, file);
    } else {
        levelDialogSettled(play);
        play.frames(1);
    }
}

class LevelPicturesPlay : public testing::TestWithParam<LevelPictures> {};

TEST_P(LevelPicturesPlay, EverySpotIsReachedWithNoErrorButTheMissingFirstSave) {
    const LevelPictures& level = GetParam();
    bool kept = levelShotsKept();
    ScenePlay play(level.level, BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.seed = 12; });
    ASSERT_TRUE(play.loaded());
    play.seconds(0.5f);
    std::string start = level.level;
    start[0] = 'l';  // level3_start.png
    picture(play, start + "_start.png");
    GameObject* p = player(play);
    ASSERT_NE(p, nullptr);
    RouteFollower follower(play, [&] { return p; });
    for (const PictureSpot& spot : level.spots) {
        if (spot.keptOnly && !kept) continue;
        SCOPED_TRACE(spot.file);
        if (spot.prepare) spot.prepare(play);
        if (spot.at) p->transform().setPosition(*spot.at);
        if (spot.before > 0) play.seconds(spot.before);
        if (!spot.walk.empty()) {
            EXPECT_TRUE(follower.follow(spot.walk, spot.walkSeconds)) << "the walk to the spot";
        }
        if (spot.until)
            for (int f = 0; f < spot.untilFrames && !spot.until(play); ++f) play.frames(1);
        play.frames(spot.settleFrames);
        picture(play, spot.file);
    }
    EXPECT_EQ(play.unexpectedErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(EveryTimedLevel, LevelPicturesPlay, testing::ValuesIn(levels()),
                         [](const testing::TestParamInfo<LevelPictures>& info) { return paramName(info.param.level); });

}  // namespace
