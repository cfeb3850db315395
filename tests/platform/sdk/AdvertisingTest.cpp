// The advertising stand-in as the game sees it: loads answered per mode on the main
// thread, the full-screen overlay with its countdown and close button, the reward only
// for an advertisement watched to its end, and the six events.
#include "platform/core/Engine.h"
#include "platform/input/Keyboard.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/AdsModule.h"
#include "platform/sdk/InterstitialAd.h"
#include "platform/sdk/MobileAds.h"
#include "platform/sdk/RewardedAd.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

constexpr float kFrame = 1 / 60.f;

class AdvertisingTest : public ::testing::Test {
protected:
    // The members below install themselves into this engine as they are initialised, in the order
    // they are declared, so the engine has to stay first.
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    Keyboard& keys = engine.services().emplace<Keyboard>();
    UiSystem& ui = installUi(engine);
    // With no latency a flush is enough to get an answer, and five seconds is the length the
    // countdown and play() figures below rely on.
    AdNetwork& network = installAds(engine, {.mode = AdsMode::Fill, .loadLatency = 0, .adSeconds = 5});
    std::vector<std::string> events;

    // Lets the network answer and the main thread take the answers.
    void settle() {
        // The flush alone calls nothing back; the callbacks run in the frame, so the order of
        // these two lines matters.
        network.flush();
        engine.runFrame(kFrame);
    }
    template <class Ad>
    std::shared_ptr<Ad> load() {
        std::shared_ptr<Ad> loaded;
        // Capturing the local by reference works because settle() runs the callback before load()
        // returns. An error is dropped here and shows up as a null result, which the tests assert
        // on.
        Ad::load("unit-1", AdRequest{}, [&](std::shared_ptr<Ad> ad, std::optional<LoadAdError>) { loaded = ad; });
        settle();
        if (loaded) record(*loaded);
        return loaded;
    }
    // Replaces all six handlers with ones that append to events. A paid value of 1500 in USD
    // becomes "paid 1500 USD". Two recorded advertisements share the list, so their entries are
    // told apart only by order.
    void record(FullScreenAd& ad) {
        ad.onAdPaid = [this](const AdValue& v) { events.push_back("paid " + std::to_string(v.value) + " " + v.currencyCode); };
        ad.onAdImpressionRecorded = [this] { events.push_back("impression"); };
        ad.onAdClicked = [this] { events.push_back("clicked"); };
        ad.onAdFullScreenContentOpened = [this] { events.push_back("opened"); };
        ad.onAdFullScreenContentClosed = [this] { events.push_back("closed"); };
        ad.onAdFullScreenContentFailed = [this](const AdError& e) { events.push_back("failed: " + e.message); };
    }
    AdOverlay* overlay() {
        GameObject* o = network.overlay();
        return o ? o->getComponent<AdOverlay>() : nullptr;
    }
    void click(Component& target) {
        ui.layout();  // an overlay opened outside a frame has not been laid out yet
        const UiRect& r = target.gameObject().getComponent<RectTransform>()->screenRect();
        // The keyboard takes the mouse position as a fraction of the screen: a button from x = 100
        // with width 50 on a screen 500 wide is pressed at 125 / 500 = 0.25.
        Vec2 f = Vec2(r.x + r.w / 2, r.y + r.h / 2) / ui.screenSize();
        keys.pressMouse(MouseButton::Left, f);
        engine.runFrame(kFrame);
        // Press and release each get a frame of their own, and newFrame() closes one step of input
        // before the next begins.
        keys.newFrame();
        keys.releaseMouse(MouseButton::Left, f);
        engine.runFrame(kFrame);
        keys.newFrame();
    }
    // Plays the overlay for `seconds` of real time.
    void play(float seconds) {
        // A quarter is exact in binary, so the steps add up without drift: 2 seconds is 8 frames
        // and 5.5 seconds is 22. A length between two steps is rounded up to the next frame.
        for (float t = 0; t < seconds; t += 0.25f) engine.runFrame(0.25f);
    }
};

