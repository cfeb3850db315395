// The skin page: browsing stops at the first and last skin, a locked skin offers the
// advertisement, only a watched-to-the-end advertisement unlocks, the unlock is kept
// in save.dat across a restart, and no advertisement at all is explained.
#include "game/data/RecordFiles.h"
#include "game/data/RecordStreams.h"
#include "game/data/Save.h"
#include "game/frontend/SkinSelection.h"
#include "game/localization/LanguageManager.h"
#include "game/player/SimpleCharacterControl.h"
#include "game/services/AdsManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

using Brambel::ScriptableObjects::SkinsCollecion;
using Brambel::ScriptableObjects::Model::SkinSave;

namespace {

// The skin page as the menu holds it, in a headless game.
struct SkinPageWorld {
    // The world does not own the engine: it lives in the ScenePlay made by start(), which the
    // tests declare first so that it is destroyed after this struct.
    Engine& engine;
    SkinSelection* page = nullptr;
    Save* save = nullptr;
    AdsManager* ads = nullptr;

    // The page is wired by hand, not loaded from a menu scene, so a reference that a test reaches
    // has to be set here before the page is used.
    explicit SkinPageWorld(Engine& e) : engine(e) {
        Scene& scene = e.activeScene();
        GameObject& menu = scene.createObject("MainMenu");
        save = &menu.addComponent<Save>();
        ads = &menu.addComponent<AdsManager>();
        page = &menu.addComponent<SkinSelection>();
        page->skinsCollecion.path = SkinsCollecion::kAssetPath;
        // The collection comes from this engine's own asset database, and tests change it in place
        // (Skins resized, Unlock set). A second game loads it again with its authored flags, which
        // the restart test relies on.
        page->skinsCollecion.asset = e.services().get<AssetDatabase>().load<SkinsCollecion>(SkinsCollecion::kAssetPath);
        page->Save.reset(save);
        page->AdsManager.reset(ads);
        page->playerSelectorPosition.reset(&scene.createObject("Stage"));
        // The page's fields take the whole object, not the Button: shown() reads the object's
        // active flag, while pressable() fetches the Button added here.
        auto button = [&](const char* name) {
            GameObject& o = scene.createObject(name);
            o.addComponent<RectTransform>();
            o.addComponent<Button>();
            return Ref<GameObject>(&o);
        };
        page->buttonSelected = button("Choose");
        page->buttonUnlock = button("Unlock");
        page->buttonSkinLeft = button("Previous");
        page->ButtonSkinRight = button("Next");
        page->txtAds.reset(&scene.createObject("Ad hint"));
        // Unlike button(), this hands back the component itself, because the name and story fields
        // are read directly as labels.
        auto label = [&](const char* name) {
            GameObject& o = scene.createObject(name);
            o.addComponent<RectTransform>();
            return &o.addComponent<RichTextLabel>();
        };
        page->characterName.reset(label("Name"));
        page->CharacterDescription.reset(label("Story"));
        GameObject& scroll = scene.createObject("Story scroll");
        scroll.addComponent<RectTransform>();
        page->scrollRect.reset(&scroll.addComponent<ScrollView>());
    }
    SkinsCollecion& skins() { return *page->skinsCollecion; }
    static bool shown(const Ref<GameObject>& o) { return o->activeSelf(); }
    // The Button is dereferenced without a check, so this is for objects made by the button
    // lambda; txtAds is a bare object and can go to shown() only.
    static bool pressable(const Ref<GameObject>& o) { return o->getComponent<Button>()->interactable; }
    AdNetwork& network() { return engine.services().get<AdNetwork>(); }
    // The flush comes first, so that whatever the network delivers is already there for the frame
    // that follows.
    void settle() {
        network().flush();
        engine.runFrame(1 / 60.f);
    }
    // Index must be an existing skin, 0 to 5 in the full asset. ChangeSkin(1) does nothing at the
    // last skin, so a larger index would keep the loop going forever.
    void browseTo(int index) {
        page->AddSkin(0);
        while (page->skinPosition < index) page->ChangeSkin(1);
    }
    // Watches the rewarded advertisement to its end, or closes it at once.
    void watch(bool toTheEnd) {
        // An advertisement has to be loaded already: callers run LoadRewardedAd() and settle()
        // first. With none to show, UnlockSkin() raises no overlay, as the no-fill test checks.
        page->UnlockSkin();
        // A failed ASSERT returns from this helper alone, and needs it to be void; the calling
        // test still goes on to its own checks.
        ASSERT_TRUE(network().overlay()) << "the advertisement shows";
        if (toTheEnd) {
            // The cap of 30 frames of 0.25 s allows 7.5 s of play, so an overlay that stays open
            // ends in failed checks and not in a hang.
            for (int i = 0; i < 30 && network().overlay(); ++i) {
                engine.runFrame(0.25f);
                network().flush();
            }
        } else {
            // Closing goes through the overlay's own button, the way a player would do it, and the
            // extra rounds give the page time to hear of the early close.
            network().overlay()->getComponent<AdOverlay>()->closeButton()->onSubmit();
            for (int i = 0; i < 4; ++i) settle();
        }
        settle();
    }
};

class SkinPageTest : public ::testing::Test {
protected:
    // Process id and test name together keep test processes running at the same time out of each
    // other's save.dat. The test name is available here because gtest sets the current test before
    // it constructs the fixture.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("br-skins-" + std::to_string(getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Process ids are reused, so a folder left by a run that crashed before TearDown() is cleared
    // first.
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Calling this twice in one test is how a restart is played: both games get the same data
    // folder, and nothing else passes between them. Zero latency lets settle() bring the
    // advertisement in without waiting.
    std::unique_ptr<ScenePlay> start(const std::string& ads = "fill") {
        return std::make_unique<ScenePlay>("", BR_ASSET_DIR, DisplaySetup{}, [this, ads](CommandLine& o) {
            o.dataDir = folder.string();
            o.ads = ads;
            o.adsLatency = 0;
        });
    }
    // Reads the file on disk and not the Save component, so a check on it proves that the change
    // was really written.
    GameData saved() { return readGameDataFile((folder / "save.dat").string()); }
    // Call it before start(), so that the record is in place when the game first looks for it.
    void newGame() { writeFileAtomic((folder / "save.dat").string(), writeGameData(GameData(1, 1, false))); }
};

TEST_F(SkinPageTest, BrowsingStopsAtTheFirstAndTheLastSkin) {
    auto game = start();
    SkinPageWorld w(game->engine());
    // Three skins put the last one at position 2, two steps from the start. The resize touches the
    // loaded collection in memory, not the asset file.
    w.skins().Skins.resize(3);
    w.page->AddSkin(0);
    w.page->ChangeSkin(1);
    w.page->ChangeSkin(1);
    EXPECT_EQ(w.page->skinPosition, 2);
    EXPECT_FALSE(SkinPageWorld::pressable(w.page->ButtonSkinRight));
    EXPECT_TRUE(SkinPageWorld::pressable(w.page->buttonSkinLeft));
    w.page->ChangeSkin(1);
    EXPECT_EQ(w.page->skinPosition, 2) << "no wrap to the first";
    w.page->ChangeSkin(7);
    EXPECT_EQ(w.page->skinPosition, 2) << "an unknown direction changes nothing";
    // Direction 0 is left. From position 2 the three steps give 1, then 0, and the third is
    // refused.
    for (int i = 0; i < 3; ++i) w.page->ChangeSkin(0);
    EXPECT_EQ(w.page->skinPosition, 0) << "no wrap to the last";
    EXPECT_FALSE(SkinPageWorld::pressable(w.page->buttonSkinLeft));
    EXPECT_TRUE(SkinPageWorld::pressable(w.page->ButtonSkinRight));
}

TEST_F(SkinPageTest, ThePreviewShowsTheSkinsNameStoryAndLock) {
    auto game = start();
    SkinPageWorld w(game->engine());
    // Two open skins and two locked ones, so that each of the three lock-dependent objects is
    // checked both shown and hidden.
    const struct {
        int index;
        const char* name;
        bool locked;
    } cases[] = {{0, "Pip", false}, {1, "Rosa", false}, {2, "Moss", true}, {5, "Nova", true}};
    for (const auto& c : cases) {
        w.browseTo(c.index);
        EXPECT_EQ(w.page->characterName->text, c.name);
        EXPECT_EQ(w.page->CharacterDescription->text, LanguageManager::GetText("player_character_history_" + std::to_string(c.index)));
        EXPECT_EQ(SkinPageWorld::shown(w.page->buttonUnlock), c.locked) << c.name;
        EXPECT_EQ(SkinPageWorld::shown(w.page->txtAds), c.locked) << c.name;
        EXPECT_EQ(SkinPageWorld::shown(w.page->buttonSelected), !c.locked) << c.name;
        GameObject* preview = w.page->playerSelector.get();
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->transform().parent(), &w.page->playerSelectorPosition->transform());
        EXPECT_FALSE(preview->getComponent<SimpleCharacterControl>()->enabled()) << "a still display model";
        w.page->ResetPage();
        game->frames(1);
    }
}

