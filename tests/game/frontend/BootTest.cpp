// The boot scene's loader and the store variant: which scene is loaded, the
// fade that starts on the frame the load shows 0.9 and only then, the faults it
// survives, and which objects each store shows.
#include <gtest/gtest.h>

#include "game/frontend/LogoManager.h"
#include "game/frontend/PlataformManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiModule.h"
#include "support/TempFolder.h"

using Brambel::Utils::Logo::LogoManager;

namespace {

// The fixed time step handed to runFrame, so results do not depend on the speed of the machine.
constexpr float kFrame = 1 / 60.f;

class BootTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the folder must exist before
    // prefs.json is placed in it, and the engine before the references below, which are bound to
    // things made through it.
    TempFolder folder;
    Engine engine{Engine::Options{.headless = true, .seed = 1, .echoLog = false}};
    UiSystem& ui = installUi(engine);
    PreferenceStore& prefs = engine.services().emplace<PreferenceStore>(folder.path / "prefs.json");
    LogoManager& logo = engine.activeScene().createObject("LogoManager").addComponent<LogoManager>();
};

struct ChoiceCase {
    bool hasOptions;
    bool keyStored;
    // Index into Nivel of the scene that should be asked for.
    size_t entry;
};

class SceneChoiceTest : public BootTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SceneChoiceTest, TheSecondEntryIsTakenOnlyWhileTheOptionsWereNeverSet) {
    logo.mode = LogoManager::Mode::Normal;
    logo.Nivel = {"Menu", "FirstOptions"};
    logo.hasOptions = GetParam().hasOptions;
    logo.keyOptions = "options_set";
    // Only the key's presence differs between cases; without it the options count as not yet set.
    if (GetParam().keyStored) prefs.setInt("options_set", 1);
    logo.LoadLevel();
    engine.runFrame(kFrame);
    // Neither scene is in this engine's build: the plain load names the one it
    // asked for.
    std::string asked = logo.Nivel[GetParam().entry];
    bool named = false;
    // The name is searched for with its quotes, so it has to match as a whole, and |= keeps a hit
    // found on an earlier line.
    for (auto& l : engine.log().captured()) named |= l.level == LogLevel::Error && l.text.find("'" + asked + "'") != std::string::npos;
    EXPECT_TRUE(named) << asked;
}

// All four combinations: the second entry is taken only with hasOptions on and no stored key.
INSTANTIATE_TEST_SUITE_P(Entries, SceneChoiceTest,
                         ::testing::Values(ChoiceCase{false, false, 0}, ChoiceCase{false, true, 0}, ChoiceCase{true, true, 0},
                                           ChoiceCase{true, false, 1}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& i) {
                             return std::string(i.param.hasOptions ? "Options" : "NoOptions") + (i.param.keyStored ? "KeyStored" : "NoKey");
                         });

// The mode is left at its default, which loads in the background. No frame is run, so the panels
// must be swapped inside LoadLevel itself.
TEST_F(BootTest, BackgroundLoadShowsTheLoadingPanelInsteadOfTheLogo) {
    GameObject& icon = engine.activeScene().createObject("Panel Icon");
    GameObject& load = engine.activeScene().createObject("Panel Load");
    load.setActive(false);
    logo.panelIcon = &icon;
    logo.panelLoad = &load;
    logo.Nivel = {"Menu"};
    logo.LoadLevel();
    EXPECT_TRUE(load.activeSelf());
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_TRUE(logo.loadingInBackground());
}

struct ProgressCase {
    // The load's progress, one value per frame.
    std::vector<float> progress;
    bool fades;
};