TEST_F(AdvertisingTest, EachModeAnswersALoadOnTheMainThread) {
    struct Case {
        AdsMode mode;
        bool fills;
        int code;
        std::string message;
    };
    // The code and message of the Fill row are not compared, since a filled request carries no
    // error.
    const Case cases[] = {{AdsMode::Fill, true, 0, ""},
                          {AdsMode::NoFill, false, LoadAdError::kNoFill, "No fill."},
                          {AdsMode::Offline, false, LoadAdError::kNetworkError, "Network error: no connection."}};
    for (const Case& c : cases) {
        network.setSettings({.mode = c.mode, .loadLatency = 0});
        bool answered = false;
        std::thread::id thread;
        std::shared_ptr<RewardedAd> ad;
        std::optional<LoadAdError> error;
        RewardedAd::load("unit-7", AdRequest{}, [&](std::shared_ptr<RewardedAd> a, std::optional<LoadAdError> e) {
            answered = true;
            thread = std::this_thread::get_id();
            ad = a;
            error = e;
        });
        // Flushes without the frame that settle() would add, to catch the moment when the answer
        // exists but has not been delivered.
        network.flush();
        EXPECT_FALSE(answered) << "answers wait for the main thread";
        engine.runFrame(kFrame);
        ASSERT_TRUE(answered);
        // A default thread id stands for no thread, so this also fails if the callback never
        // stored one.
        EXPECT_EQ(thread, std::this_thread::get_id());
        EXPECT_EQ(ad != nullptr, c.fills) << adsModeName(c.mode);
        EXPECT_EQ(error.has_value(), !c.fills);
        if (ad) {
            EXPECT_TRUE(ad->canShowAd());
            ASSERT_NE(ad->responseInfo(), nullptr);
            EXPECT_NE(ad->responseInfo()->toString().find("Ad unit: unit-7"), std::string::npos);
        }
        if (error) {
            EXPECT_EQ(error->code, c.code);
            EXPECT_EQ(error->message, c.message);
            EXPECT_NE(error->toString().find("Message: " + c.message), std::string::npos);
        }
    }
    // Requests are counted whether or not they were filled: three modes, three entries.
    EXPECT_EQ(network.requestedUnits(), (std::vector<std::string>(3, "unit-7")));
}

TEST_F(AdvertisingTest, InitialisationReportsItsStatusLater) {
    struct Case {
        AdsMode mode;
        AdapterStatus::State state;
    };
    for (Case c : {Case{AdsMode::Fill, AdapterStatus::State::Ready}, Case{AdsMode::Offline, AdapterStatus::State::NotReady}}) {
        network.setSettings({.mode = c.mode, .loadLatency = 0});
        std::optional<InitializationStatus> status;
        MobileAds::initialize([&](const InitializationStatus& s) { status = s; });
        EXPECT_FALSE(status);
        settle();
        ASSERT_TRUE(status);
        EXPECT_EQ(status->adapters.at("FakeAdNetwork").state, c.state);
    }
    // Still true after the last round, in which the adapter reported NotReady.
    EXPECT_TRUE(network.initialized());
}

TEST_F(AdvertisingTest, TheOverlayIsMarkedCountsDownAndClosingEarlyEarnsNothing) {
    auto ad = load<RewardedAd>();
    ASSERT_TRUE(ad);
    int rewards = 0;
    ad->show([&](const Reward&) { ++rewards; });
    // The advertisement is used up as soon as show() returns, before any event has been delivered.
    EXPECT_FALSE(ad->canShowAd());
    ASSERT_TRUE(overlay());
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 1500 USD"}));

    // Clearly an advertisement, above everything, with a countdown and a way out.
    bool marked = false;
    network.overlay()->visit([&](GameObject& o) {
        if (auto* t = o.getComponent<Text>(); t && t->text == "Advertisement") marked = true;
        return true;
    });
    EXPECT_TRUE(marked);
    // The frame run by settle() has taken about 1/60 s, yet the text must still read 5; after two
    // more seconds it must read 3.
    EXPECT_EQ(overlay()->countdown()->text, "Reward in 5 s");
    play(2);
    EXPECT_EQ(overlay()->countdown()->text, "Reward in 3 s");

    // The creative goes first because closing takes the overlay, and the creative with it, off the
    // screen. A click on the creative leaves the overlay open.
    click(*overlay()->creative());
    click(*overlay()->closeButton());
    EXPECT_FALSE(network.overlay());
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 1500 USD", "clicked", "closed"}));
    EXPECT_EQ(rewards, 0);
    // Closing does not return the advertisement to a state in which it could be shown again.
    EXPECT_EQ(ad->state(), FullScreenAd::State::Shown);
}

TEST_F(AdvertisingTest, WatchingToTheEndEarnsTheRewardBeforeTheClose) {
    auto ad = load<RewardedAd>();
    ASSERT_TRUE(ad);
    std::vector<std::string> order;
    // Takes the place of the handler set by load(), so that the reward and the close land in one
    // list and their order can be compared.
    ad->onAdFullScreenContentClosed = [&] { order.push_back("closed"); };
    ad->show([&](const Reward& r) { order.push_back(r.type + " " + std::to_string(static_cast<int>(r.amount))); });
    // Half a second more than the advertisement lasts; the overlay then goes without a click on
    // the close button.
    play(5.5f);
    EXPECT_FALSE(network.overlay());
    settle();
    EXPECT_EQ(order, (std::vector<std::string>{"coins 10", "closed"}));
}

