// The keyboard's and the pad's actions remapped through the preference store: a
// remapped key or button drives the character after a restart of the game, one another
// action has is refused, the defaults come back at once; the options' controls page
// does it by keys alone and by the pad alone; prompts name the bound key and the pad's
// own name for its button.
#include "game/level/DialogManager.h"
#include "game/level/FounderInteraction.h"
#include "game/localization/LanguageManager.h"
#include "game/player/KeyBindings.h"
#include "game/player/PadBindings.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Text.h"
#include "support/ScenePlay.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace {

// The game started on `dataDir`, so a second start reads what the first stored.
struct Start {
    // Each Start is one run of the game. The tests give every run its own block, so that it has
    // ended before the next one opens the same folder. Without a scene there is no level to wait
    // for, which is enough for calls that only bind or read controls.
    explicit Start(const std::filesystem::path& dataDir, const char* scene = "")
        : play(scene, BR_ASSET_DIR, DisplaySetup{}, [dataDir](CommandLine& o) {
              o.dataDir = dataDir.string();
              o.ads = "nofill";
          }) {}
    // How high the character rises after `key` is tapped, from standing.
    float rise(const char* key) { return riseAfter(std::string("0.0 key down ") + key + "\n0.1 key up " + key + "\n"); }
    // The same for a button of pad 0.
    float padRise(const char* button) { return riseAfter(fmt::format("0.0 pad button 0 {0} down\n0.1 pad button 0 {0} up\n", button)); }
    // Takes the height before the script as the ground, follows the highest point for 60 frames
    // and returns the difference: from 0.1 up to 1.3 gives 1.2. The character must already be
    // standing. The result is never negative, because the top starts at the ground.
    float riseAfter(const std::string& script) {
        GameObject& p = *play.engine().findWithTag("Player");
        float ground = p.transform().position().y, top = ground;
        play.script(script);
        for (int f = 0; f < 60; ++f) {
            play.frames(1);
            top = std::max(top, p.transform().position().y);
        }
        // Time to land, so that the next measurement starts from the ground and not from the
        // middle of this jump.
        play.seconds(1.0f);
        return top - ground;
    }
    ScenePlay play;
};

}  // namespace

