// AdsManager against the advertising stand-in: its logs for every outcome, the red
// toast of a failed rewarded load, what a new request replaces, and the reward.
#include "game/localization/LanguageManager.h"
#include "game/services/AdsManager.h"
#include "game/services/ServicesComponents.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/input/Keyboard.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/AdUnits.h"
#include "platform/sdk/AdsModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1 / 60.f;

// Members are initialised in declaration order, and the order matters: the keyboard, interface and
// ad network are all installed on an engine that must already exist, and the manager is added to
// its scene last. The ads reference is bound to a component the scene owns, so it is valid only
// until a test destroys that object.
class AdsManagerTest : public ::testing::Test {
protected:
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    Keyboard& keys = engine.services().emplace<Keyboard>();
    UiSystem& ui = installUi(engine);
    // Fill with no latency is the starting point for every test here; a test that needs a failure
    // or a pending load changes it through mode(). The five ad seconds are what the play() lengths
    // are measured against.
    AdNetwork& network = installAds(engine, {.mode = AdsMode::Fill, .loadLatency = 0, .adSeconds = 5});
    AdsManager& ads = engine.activeScene().createObject("LevelController").addComponent<AdsManager>();

    // The language is pinned to English because the toast's text is compared literally. The frame
    // run here is the manager's first, so test bodies start with a component that has already been
    // through its start-up.
    void SetUp() override {
        LanguageManager::reset();
        LanguageManager::setSources({[] { return SystemLanguage::English; }, {}, {}});
        engine.runFrame(kFrame);
    }
    void TearDown() override { LanguageManager::reset(); }

    // Replaces the settings as a whole: a call without a latency puts it back to 0, and the ad
    // length is repeated so that it stays at 5 seconds.
    void mode(AdsMode m, float latency = 0) { network.setSettings({.mode = m, .loadLatency = latency, .adSeconds = 5}); }
    // Flushing comes first so that pending answers, even those with an hour of latency, are ready
    // for the frame that follows. A plain runFrame is not a substitute, as the tests with a
    // latency of 3600 rely on.
    void settle() {
        network.flush();
        engine.runFrame(kFrame);
    }
    // The text may be just part of a line, so a prefix is enough where the rest of the message
    // varies, such as the response details.
    bool logged(std::string_view text, LogLevel level) { return engine.log().contains(text, level); }
    // Returns the captured texts in order without their levels, so that a test can compare a whole
    // sequence and also notice an extra line.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (auto& l : engine.log().captured()) out.push_back(l.text);
        return out;
    }
    // Advances in steps of a quarter second, which a float holds exactly, so the loop does not
    // drift: play(5.5f) is 22 frames and play(0.75f) is 3.
    void play(float seconds) {
        for (float t = 0; t < seconds; t += 0.25f) engine.runFrame(0.25f);
    }
    // Clicks the centre of the target, converted from screen units to a fraction of the screen: a
    // rectangle at x 100 and 200 wide on a screen 800 wide gives (100 + 100) / 800 = 0.25. Press
    // and release each get a frame of their own, with newFrame() between them, so that the
    // interface sees two separate input changes.
    void click(Component& target) {
        ui.layout();  // an overlay opened outside a frame has not been laid out yet
        const UiRect& r = target.gameObject().getComponent<RectTransform>()->screenRect();
        Vec2 f = Vec2(r.x + r.w / 2, r.y + r.h / 2) / ui.screenSize();
        keys.pressMouse(MouseButton::Left, f);
        engine.runFrame(kFrame);
        keys.newFrame();
        keys.releaseMouse(MouseButton::Left, f);
        engine.runFrame(kFrame);
        keys.newFrame();
    }
};

TEST_F(AdsManagerTest, TheFirstFrameInitialisesTheSdk) {
    settle();
    EXPECT_TRUE(network.initialized());
}