TEST_F(AdvertisingTest, AnAdvertisementThatCannotOpenRaisesTheFailedEvent) {
    auto first = load<InterstitialAd>();
    auto second = load<InterstitialAd>();
    ASSERT_TRUE(first && second);
    first->show();
    second->show();  // another one is on screen
    settle();
    // The list also holds the events of the first advertisement, so only the last entry is looked
    // at.
    EXPECT_EQ(events.back(), "failed: Another ad is already showing.");
    // Being turned away by a busy screen does not use the advertisement up; it is shown further
    // down.
    EXPECT_TRUE(second->canShowAd());

    first->destroy();  // takes the overlay with it, silently
    EXPECT_FALSE(network.overlay());
    events.clear();
    first->show();
    settle();
    EXPECT_TRUE(events.empty()) << "a destroyed advertisement raises nothing";
    EXPECT_EQ(first->responseInfo(), nullptr);

    second->show();
    // Runs the second advertisement to its end, so that the next failure comes from its having
    // been shown and not from an overlay still open.
    play(5.5f);
    settle();
    events.clear();
    second->show();
    settle();
    EXPECT_EQ(events, (std::vector<std::string>{"failed: The ad has already been shown."}));
}

TEST_F(AdvertisingTest, AnswersForADestroyedAdvertisementAreDropped) {
    auto ad = load<InterstitialAd>();
    ASSERT_TRUE(ad);
    ad->show();
    // Destroyed before settle(), while the events of show() are still waiting to be delivered.
    ad->destroy();
    settle();
    EXPECT_TRUE(events.empty());
}

TEST(AdvertisingWithoutSdkTest, RequestsAnswerAtOnceWithAnError) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    std::optional<LoadAdError> error;
    bool answered = false;
    InterstitialAd::load("unit", AdRequest{}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> e) {
        // One flag covers two facts: the callback ran, and it got no advertisement. No frame has
        // run by the time it is checked.
        answered = !ad;
        error = e;
    });
    EXPECT_TRUE(answered);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "The advertising SDK is not installed.");

    // Installed without an interface, an advertisement loads but cannot open.
    AdNetwork& network = installAds(engine, {.loadLatency = 0});
    std::shared_ptr<InterstitialAd> ad;
    InterstitialAd::load("unit", AdRequest{}, [&](std::shared_ptr<InterstitialAd> a, std::optional<LoadAdError>) { ad = a; });
    network.flush();
    engine.runFrame(kFrame);
    ASSERT_TRUE(ad);
    std::string failure;
    ad->onAdFullScreenContentFailed = [&](const AdError& e) { failure = e.message; };
    ad->show();
    // A second flush and frame, because the failure of show() is delivered the same way as the
    // answer to the load.
    network.flush();
    engine.runFrame(kFrame);
    EXPECT_EQ(failure, "The interface to show the ad on is not installed.");
}

TEST(AdsSettingsTest, ModesAndPreferencesParse) {
    EXPECT_EQ(parseAdsMode("fill"), AdsMode::Fill);
    EXPECT_EQ(parseAdsMode("nofill"), AdsMode::NoFill);
    EXPECT_EQ(parseAdsMode("offline"), AdsMode::Offline);
    EXPECT_EQ(parseAdsMode("Fill"), std::nullopt);

    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    // The process id keeps test runs going on side by side out of each other's file.
    auto file = std::filesystem::temp_directory_path() / ("br-ads-prefs-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    {
        PreferenceStore prefs(file);
        struct Case {
            std::function<void(PreferenceStore&)> set;
            AdsMode mode;
            float latency;
            bool warns;
        };
        // The rows cover the defaults with no keys set, a latency stored as a float, one stored as
        // an integer, and an unknown mode with a negative latency, which falls back to the
        // defaults.
        const Case cases[] = {
            {[](PreferenceStore&) {}, AdsMode::Fill, 0.5f, false},
            {[](PreferenceStore& p) {
                 p.setString("ads", "offline");
                 p.setFloat("ads_latency", 2.5f);
             },
             AdsMode::Offline, 2.5f, false},
            {[](PreferenceStore& p) {
                 p.setString("ads", "nofill");
                 p.setInt("ads_latency", 3);
             },
             AdsMode::NoFill, 3, false},
            {[](PreferenceStore& p) {
                 p.setString("ads", "lots");
                 p.setFloat("ads_latency", -1);
             },
             AdsMode::Fill, 0.5f, true},
        };
        for (const Case& c : cases) {
            // Clears keys and captured log lines, so that no row sees the values or warnings of
            // the row before.
            prefs.deleteAll();
            engine.log().clearCapture();
            c.set(prefs);
            AdsSettings s = adsSettingsFromPreferences(prefs);
            EXPECT_EQ(s.mode, c.mode);
            EXPECT_FLOAT_EQ(s.loadLatency, c.latency);
            // The quote is left open on purpose: the text matches a warning about "ads" as well as
            // one about "ads_latency".
            EXPECT_EQ(engine.log().contains("Preference \"ads", LogLevel::Warning), c.warns);
        }
    }
    std::filesystem::remove(file);
}

}  // namespace