TEST(ControlsPlay, ARemappedKeyDrivesTheCharacterRefusesConflictsAndSurvivesARestart) {
    using keybindings::Action;
    using keybindings::BindResult;
    // A random folder name keeps runs of the test apart: bindings left by another run would change
    // what counts as taken here.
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
        // The order matters: J is a conflict for Forward only because Jump was given it just
        // above.
        for (Refused r : {Refused{Action::Forward, Key::J}, Refused{Action::Jump, Key::W}, Refused{Action::Walk, Key::Left},
                          Refused{Action::Restart, Key::Escape}}) {
            EXPECT_EQ(keybindings::bind(e, r.action, r.key), BindResult::Conflict) << keyName(r.key);
            // A refusal must also store nothing, so the action's key is read back and must differ
            // from the one refused.
            EXPECT_NE(keybindings::key(e, r.action), r.key) << keyName(r.key);
        }
        // No key at all has a result of its own, apart from a conflict, and it leaves Jump on J as
        // well.
        EXPECT_EQ(keybindings::bind(e, Action::Jump, Key::None), BindResult::NotAKey);
        EXPECT_EQ(keybindings::key(e, Action::Jump), Key::J);
    }
    {
        Start again(dir, "Level1");
        ASSERT_TRUE(again.play.loaded());
        // Looks into the file itself, which shows that the binding went to disk in the data folder
        // and was not merely kept in memory.
        EXPECT_NE(readFileText((dir / "prefs.json").string()).find("\"KeyJump\""), std::string::npos);
        // The character has to come to rest first, since rise takes its present height as the
        // ground.
        again.play.seconds(1.5f);
        EXPECT_LT(again.rise("Space"), 0.05f) << "Space no longer jumps";
        EXPECT_GT(again.rise("J"), 0.5f) << "J jumps";
        // Called in the running game: the two jumps after it show that the defaults need no
        // restart.
        keybindings::resetDefaults(again.play.engine());
        EXPECT_LT(again.rise("J"), 0.05f);
        EXPECT_GT(again.rise("Space"), 0.5f) << "the defaults are back";
    }
    // A file that gives one key to two actions is read as the defaults.
    {
        Start edited(dir);
        PreferenceStore& prefs = edited.play.engine().services().get<PreferenceStore>();
        // Written straight into the store, past the conflict check of bind. Forward still has its
        // default W, so the two actions now clash, and reading either one has to give its default:
        // Space and W.
        prefs.setString("KeyJump", "W");
        EXPECT_EQ(keybindings::key(edited.play.engine(), Action::Jump), Key::Space);
        EXPECT_EQ(keybindings::key(edited.play.engine(), Action::Forward), Key::W);
    }
    // With an error code the removal does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST(ControlsPlay, ARemappedPadButtonJumpsRefusesConflictsAndSurvivesARestart) {
    using padbindings::Action;
    using padbindings::BindResult;
    using T = InputControlType;
    const auto dir = std::filesystem::temp_directory_path() / ("br-padcontrols-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    {
        Start first(dir);
        Engine& e = first.play.engine();
        EXPECT_EQ(padbindings::bind(e, Action::Jump, T::Action3), BindResult::Bound);
        struct Case {
            Action action;
            T button;
            BindResult result;
        };
        // Action3 clashes because Jump has just taken it, and Start because it is pausing's. The
        // other two are refused for what they are: the d-pad cannot be bound to an action, and
        // moving forward takes no button.
        for (Case c :
             {Case{Action::Pause, T::Action3, BindResult::Conflict}, Case{Action::Jump, T::Start, BindResult::Conflict},
              Case{Action::Jump, T::DPadDown, BindResult::NotAButton}, Case{Action::Forward, T::Action4, BindResult::NotAButton}}) {
            EXPECT_EQ(padbindings::bind(e, c.action, c.button), c.result) << controlTypeName(c.button);
            EXPECT_NE(padbindings::button(e, c.action), c.button) << controlTypeName(c.button);
        }
        EXPECT_EQ(padbindings::button(e, Action::Jump), T::Action3);
    }
    {
        Start again(dir, "Level1");
        ASSERT_TRUE(again.play.loaded());
        const std::string prefs = readFileText((dir / "prefs.json").string());
        EXPECT_NE(prefs.find("\"PadJump\""), std::string::npos) << "in the preference store";
        // Fails only if settings.dat is there and holds the binding. A missing file is fine, and
        // its existence is tested first so that it is not read when absent.
        EXPECT_FALSE(std::filesystem::exists(dir / "settings.dat") &&
                     readFileText((dir / "settings.dat").string()).find("PadJump") != std::string::npos);
        // The pad has to be connected before padRise, whose script presses the buttons of pad 0.
        again.play.script("0.0 pad connect 0\n");
        again.play.seconds(1.5f);
        EXPECT_LT(again.padRise("a"), 0.05f) << "A no longer jumps";
        EXPECT_GT(again.padRise("x"), 0.5f) << "X jumps";
        // The other pad buttons keep their jobs: Start still pauses.
        again.play.script("0.0 pad button 0 start down\n0.1 pad button 0 start up\n");
        again.play.frames(10);
        // A time scale of 0 is how the pause shows from outside, without looking for the pause
        // panel.
        EXPECT_EQ(again.play.engine().time().timeScale(), 0.0f) << "Start pauses";
        // The second press resumes the game, because the jump measured below needs time to run
        // again.
        again.play.script("0.0 pad button 0 start down\n0.1 pad button 0 start up\n");
        again.play.frames(10);
        padbindings::resetDefaults(again.play.engine());
        again.play.seconds(0.5f);
        EXPECT_GT(again.padRise("a"), 0.5f) << "the defaults are back";
    }
    {
        Start edited(dir);
        // The run before restored the defaults, so Jump is on A again and this entry clashes with
        // it. Pause then reads as Start, not as the stored A.
        edited.play.engine().services().get<PreferenceStore>().setString("PadPause", "a");
        EXPECT_EQ(padbindings::button(edited.play.engine(), Action::Jump), T::Action1) << "a clashing file reads as the defaults";
        EXPECT_EQ(padbindings::button(edited.play.engine(), Action::Pause), T::Start);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

namespace {

// Takes null, so callers can pass the result of getComponent directly. A control that is hidden,
// itself or through a parent, does not count even if it is still selected.
bool usable(const Selectable* s) { return s && s->IsInteractable() && s->gameObject().activeInHierarchy(); }

// "Parent/Control" of the selection, "" when nothing usable is selected.
std::string selectedName() {
    GameObject* g = EventSystem::current()->currentSelectedGameObject();
    if (!g || !usable(g->getComponent<Selectable>())) return "";
    GameObject* parent = g->transform().parentObject();
    // The parent's name tells apart controls of the same name on different panels. Canvas/Panel
    // Option/Box/Controls/Jump Key gives "Controls/Jump Key"; an object without a parent gives its
    // name alone.
    return (parent ? parent->name() + "/" : std::string()) + g->name();
}

// The menu's options opened on the controls page, driven by keys or a pad.
class ControlsPage : public ::testing::Test {
protected:
    ScenePlay play{"Menu", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.ads = "nofill"; }};
    // Ends in a slash so that a control's name can be added directly, as in page + "Jump
    // Key/Label".
    const std::string page = "Canvas/Panel Option/Box/Controls/";

    void key(const std::string& name, int frames = 6) {
        // The frames run after the script should last beyond the release at 0.05 s, or the next
        // press would begin while this key is still down. At 60 frames a second the default six
        // last 0.1 s.
        play.script(fmt::format("0.0 key down {0}\n0.05 key up {0}\n", name));
        play.frames(frames);
    }
    void pad(const std::string& button, int frames = 10) {
        play.script(fmt::format("0.0 pad button 0 {0} down\n0.1 pad button 0 {0} up\n", button));
        play.frames(frames);
    }
    bool shown(const std::string& path) {
        GameObject* g = play.find(path);
        // False both for a path that does not exist and for an object that is hidden, itself or
        // through a parent.
        return g && g->activeInHierarchy();
    }
    // The path has to exist and carry a text: neither pointer is checked.
    std::string text(const std::string& path) { return play.find(path)->getComponent<TextGraphic>()->text; }
    std::string message() { return text(page + "Message"); }
    // Presses `step` until `control` is selected (at most 30 times).
    bool reach(const std::string& control, const std::function<void()>& step) {
        // Compares before each step, so a control that is already selected gets no press. The
        // return compares once more, which counts a control reached by the 30th step.
        for (int i = 0; i < 30 && selectedName() != control; ++i) step();
        return selectedName() == control;
    }
    Engine& engine() { return play.engine(); }
};

}  // namespace

