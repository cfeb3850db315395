// The keyboard's actions remapped through the preference store: a remapped key drives
// the character after a restart of the game, a key another action has is refused, and
// the defaults come back at once.
#include "game/player/KeyBindings.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

// The game started on `dataDir`, so a second start reads what the first stored.
struct Start {
    explicit Start(const std::filesystem::path& dataDir, const char* scene = "")
        : play(scene, BR_ASSET_DIR, DisplaySetup{}, [dataDir](CommandLine& o) {
              o.dataDir = dataDir.string();
              o.ads = "nofill";
          }) {}
    // How high the character rises after `key` is tapped, from standing.
    float rise(const char* key) {
        GameObject& p = *play.engine().findWithTag("Player");
        float ground = p.transform().position().y, top = ground;
        play.script(std::string("0.0 key down ") + key + "\n0.1 key up " + key + "\n");
        for (int f = 0; f < 60; ++f) {
            play.frames(1);
            top = std::max(top, p.transform().position().y);
        }
        play.seconds(1.0f);
        return top - ground;
    }
    ScenePlay play;
};

}  // namespace

TEST(ControlsPlay, ARemappedKeyDrivesTheCharacterRefusesConflictsAndSurvivesARestart) {
    using keybindings::Action;
    using keybindings::BindResult;
    const auto dir = std::filesystem::temp_directory_path() / ("br-controls-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    {
        Start first(dir);
        Engine& e = first.play.engine();
        EXPECT_EQ(keybindings::bind(e, Action::Jump, Key::J), BindResult::Bound);
        // Keys other actions have, their own or the camera's arrows, are refused and change nothing.
        struct Refused {
            Action action;
            Key key;
        };
        for (Refused r : {Refused{Action::Forward, Key::J}, Refused{Action::Jump, Key::W}, Refused{Action::Walk, Key::Left},
                          Refused{Action::Restart, Key::Escape}}) {
            EXPECT_EQ(keybindings::bind(e, r.action, r.key), BindResult::Conflict) << keyName(r.key);
            EXPECT_NE(keybindings::key(e, r.action), r.key) << keyName(r.key);
        }
        EXPECT_EQ(keybindings::bind(e, Action::Jump, Key::None), BindResult::NotAKey);
        EXPECT_EQ(keybindings::key(e, Action::Jump), Key::J);
    }
    {
        Start again(dir, "Level1");
        ASSERT_TRUE(again.play.loaded());
        EXPECT_NE(readFileText((dir / "prefs.json").string()).find("\"KeyJump\""), std::string::npos);
        again.play.seconds(1.5f);
        EXPECT_LT(again.rise("Space"), 0.05f) << "Space no longer jumps";
        EXPECT_GT(again.rise("J"), 0.5f) << "J jumps";
        keybindings::resetDefaults(again.play.engine());
        EXPECT_LT(again.rise("J"), 0.05f);
        EXPECT_GT(again.rise("Space"), 0.5f) << "the defaults are back";
    }
    // A file that gives one key to two actions is read as the defaults.
    {
        Start edited(dir);
        PreferenceStore& prefs = edited.play.engine().services().get<PreferenceStore>();
        prefs.setString("KeyJump", "W");
        EXPECT_EQ(keybindings::key(edited.play.engine(), Action::Jump), Key::Space);
        EXPECT_EQ(keybindings::key(edited.play.engine(), Action::Forward), Key::W);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