TEST_F(AdsManagerTest, AnInterstitialLoadsShowsAndLogsItsEvents) {
    engine.log().clearCapture();
    ads.LoadInterstitialAd();
    EXPECT_TRUE(logged("Loading the interstitial ad.", LogLevel::Info));
    settle();
    EXPECT_EQ(network.requestedUnits().back(), interstitialAdUnitId());
    // Asserted rather than expected because the next check dereferences the ad.
    ASSERT_TRUE(ads.interstitialAd());
    EXPECT_TRUE(logged("Interstitial ad loaded with response : " + ads.interstitialAd()->responseInfo()->toString(), LogLevel::Info));

    // The list below is compared as a whole, so the lines from loading have to be dropped first.
    engine.log().clearCapture();
    ads.ShowInterstitialAd();
    settle();
    // The creative is clicked while the overlay is still open; closing first would leave nothing
    // to click, and the expected log has the click before the close.
    click(*network.overlay()->getComponent<AdOverlay>()->creative());
    click(*network.overlay()->getComponent<AdOverlay>()->closeButton());
    settle();
    EXPECT_EQ(lines(), (std::vector<std::string>{"Showing interstitial ad.", "Interstitial ad full screen content opened.",
                                                 "Interstitial ad recorded an impression.", "Interstitial ad paid 1500 USD.",
                                                 "Interstitial ad was clicked.", "Interstitial ad full screen content closed."}));
    // Nothing is requested again after the close; the shown one stays held.
    EXPECT_EQ(network.requestedUnits().size(), 1u);
    // The pointer is still set although showing is refused, so holding an ad is not the same as
    // having one ready. Code that tests only the pointer would get this case wrong.
    EXPECT_TRUE(ads.interstitialAd());
    ads.ShowInterstitialAd();
    EXPECT_TRUE(logged("Interstitial ad is not ready yet.", LogLevel::Error));
}

TEST_F(AdsManagerTest, AnInterstitialNotLoadedYetIsSkipped) {
    // An hour of latency keeps the request pending through the single frame below, so the show
    // call meets an ad that was requested but has not arrived.
    mode(AdsMode::Fill, 3600);
    ads.LoadInterstitialAd();
    engine.runFrame(kFrame);
    ads.ShowInterstitialAd();
    EXPECT_TRUE(logged("Interstitial ad is not ready yet.", LogLevel::Error));
    EXPECT_FALSE(logged("Showing interstitial ad.", LogLevel::Info));
    EXPECT_FALSE(network.overlay());
}

TEST_F(AdsManagerTest, FailedLoadsLogTheErrorAndOnlyTheRewardedOneToasts) {
    struct Case {
        AdsMode mode;
        bool rewarded;
        std::string log;
    };
    // Each failure mode is tried with both kinds of ad, because the log text and the toast differ
    // by kind. The lower-case start of the interstitial messages is part of the expected text.
    const Case cases[] = {
        {AdsMode::NoFill, false, "interstitial ad failed to load an ad with error : Code: 3, Message: No fill."},
        {AdsMode::Offline, false, "interstitial ad failed to load an ad with error : Code: 2, Message: Network error"},
        {AdsMode::NoFill, true, "Rewarded ad failed to load an ad with error : Code: 3, Message: No fill."},
        {AdsMode::Offline, true, "Rewarded ad failed to load an ad with error : Code: 2, Message: Network error"},
    };
    for (const Case& c : cases) {
        mode(c.mode);
        engine.log().clearCapture();
        // The toast is shared between the cases, so an empty one with no duration replaces
        // whatever is showing. Without it the fourth case could pass on the toast left by the
        // third.
        Toast::current().show("", 0, Color::white());
        if (c.rewarded) ads.LoadRewardedAd();
        else ads.LoadInterstitialAd();
        settle();
        EXPECT_TRUE(logged(c.log, LogLevel::Error)) << c.log;
        EXPECT_EQ(Toast::current().visible(), c.rewarded) << c.log;
        EXPECT_FALSE(ads.RewardedAdIsLoad());
        EXPECT_FALSE(ads.rewardIsLoad);
        EXPECT_FALSE(ads.interstitialAd());
    }
    // The rewarded failure's toast: localized, red, for six seconds of real time.
    EXPECT_EQ(Toast::current().text(), "Couldn't load the video. Try again later.");
    EXPECT_EQ(Toast::current().color(), Color(1, 0, 0, 1));
    // With the frame from settle() this is about 5.52 seconds after the toast appeared, still
    // under six; the next 0.75 takes it to about 6.27, past the end.
    play(5.5f);
    EXPECT_TRUE(Toast::current().visible());
    play(0.75f);
    EXPECT_FALSE(Toast::current().visible());
    // No retry.
    EXPECT_EQ(network.requestedUnits().size(), 4u);
}