// Goes from the title to the controls page and then through every way a waiting row can end: a
// taken key, a free key, Escape and an arrow. Each part relies on the binding and the selection
// the one before it left.
TEST_F(ControlsPage, ByKeysAloneAKeyIsBoundATakenOneRefusedEscapeCancelsAndDefaultsRestore) {
    using keybindings::Action;
    ASSERT_TRUE(play.loaded());
    play.frames(3);
    key("Return");  // the title
    key("Down");
    key("Return");
    ASSERT_TRUE(shown("Canvas/Panel Option"));
    ASSERT_TRUE(reach("Box/Controls Tab", [&] { key("Right"); }));
    key("Return");
    ASSERT_TRUE(shown(page));
    EXPECT_FALSE(shown("Canvas/Panel Option/Box/Accessibility"));
    ASSERT_TRUE(reach("Controls/Jump Key", [&] { key("Down"); }));
    // Labels are compared with the language table's text and not with a fixed word, so the check
    // holds in whatever language the game starts.
    EXPECT_EQ(text(page + "Jump Key/Label"), LanguageManager::GetText("ui_keyname_space"));

    // W is moving forward's: refused, and the message names that action.
    key("Return");
    EXPECT_EQ(message(), LanguageManager::GetText("ui_controls_press_key"));
    EXPECT_EQ(text(page + "Jump Key/Label"), "...");
    key("W");
    EXPECT_EQ(keybindings::key(engine(), Action::Jump), Key::Space);
    // Only part of the message is compared, because the action's name stands inside a longer
    // sentence.
    EXPECT_NE(message().find(LanguageManager::GetText("ui_key_forward")), std::string::npos) << message();
    EXPECT_EQ(selectedName(), "Controls/Jump Key") << "W moved nothing";
    // J is free.
    key("Return");
    key("J");
    EXPECT_EQ(keybindings::key(engine(), Action::Jump), Key::J);
    EXPECT_EQ(text(page + "Jump Key/Label"), "J");
    // A successful binding also clears the refusal that W left in the message.
    EXPECT_EQ(message(), "");
    // Escape gives up waiting and leaves the panel open; the arrows wait too.
    key("Return");
    // The waiting row takes this Escape. Near the end of the test the same key closes the options,
    // because no row is waiting then.
    key("Escape");
    EXPECT_TRUE(shown(page)) << "Escape cancelled the wait, not the options";
    EXPECT_EQ(text(page + "Jump Key/Label"), "J");
    key("Return");
    // Down normally moves the selection. While the row waits it is only a candidate key, so it is
    // refused as taken and the selection stays where it was.
    key("Down");
    EXPECT_EQ(keybindings::key(engine(), Action::Jump), Key::J) << "the arrow Down is tilting's";
    EXPECT_EQ(selectedName(), "Controls/Jump Key");
    EXPECT_NE(message().find(LanguageManager::GetText("ui_key_tilt_down")), std::string::npos) << message();

    // Defaults.
    ASSERT_TRUE(reach("Controls/Defaults", [&] { key("Down"); }));
    key("Return");
    EXPECT_EQ(keybindings::key(engine(), Action::Jump), Key::Space);
    EXPECT_EQ(text(page + "Jump Key/Label"), LanguageManager::GetText("ui_keyname_space"));
    EXPECT_EQ(message(), LanguageManager::GetText("ui_controls_defaults_done"));
    key("Escape");
    EXPECT_FALSE(shown("Canvas/Panel Option")) << "Escape closes the options as on every page";
    EXPECT_EQ(play.errorCount(), 0u) << play.unexpectedErrors();
}