TEST_F(SkinPageTest, AWatchedAdvertisementUnlocksTheSkinAndTheUnlockSurvivesARestart) {
    newGame();
    {
        // The inner scope destroys the first game before the second starts, so the second can
        // learn of the unlock from save.dat alone.
        auto game = start();
        SkinPageWorld w(game->engine());
        w.page->RestoreSkinUnlocks();
        // An empty list is left as it is, whereas a missing one is filled in from the asset (see
        // the null-list test below).
        EXPECT_TRUE(saved().SkinSave->empty()) << "a new game keeps an empty list";
        w.ads->LoadRewardedAd();
        w.settle();
        w.browseTo(3);
        w.watch(true);
        EXPECT_TRUE(w.skins().Skins[3].Unlock);
        EXPECT_TRUE(SkinPageWorld::shown(w.page->buttonSelected));
        EXPECT_FALSE(SkinPageWorld::shown(w.page->buttonUnlock));
        EXPECT_EQ(Toast::current().text(), "New character unlocked!");
        EXPECT_EQ(Toast::current().position(), ToastPosition::TopCenter);
        // The first unlock turns the empty list into a full one with an entry for each skin: 0 and
        // 1 are open by their authored flags, 3 by the advertisement.
        const std::vector<SkinSave> expected = {{0, true}, {1, true}, {2, false}, {3, true}, {4, false}, {5, false}};
        EXPECT_EQ(*saved().SkinSave, expected);
        EXPECT_EQ(saved().levelcomplete, 1) << "the rest of the record is kept";
    }
    auto game = start();
    SkinPageWorld w(game->engine());
    // This check has to come before RestoreSkinUnlocks(). It shows that the true read afterwards
    // came from the saved list and not from the asset.
    EXPECT_FALSE(w.skins().Skins[3].Unlock) << "the asset's authored flag, before the menu restores";
    w.page->RestoreSkinUnlocks();
    EXPECT_TRUE(w.skins().Skins[3].Unlock);
    EXPECT_EQ(w.page->CheckSkinLocks(), 3);
}

