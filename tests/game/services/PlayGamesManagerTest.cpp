// PlayGamesManager against the games-services stand-in: one sign-in per run and
// its logs for each answer, the answer handed to the main thread, the
// achievements screen only for a signed-in player, with the achievements'
// titles in the player's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

#include "game/localization/LanguageManager.h"
#include "game/services/AchievementTitles.h"
#include "game/services/GPGSIds.h"
#include "game/services/PlayGamesManager.h"
#include "platform/core/Engine.h"
#include "platform/input/Keyboard.h"
#include "platform/sdk/AchievementsOverlay.h"
#include "platform/sdk/GamesPlatform.h"
#include "platform/ui/UiModule.h"

namespace {

constexpr float kFrame = 1 / 60.f;

// No manager exists and no frame has run when a test body starts. Sign-in begins on the manager's
// first frame, so a test can still change the platform settings or the language before that.
class PlayGamesManagerTest : public ::testing::Test {
protected:
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    Keyboard& keys = engine.services().emplace<Keyboard>();
    UiSystem& ui = installUi(engine);
    GamesPlatform& games = installGames(engine, {.mode = GamesMode::SignIn, .latency = 0});

    void SetUp() override {
        LanguageManager::reset();
        LanguageManager::setSources({[] { return SystemLanguage::English; }, {}, {}});
        // Has the platform take its achievements from the localized list, which is what lets the
        // language test below see translated titles.
        games.setAchievementSource(localizedAchievements);
    }
    void TearDown() override { LanguageManager::reset(); }

    // Creates a new object with its own manager at each call. The name matters only when a test
    // looks the object up again, as with the second manager.
    PlayGamesManager& manager(const char* name = "PlayGames") {
        return engine.activeScene().createObject(name).addComponent<PlayGamesManager>();
    }
    // The flush completes the pending answer and the frame delivers it; neither step does the
    // whole job alone.
    void settle() {
        games.flush();
        engine.runFrame(kFrame);
    }
};

// One answer from the platform with what should follow from it: the sign-in state, the log line
// and that line's level.
struct SignInCase {
    GamesMode mode;
    bool signedIn;
    const char* line;
    LogLevel level;
};

class SignInTest : public PlayGamesManagerTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignInTest, TheFirstFrameSignsInOnceAndLogsTheAnswer) {
    // Has to come before the first frame, because that frame sends the sign-in request.
    games.setSettings({.mode = GetParam().mode, .latency = 0});
    PlayGamesManager& m = manager();
    engine.runFrame(kFrame);
    EXPECT_TRUE(engine.log().contains("Activando Google Plya games", LogLevel::Info));
    EXPECT_TRUE(games.isActive());
    EXPECT_EQ(games.defaultLeaderboard(), GPGSIds::leaderboard_main);
    // Even with no latency the request is still open after the first frame, so the state between
    // asking and being answered can be checked here.
    EXPECT_TRUE(m.Authenticating());
    EXPECT_FALSE(m.Authenticated());
    settle();
    EXPECT_FALSE(m.Authenticating());
    EXPECT_EQ(m.Authenticated(), GetParam().signedIn);
    EXPECT_TRUE(engine.log().contains(GetParam().line, GetParam().level));
    EXPECT_EQ(games.signInRequests(), 1);
    // The achievements screen is asked for in every case, and an overlay may appear only when the
    // sign-in succeeded.
    m.ShowAchievements();
    EXPECT_EQ(games.overlay() != nullptr, GetParam().signedIn);
}

// Fail and Cancel expect the same warning, so the log does not tell a player's refusal from an
// error. The last argument names each case after its mode; the test framework requires such names
// to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Answers, SignInTest,
    ::testing::Values(SignInCase{GamesMode::SignIn, true, "Login successful!", LogLevel::Info},
                      SignInCase{GamesMode::Fail, false, "Failed to sign in with Google Play Games.", LogLevel::Warning},
                      SignInCase{GamesMode::Cancel, false, "Failed to sign in with Google Play Games.", LogLevel::Warning}),
    [](const auto& info) { return std::string(gamesModeName(info.param.mode)); });