// The same path with the pad alone. The d-pad moves and A confirms, yet while a row waits, B and
// Start are candidates for the binding and the d-pad ends the wait.
TEST_F(ControlsPage, ByThePadAloneAButtonIsBoundATakenOneRefusedAndBStillGoesBack) {
    using keybindings::Action;
    using T = InputControlType;
    ASSERT_TRUE(play.loaded());
    // The kind given here decides the names on the page: the button bound as Action1 reads as
    // cross and Action2 as circle.
    play.script("0.0 pad connect 0 playstation\n");
    play.frames(3);
    pad("a");  // the title
    ASSERT_TRUE(reach("Main Panel/Options", [&] { pad("dpdown"); }));
    pad("a");
    ASSERT_TRUE(shown("Canvas/Panel Option"));
    ASSERT_TRUE(reach("Box/Controls Tab", [&] { pad("dpright"); }));
    pad("a");
    ASSERT_TRUE(shown(page));
    ASSERT_TRUE(reach("Controls/Jump Pad", [&] { pad("dpdown"); }));
    EXPECT_EQ(text(page + "Jump Pad/Label"), LanguageManager::GetText("ui_pad_cross")) << "a PlayStation pad's names";
    EXPECT_EQ(text(page + "Forward Pad/Label"), LanguageManager::GetText("ui_pad_left_stick"));

    pad("a");
    EXPECT_EQ(message(), LanguageManager::GetText("ui_controls_press_button"));
    pad("start");  // pausing's
    EXPECT_EQ(padbindings::button(engine(), Action::Jump), T::Action1);
    EXPECT_NE(message().find(LanguageManager::GetText("ui_key_pause")), std::string::npos) << message();
    EXPECT_NE(message().find("Options"), std::string::npos) << "the PlayStation name of Start: " << message();
    // B, the menus' back, is a button like any other while the row waits.
    pad("a");
    // The longer run leaves time for B to act as back too, which would close the page and fail the
    // next check.
    pad("b", 20);
    EXPECT_TRUE(shown(page)) << "B was the row's";
    EXPECT_EQ(padbindings::button(engine(), Action::Jump), T::Action2);
    EXPECT_EQ(text(page + "Jump Pad/Label"), LanguageManager::GetText("ui_pad_circle"));
    // The d-pad gives up waiting.
    pad("a");
    // As a d-pad direction can never be bound, it is free to serve as the cancel. The binding
    // stays on B and the selection does not move.
    pad("dpdown");
    EXPECT_EQ(padbindings::button(engine(), Action::Jump), T::Action2);
    EXPECT_EQ(selectedName(), "Controls/Jump Pad");
    ASSERT_TRUE(reach("Controls/Defaults", [&] { pad("dpdown"); }));
    pad("a");
    EXPECT_EQ(padbindings::button(engine(), Action::Jump), T::Action1);
    // No row is waiting any more, so B is the menus' back again.
    pad("b");
    EXPECT_FALSE(shown("Canvas/Panel Option")) << "B goes back as on every page";
    EXPECT_EQ(play.errorCount(), 0u) << play.unexpectedErrors();
}