class FadeTest : public BootTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(FadeTest, TheFadeStartsOnTheFrameTheLoadShowsNinetyPercentOnly) {
    GameObject& bar = engine.activeScene().createObject("Slider");
    auto& slider = bar.addComponent<Slider>();
    logo.Slider = &slider;
    // Shared with the loader: the test sets the progress and the loader reads it on the next
    // frame.
    auto load = std::make_shared<AsyncSceneLoad>();
    logo.setLoadForTest(load);
    ScreenFader& fader = ScreenFader::current();
    for (float p : GetParam().progress) {
        load->setProgressForTest(p);
        engine.runFrame(kFrame);
        EXPECT_FLOAT_EQ(slider.value(), p);
        bool covering = fader.phase() != ScreenFader::Phase::Idle;
        // Checked on every frame, so isFade and the fader's real state may not drift apart, even
        // after progress has moved on from 0.9.
        EXPECT_EQ(covering, logo.isFade);
        if (p == 0.9f) {
            EXPECT_TRUE(covering);
        }
    }
    EXPECT_EQ(logo.isFade, GetParam().fades);
    // These hold in the cases without a fade too, so the request carries its values whether or not
    // it was used.
    EXPECT_EQ(logo.fadeRequest().duration, 0.5f);
    EXPECT_EQ(logo.fadeRequest().fadedDelay, 0.f);
    EXPECT_EQ(logo.fadeRequest().color, Color(0, 0, 0, 1));
}

// The fade needs a frame that shows exactly 0.9. A jump from 0.5 to 1 skips it, and 0.89 followed
// by 0.95 passes it without a hit. Adding 0.5 before the cast rounds the percentage in the name,
// so 0.89 reads 89.
INSTANTIATE_TEST_SUITE_P(Progress, FadeTest,
                         ::testing::Values(ProgressCase{{0.5f, 0.9f, 1.0f}, true}, ProgressCase{{0.5f, 1.0f}, false},
                                           ProgressCase{{0.2f, 0.89f, 0.95f}, false}),
                         [](const ::testing::TestParamInfo<ProgressCase>& i) {
                             std::string name = "Load";
                             for (float p : i.param.progress) name += "_" + std::to_string(static_cast<int>(p * 100 + 0.5f));
                             return name;
                         });

TEST_F(BootTest, AMissingBarIsLoggedEveryFrameAndTheLoaderGoesOn) {
    logo.setLoadForTest(std::make_shared<AsyncSceneLoad>());
    engine.runFrame(kFrame);
    engine.runFrame(kFrame);
    size_t lines = 0;
    // A line counts if it starts with the 17 characters of the message and goes on after them, so
    // some detail must follow. Two frames without a slider give two lines.
    for (auto& l : engine.log().captured())
        lines += l.level == LogLevel::Info && l.text.rfind("Async not loaded!", 0) == 0 && l.text.size() > 17;
    EXPECT_EQ(lines, 2u);
}

struct StoreCase {
    PlataformManager::Plataform store;
    bool shown;
};

class StoreTest : public BootTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreTest, OnlyTheGooglePlayBuildShowsTheListedObjects) {
    GameObject& holder = engine.activeScene().createObject("Store");
    // Kept inactive while the component is added and filled in, so that it first becomes active
    // with its store and list set.
    holder.setActive(false);
    GameObject& button = engine.activeScene().createObject("Achievements");
    // Starts in the opposite of the expected state, so the check passes only if the component
    // really changed it.
    button.setActive(!GetParam().shown);
    auto& store = holder.addComponent<PlataformManager>();
    store.CurrentPlataform = GetParam().store;
    store.disableObjects = {Ref<GameObject>(&button), Ref<GameObject>()};  // a missing entry is skipped
    // Activation alone must apply the store's choice: no frame is run before the check.
    holder.setActive(true);
    EXPECT_EQ(button.activeSelf(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreTest,
                         ::testing::Values(StoreCase{PlataformManager::Plataform::GoogePlayStore, true},
                                           StoreCase{PlataformManager::Plataform::AmazonAppStore, false},
                                           StoreCase{PlataformManager::Plataform::Desktop, false},
                                           StoreCase{PlataformManager::Plataform::IOS, false}),
                         [](const ::testing::TestParamInfo<StoreCase>& i) {
                             using P = PlataformManager::Plataform;
                             // Names must be unique within the suite. A further store added to the
                             // table would fall into the default and clash with IOS, so it needs a
                             // case of its own.
                             switch (i.param.store) {
                                 case P::GoogePlayStore: return std::string("GooglePlay");
                                 case P::AmazonAppStore: return std::string("Amazon");
                                 case P::Desktop: return std::string("Desktop");
                                 default: return std::string("IOS");
                             }
                         });

}  // namespace