TEST_F(PlayGamesManagerTest, TheAnswerArrivesOnTheMainThreadAtTheNextFrame) {
    // There is no manager in this test, so the platform is activated by hand before it is asked to
    // authenticate.
    games.activate();
    std::thread::id answeredOn;
    bool answered = false;
    games.authenticate([&](bool) {
        answered = true;
        answeredOn = std::this_thread::get_id();
    });
    games.flush();
    EXPECT_FALSE(answered);  // waits for the main thread
    engine.runFrame(kFrame);
    EXPECT_TRUE(answered);
    // The test's own thread runs the frames and so acts as the main thread; the callback must have
    // run on it.
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST_F(PlayGamesManagerTest, ASecondManagerDestroysItselfWithoutSigningInAgain) {
    PlayGamesManager& first = manager("First");
    engine.runFrame(kFrame);
    // The first sign-in is completed before the second manager appears, so a repeated request
    // could not be mistaken for the one still pending.
    settle();
    manager("Second");
    engine.runFrame(kFrame);
    settle();
    EXPECT_EQ(PlayGamesManager::gameInstance.get(), &first);
    EXPECT_EQ(engine.find("Second"), nullptr);
    EXPECT_EQ(games.signInRequests(), 1);
    // The request count alone would not show a call that the platform turned away. The absence of
    // this line shows that the second manager did not even try.
    EXPECT_FALSE(engine.log().contains("Ignoring repeated call to Authenticate()."));
}

TEST_F(PlayGamesManagerTest, TheManagerOutlivesSceneLoads) {
    PlayGamesManager& m = manager();
    // The manager gets its first frame before the scene is replaced; the same instance must still
    // be registered afterwards.
    engine.runFrame(kFrame);
    engine.replaceActiveScene("Hub");
    EXPECT_EQ(PlayGamesManager::gameInstance.get(), &m);
}

TEST_F(PlayGamesManagerTest, AchievementsBeforeTheSignInCompletesShowNothing) {
    PlayGamesManager& m = manager();
    // There is no settle() here on purpose: the request has been sent but not answered when the
    // screen is asked for.
    engine.runFrame(kFrame);
    m.ShowAchievements();
    EXPECT_EQ(games.overlay(), nullptr);
}

TEST_F(PlayGamesManagerTest, TheScreenListsTwelveDistinctAchievementsInThePlayersLanguage) {
    // Overrides the English chosen in SetUp, and does so before the manager and the screen exist,
    // so the titles are built in Spanish.
    LanguageManager::reset();
    LanguageManager::setSources({[] { return SystemLanguage::Spanish; }, {}, {}});
    PlayGamesManager& m = manager();
    engine.runFrame(kFrame);
    settle();
    m.ShowAchievements();
    ASSERT_NE(games.overlay(), nullptr);
    const auto& titles = games.overlay()->getComponent<AchievementsOverlay>()->titles();
    // Asserted because the checks below index up to 11, which would read past the end of a shorter
    // list.
    ASSERT_EQ(titles.size(), 12u);
    EXPECT_EQ(titles[0], "Pulsa tu primer botón");
    EXPECT_EQ(titles[3], "Completa el nivel 3");
    EXPECT_EQ(titles[11], "Cáete de un nivel");
    std::set<std::string> ids;
    // A set drops duplicates, so twelve entries left means that no two achievements share an id.
    // The leaderboard's id must not be among them.
    for (const auto* id : GPGSIds::achievements()) ids.insert(*id);
    EXPECT_EQ(ids.size(), 12u);
    EXPECT_EQ(ids.count(GPGSIds::leaderboard_main), 0u);
}

TEST_F(PlayGamesManagerTest, EscapeClosesTheScreenButNotOnTheFrameItOpened) {
    PlayGamesManager& m = manager();
    engine.runFrame(kFrame);
    settle();
    m.ShowAchievements();
    // The key goes down after the screen opens but before the next frame, so that frame sees both
    // the new overlay and a fresh press. The press must not close it.
    keys.press(Key::Escape);
    engine.runFrame(kFrame);
    EXPECT_NE(games.overlay(), nullptr);
    // The key is released and a frame passes, so that the next press counts as new rather than as
    // the first one still held. The overlay has to be gone only after the second of the two frames
    // that follow it.
    keys.newFrame();
    keys.release(Key::Escape);
    engine.runFrame(kFrame);
    keys.newFrame();
    keys.press(Key::Escape);
    engine.runFrame(kFrame);
    engine.runFrame(kFrame);
    EXPECT_EQ(games.overlay(), nullptr);
}

}  // namespace