TEST_F(ControlsPage, ByTouchTheTabAndACellAreReachedAndTheBackKeyCancels) {
    using keybindings::Action;
    ASSERT_TRUE(play.loaded());
    play.frames(3);
    // A finger where a control is drawn.
    auto tap = [&](const std::string& path) {
        auto* rt = play.find(path)->getComponent<RectTransform>();
        // Divides the control's centre by the screen's size, as the touch script takes fractions
        // of the screen: (320, 180) on a 1280 x 720 screen becomes 0.25 0.25. The taps therefore
        // land at any resolution.
        Vec2 at = rt->screenRect().center() / engine().services().get<UiSystem>().screenSize();
        play.script(fmt::format("0.0 touch down 1 {} {}\n0.05 touch up 1\n", at.x, at.y));
        play.frames(6);
    };
    tap("Canvas/Title Panel");
    tap("Canvas/Main Panel/Options");
    ASSERT_TRUE(shown("Canvas/Panel Option"));
    tap("Canvas/Panel Option/Box/Controls Tab");
    ASSERT_TRUE(shown(page));
    tap(page + "Restart Key");
    EXPECT_EQ(message(), LanguageManager::GetText("ui_controls_press_key"));
    key("Escape");  // the phone's back key
    EXPECT_TRUE(shown(page));
    EXPECT_EQ(message(), "");
    // Escape ended the wait, so the cell has to be tapped again before T can count as its new key.
    tap(page + "Restart Key");
    key("T");
    EXPECT_EQ(keybindings::key(engine(), Action::Restart), Key::T);
    tap(page + "Defaults");
    EXPECT_EQ(keybindings::key(engine(), Action::Restart), Key::R);
}

