// The OptionsAndSkins scene played as a person would: open the skin page, browse to a
// locked skin, watch the advertisement to its end, choose it and start the hub with it;
// open the options, pick low quality, and find it again after a restart.
#include "game/data/RecordFiles.h"
#include "game/data/SkinsCollecion.h"
#include "game/frontend/GameOptionManager.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/OptionsAndSkinsTrial.h"
#include "game/frontend/SkinSelection.h"
#include "game/services/AdsManager.h"
#include "platform/render/RenderService.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

class OptionsAndSkinsPlay : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("br-optionsplay-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::unique_ptr<ScenePlay> start() {
        auto play = std::make_unique<ScenePlay>("OptionsAndSkins", BR_ASSET_DIR, DisplaySetup{}, [this](CommandLine& o) {
            o.dataDir = folder.string();
            o.ads = "fill";
            o.adsLatency = 0;
        });
        EXPECT_TRUE(play->loaded());
        play->frames(5);
        return play;
    }
    static OptionsAndSkinsTrial& menu(ScenePlay& p) { return *p.find("Menu")->getComponent<OptionsAndSkinsTrial>(); }
};

TEST_F(OptionsAndSkinsPlay, UnlockAndChooseALockedSkinThenStartTheHubWithIt) {
    auto play = start();
    menu(*play).StarGame();
    SkinSelection& page = *menu(*play).skinPage;
    ASSERT_TRUE(page.playerSelector.get()) << "the preview stands on the stage";
    page.ChangeSkin(1);
    page.ChangeSkin(1);
    play->frames(2);
    ASSERT_FALSE(page.skinsCollecion->Skins[2].Unlock);
    // The network answers from its own thread: on a loaded machine the rewarded ad can
    // still be on its way after a few frames, so take its answers now.
    AdNetwork& network = play->engine().services().get<AdNetwork>();
    ASSERT_TRUE(page.AdsManager.get());
    for (int i = 0; i < 10 && !page.AdsManager->RewardedAdIsLoad(); ++i) {
        network.flush();
        play->frames(1);
    }
    page.UnlockSkin();
    ASSERT_TRUE(network.overlay());
    for (int i = 0; i < 60 * 8 && network.overlay(); ++i) {
        play->frames(1);
        network.flush();
    }
    play->frames(2);
    EXPECT_TRUE(page.skinsCollecion->Skins[2].Unlock);
    EXPECT_TRUE(page.buttonSelected->activeInHierarchy());
    EXPECT_TRUE((*readGameDataFile((folder / "save.dat").string()).SkinSave)[2].Unlock);
    auto skins = page.skinsCollecion.asset;
    menu(*play).SelectedAndStartGame();
    play->seconds(1);
    EXPECT_EQ(skins->currentSkin, 2);
    EXPECT_TRUE(play->find("HubController")) << "the hub is loaded";
    EXPECT_EQ(play->errorCount(), 0u);
}

TEST_F(OptionsAndSkinsPlay, ALowQualityChoiceHoldsAfterARestart) {
    {
        auto play = start();
        menu(*play).OpenOptions();
        play->seconds(0.5f);
        auto* options = play->find("Canvas/Panel Option/Box")->getComponent<GameOptionManager>();
        ASSERT_TRUE(options);
        options->GraphicsDropDown->setValue(0);
        EXPECT_EQ(play->engine().services().get<RenderService>().quality().qualityLevel(), 0);
        menu(*play).CloseOptions();
        EXPECT_EQ(menu(*play).page(), 0);
        EXPECT_EQ(play->errorCount(), 0u);
    }
    auto play = start();
    EXPECT_EQ(play->engine().services().get<RenderService>().quality().qualityLevel(), 0);
    EXPECT_EQ(play->engine().services().get<RenderService>().quality().shadows(), ShadowQuality::Disable);
}

// The same pages in the real menu: Start opens the skin page with the first skin on the
// stage, browsing shows the next, B goes back and takes the preview away; Options opens
// the options panel, whose box holds the options manager.
TEST_F(OptionsAndSkinsPlay, TheMenuOpensTheSkinPageAndTheOptions) {
    ScenePlay play("Menu", BR_ASSET_DIR, DisplaySetup{}, [this](CommandLine& o) { o.dataDir = folder.string(); });
    ASSERT_TRUE(play.loaded());
    play.script("0.0 pad connect 0\n0.1 pad button 0 a down\n0.2 pad button 0 a up\n");
    play.seconds(0.8f);
    auto press = [&](const char* path) {
        GameObject* o = play.find(path);
        ASSERT_TRUE(o && o->activeInHierarchy()) << path;
        o->getComponent<Button>()->onSubmit();
        play.frames(2);
    };
    press("Canvas/Main Panel/Start");
    auto& page = *play.find("Canvas/Panel Skin")->getComponent<SkinSelection>();
    ASSERT_TRUE(page.playerSelector.get());
    EXPECT_EQ(page.playerSelector->transform().parent(), &play.find("Skin Stage/Spot")->transform());
    EXPECT_EQ(page.characterName->text, "Pip");
    press("Canvas/Panel Skin/Next");
    EXPECT_EQ(page.characterName->text, "Rosa");
    play.script("0.0 pad button 0 b down\n0.1 pad button 0 b up\n");  // the back input
    play.seconds(0.3f);
    EXPECT_FALSE(play.find("Canvas/Panel Skin")->activeSelf());
    EXPECT_FALSE(page.playerSelector.get());
    EXPECT_EQ(page.skinPosition, 0);
    press("Canvas/Main Panel/Options");
    play.seconds(0.5f);
    auto* options = play.find("Canvas/Panel Option/Box")->getComponent<GameOptionManager>();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->GraphicsDropDown->options.size(), 3u);
    EXPECT_EQ(play.errorCount(), 0u);
}

}  // namespace