TEST_F(AdsManagerTest, ANewRewardedRequestDestroysTheHeldOne) {
    ads.LoadRewardedAd();
    settle();
    ASSERT_TRUE(ads.RewardedAdIsLoad());
    EXPECT_TRUE(ads.rewardIsLoad);
    EXPECT_TRUE(logged("Rewarded ad loaded with response : ", LogLevel::Info));
    EXPECT_EQ(network.requestedUnits().back(), rewardedAdUnitId());
    // This second shared pointer keeps the old ad alive after the manager lets go of it, so its
    // state can still be read below.
    std::shared_ptr<RewardedAd> held = ads._rewardedAd;

    // The replacement is held back so that the gap between the two ads can be observed: the old
    // one is destroyed at the call itself, not when the new one arrives.
    mode(AdsMode::Fill, 3600);
    ads.LoadRewardedAd();
    EXPECT_EQ(held->state(), FullScreenAd::State::Destroyed);
    EXPECT_FALSE(ads._rewardedAd);
    EXPECT_FALSE(ads.rewardIsLoad);
    engine.runFrame(kFrame);
    EXPECT_FALSE(ads.RewardedAdIsLoad());
    settle();
    EXPECT_TRUE(ads.RewardedAdIsLoad());
    EXPECT_TRUE(ads.rewardIsLoad);
}

TEST_F(AdsManagerTest, TheRewardIsLoggedOnlyWhenWatchedToTheEnd) {
    ads.LoadRewardedAd();
    settle();
    ads.ShowRewardedAd();
    // Checked before any frame runs: showing the ad makes it count as no longer loaded at once.
    EXPECT_FALSE(ads.RewardedAdIsLoad());
    // Closed straight away, long before the five seconds are over, so the reward must not be
    // given.
    click(*network.overlay()->getComponent<AdOverlay>()->closeButton());
    settle();
    EXPECT_TRUE(logged("Rewarded ad full screen content closed.", LogLevel::Info));
    EXPECT_FALSE(logged("Rewarded ad rewarded the user.", LogLevel::Info));
    ads.ShowRewardedAd();  // shown already: nothing
    EXPECT_FALSE(network.overlay());

    ads.LoadRewardedAd();
    settle();
    engine.log().clearCapture();
    ads.ShowRewardedAd();
    play(5.5f);
    settle();
    auto all = lines();
    // Gives the position of the first line equal to the text, or all.size() if there is none. That
    // is why the reward line is asserted to be below all.size() before its position is compared
    // with the closing line.
    auto at = [&](std::string_view text) { return std::find(all.begin(), all.end(), text) - all.begin(); };
    ASSERT_LT(at("Rewarded ad rewarded the user. Type: coins, amount: 10."), all.size());
    EXPECT_LT(at("Rewarded ad rewarded the user. Type: coins, amount: 10."), at("Rewarded ad full screen content closed."));
    EXPECT_EQ(network.requestedUnits().size(), 2u) << "no request after a reward from here";
}

// Both ads are loaded before either is shown, so the interstitial passes the manager's readiness
// check and the failure comes from the network when it tries to open.
TEST_F(AdsManagerTest, FailingToOpenIsAnErrorLog) {
    ads.LoadRewardedAd();
    ads.LoadInterstitialAd();
    settle();
    ads.ShowRewardedAd();
    ads.ShowInterstitialAd();  // the rewarded one is on screen
    settle();
    EXPECT_TRUE(
        logged("Interstitial ad failed to open full screen content with error : Code: 3, Message: Another ad is "
               "already showing.",
               LogLevel::Error));
}

TEST_F(AdsManagerTest, AnswersAfterTheSceneHasEndedTouchNothing) {
    ads.LoadInterstitialAd();
    ads.LoadRewardedAd();
    // The requests are made first and their owner is destroyed afterwards, so the callbacks must
    // not depend on the component. The load line is still expected in the log. The ads reference
    // is dead from the next frame on and is not used again.
    engine.destroy(ads.gameObject());
    engine.runFrame(kFrame);
    settle();
    EXPECT_TRUE(logged("Interstitial ad loaded with response : ", LogLevel::Info));
}

TEST(ServicesComponentsTest, AdsManagerIsRegisteredWithItsOperations) {
    ComponentRegistry registry;
    registerServicesComponents(registry);
    const TypeInfo* info = registry.find("AdsManager");
    ASSERT_TRUE(info);
    std::vector<std::string> ops;
    for (auto& op : info->operations) ops.push_back(op.name);
    // The comparison covers order as well as names, so adding, renaming or moving an operation in
    // the registration means changing this list.
    EXPECT_EQ(ops, (std::vector<std::string>{"LoadInterstitialAd", "ShowInterstitialAd", "LoadRewardedAd", "ShowRewardedAd"}));
}

}  // namespace