TEST(ControlsPrompt, TheSignsHintNamesTheBoundKeyAndThePadsOwnNameForItsButton) {
    ScenePlay play("Level1", BR_ASSET_DIR, DisplaySetup{}, [](CommandLine& o) { o.ads = "nofill"; });
    ASSERT_TRUE(play.loaded());
    play.frames(3);
    Engine& e = play.engine();
    ASSERT_EQ(keybindings::bind(e, keybindings::Action::Jump, Key::J), keybindings::BindResult::Bound);
    auto founders = e.activeScene().findObjectsOfType<FounderInteraction>(true);
    ASSERT_FALSE(founders.empty());
    FounderInteraction& founder = *founders.front();
    // Makes sure that the first sign found is the one whose text names the jump key; the checks
    // below would mean nothing on another sign.
    ASSERT_EQ(founder.keytext, "ui_hint_level_1");
    Collider* player = e.findWithTag("Player")->getComponentInChildren<Collider>();
    ASSERT_NE(player, nullptr);
    // Calls the trigger handlers directly, so the character need not walk to the sign. Leaving
    // before entering makes the sign show its text anew, with the bindings and the device of that
    // moment.
    auto hint = [&] {
        founder.OnTriggerExit(*player);
        founder.OnTriggerEnter(*player);
        play.frames(2);
        return play.find("Game UI/Canvas/Dialog/Panel Dialog/Text")->getComponent<TextGraphic>()->text;
    };
    EXPECT_NE(hint().find("(J)"), std::string::npos) << hint();
    // Prompts go by the device used last, so the stick is pushed and let go after connecting. The
    // check of lastKind confirms the switch before the hint is read.
    play.script("0.0 pad connect 0 playstation\n0.05 pad axis 0 leftx 1\n0.1 pad axis 0 leftx 0\n");
    play.frames(10);
    ASSERT_EQ(e.services().get<InputSystem>().lastKind(), InputKind::Gamepad);
    EXPECT_NE(hint().find("(" + LanguageManager::GetText("ui_pad_cross") + ")"), std::string::npos) << hint();
    padbindings::bind(e, keybindings::Action::Jump, InputControlType::RightBumper);
    // The same rebinding check for the pad: a PlayStation pad calls the right bumper R1.
    EXPECT_NE(hint().find("(R1)"), std::string::npos) << hint();
}

TEST(ControlsPrompt, TheTitleNamesThePadsConfirmButtonByItsKind) {
    struct Case {
        const char* kind;
        // Either the name itself or, when it begins with "ui_", a key of the language table.
        std::string name;
    };
    for (const Case& c : {Case{"xbox", "A"}, Case{"playstation", "ui_pad_cross"}, Case{"nintendo", "B"}}) {
        SCOPED_TRACE(c.kind);
        ScenePlay title("Menu");
        title.frames(2);
        title.script(fmt::format("0.0 pad connect 0 {}\n0.05 pad axis 0 leftx 1\n0.1 pad axis 0 leftx 0\n", c.kind));
        title.frames(10);
        // rfind from position 0 can match only at the start, so it tests the prefix:
        // "ui_pad_cross" is looked up, while "A" is used as it stands. The lookup waits until the
        // menu is running.
        std::string name = c.name.rfind("ui_", 0) == 0 ? LanguageManager::GetText(c.name) : c.name;
        std::string prompt = title.find("Canvas/Title Panel/Touch Text")->getComponent<TextGraphic>()->text;
        // The spaces around the name make it match as a word of its own; a bare "A" would also be
        // found inside other words.
        EXPECT_NE(prompt.find(" " + name + " "), std::string::npos) << prompt;
    }
}

TEST(ControlsPrompt, TheWalkOptionNamesTheBoundWalkKeyEachTimeItShows) {
    ScenePlay menu("Menu");
    ASSERT_TRUE(menu.loaded());
    menu.frames(3);
    const std::string box = "Canvas/Panel Option/Box/";
    // Switched on directly instead of through the menu, since only the label's text matters here.
    menu.find("Canvas/Panel Option")->setActive(true);
    menu.find(box + "Accessibility")->setActive(true);
    menu.frames(2);
    auto label = [&] { return menu.find(box + "Accessibility/ui_walk_mode Label")->getComponent<TextGraphic>()->text; };
    EXPECT_NE(label().find("(" + LanguageManager::GetText("ui_keyname_left_shift") + ")"), std::string::npos) << label();
    ASSERT_EQ(keybindings::bind(menu.engine(), keybindings::Action::Walk, Key::V), keybindings::BindResult::Bound);
    // Hidden and shown again after the binding, because showing is the moment at which the label
    // has to take up the new key.
    menu.find(box + "Accessibility")->setActive(false);
    menu.find(box + "Accessibility")->setActive(true);
    menu.frames(2);
    EXPECT_NE(label().find("(V)"), std::string::npos) << label();
}