TEST_F(SkinPageTest, AnAdvertisementClosedEarlyUnlocksNothing) {
    newGame();
    auto game = start();
    SkinPageWorld w(game->engine());
    w.ads->LoadRewardedAd();
    w.settle();
    w.browseTo(2);
    w.watch(false);
    EXPECT_FALSE(w.skins().Skins[2].Unlock);
    EXPECT_TRUE(SkinPageWorld::shown(w.page->buttonUnlock));
    // Still the empty list of a new game: a refused reward writes no entries, not even locked
    // ones.
    EXPECT_TRUE(saved().SkinSave->empty());
}

TEST_F(SkinPageTest, WithoutAnAdvertisementTheUnlockButtonSaysSo) {
    auto game = start("nofill");
    SkinPageWorld w(game->engine());
    w.ads->LoadRewardedAd();
    w.settle();
    w.browseTo(4);
    // The button stays pressable with no advertisement loaded, since pressing it is what brings up
    // the explanation.
    ASSERT_TRUE(SkinPageWorld::pressable(w.page->buttonUnlock));
    w.page->UnlockSkin();
    EXPECT_FALSE(w.network().overlay());
    EXPECT_EQ(Toast::current().text(), LanguageManager::GetText("ui_toast_adsrewards_unavailable"));
    // If the lookup gave back the key for a missing text, the check above would compare the key
    // with itself and pass; this one demands a real translation.
    EXPECT_NE(Toast::current().text(), "ui_toast_adsrewards_unavailable");
    EXPECT_FALSE(w.skins().Skins[4].Unlock);
}

TEST_F(SkinPageTest, ARecordWithoutASkinListGetsOneFromTheAssetsFlags) {
    std::ifstream in(std::string(BR_TEST_FIXTURES) + "/nrbf/save_null_lists.dat", std::ios::binary);
    // The stream iterators copy the raw bytes unformatted, so no byte is skipped as white space.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    writeFileAtomic((folder / "save.dat").string(), bytes);
    auto game = start();
    SkinPageWorld w(game->engine());
    w.page->RestoreSkinUnlocks();
    const std::vector<SkinSave> expected = {{0, true}, {1, true}, {2, false}, {3, false}, {4, false}, {5, false}};
    // The list is optional, so it is checked before the next line dereferences it; an ASSERT stops
    // the test here.
    ASSERT_TRUE(saved().SkinSave);
    EXPECT_EQ(*saved().SkinSave, expected);
    EXPECT_EQ(saved().levelcomplete, 2);
}

TEST_F(SkinPageTest, TheChosenSkinIsTheRunsSkin) {
    auto game = start();
    SkinPageWorld w(game->engine());
    w.browseTo(2);
    // The browsed position becomes the run's skin only through this call, which puts it in the
    // collection's currentSkin.
    w.page->StoreChosenSkin();
    EXPECT_EQ(w.skins().currentSkin, 2);
}

}  // namespace
