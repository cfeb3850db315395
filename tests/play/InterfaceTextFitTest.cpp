// Every text of a level's interface, in each of the six languages and at every text size
// the options offer, laid out in its own box: none may reach outside it (a button label
// that wraps or runs over its edges).
#include "game/level/DialogManager.h"
#include "game/level/LevelController.h"
#include "game/localization/ControlNames.h"
#include "game/localization/LanguageManager.h"
#include "game/player/PadBindings.h"
#include "game/localization/SystemLanguage.h"
#include "game/player/AccessOptions.h"
#include "game/services/AdsManager.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/AdOverlayTexts.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/ScenePlay.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

std::string pathOf(GameObject& g) {
    GameObject* parent = g.transform().parentObject();
    return parent ? pathOf(*parent) + "/" + g.name() : g.name();
}

class TextFit {
public:
    // `percent`: the player's text size, stored as the options store it and taken up by
    // the interface on the next layout.
    explicit TextFit(const std::string& lang, int percent, const std::string& scene = "Level1")
        : lang_(fmt::format("{} at {} %", lang, percent)), play(scene, BR_ASSET_DIR, DisplaySetup{}, [lang](CommandLine& o) {
              o.gameOptions["lang"] = lang;
              o.ads = "fill";
              o.adsLatency = 0.0f;
          }) {
        play.engine().services().get<PreferenceStore>().setInt(accessibility::kTextSizeKey, percent);
        play.frames(1);
        scale_ = play.engine().services().get<UiSystem>().resources().textScale();
        EXPECT_FLOAT_EQ(scale_, percent / 100.0f) << "the interface takes the stored text size";
    }

    // Every active text under `root` in its own rectangle; returns how many were checked.
    int checkAll(GameObject& root) {
        int n = 0;
        for (auto& c : root.components())
            if (auto* t = dynamic_cast<TextGraphic*>(c.get()); t && t->enabled() && !t->text.empty()) {
                check(*t, t->text);
                ++n;
            }
        for (Transform* child : root.transform().children())
            if (child->gameObject().activeInHierarchy()) n += checkAll(child->gameObject());
        return n;
    }
    // `text` in the box of `label`.
    void check(TextGraphic& label, const std::string& text) {
        auto* rt = label.gameObject().getComponent<RectTransform>();
        ASSERT_NE(rt, nullptr) << pathOf(label.gameObject());
        const Fonts& fonts = play.engine().services().get<UiSystem>().resources().fonts();
        ASSERT_NE(fonts.regular, nullptr);
        std::string kept = label.text;
        label.text = text;
        Vec2 box = rt->rect().size();
        TextLayoutResult r = label.layout(fonts, box, scale_);
        // At a larger size a text grows as far as its box holds it, never below its
        // designed size: how far is counted.
        if (scale_ > 1 && !r.glyphs.empty()) {
            TextLayoutResult designed = label.layout(fonts, box, 1);
            float grown = r.glyphs[0].style.size / designed.glyphs[0].style.size;
            EXPECT_GE(grown, 0.99f) << lang_ << ": \"" << text << "\" smaller than designed at " << pathOf(label.gameObject());
            ++checked_;
            if (grown >= 1.25f) ++grown_;
        }
        label.text = kept;
        EXPECT_FALSE(TextGraphic::overflows(r, box)) << lang_ << ": \"" << text << "\" needs " << r.width << " x " << r.height << " in "
                                                     << box.x << " x " << box.y << " at " << pathOf(label.gameObject());
    }
    TextGraphic& label(const std::string& path) {
        GameObject* g = play.find(path);
        if (!g) throw std::runtime_error("no " + path);
        return *g->getComponent<TextGraphic>();
    }

    // At a larger text size, the share of the checked texts that grew by at least a
    // quarter (the rest are held back by their boxes).
    void expectMostGrew(double share) const {
        if (scale_ <= 1) return;
        ASSERT_GT(checked_, 0);
        EXPECT_GE(static_cast<double>(grown_) / checked_, share)
            << lang_ << ": " << grown_ << " of " << checked_ << " texts grew by a quarter";
        std::printf("%s: %d of %d texts grew by a quarter or more\n", lang_.c_str(), grown_, checked_);
    }

    std::string lang_;
    ScenePlay play;
    float scale_ = 1;
    int checked_ = 0, grown_ = 0;
};

class InterfaceTextFit : public ::testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    void SetUp() override { LanguageManager::reset(); }
    void TearDown() override {
        LanguageManager::reset();
        clearSystemLanguageOverride();
    }
};

TEST_P(InterfaceTextFit, EveryLevelTextFitsItsBox) {
    TextFit f(std::get<0>(GetParam()), std::get<1>(GetParam()));
    ASSERT_TRUE(f.play.loaded());
    f.play.frames(2);
    const std::string canvas = "Game UI/Canvas/";
    for (const char* panel : {"Panel Pause", "Panel GameOver", "Panel Complete", "Dialog/Panel Dialog"})
        f.play.find(canvas + panel)->setActive(true);
    // The widest numbers each label can show.
    f.label(canvas + "Panel Principal/Counter Box/Count").setText("88");
    f.label(canvas + "Panel Principal/Counter Box/Total").setText("/ 88");
    TextGraphic& best = f.label(canvas + "Panel Principal/Best Time/Best");
    best.setEnabled(true);
    best.setText("88:88");
    f.label(canvas + "Panel Complete/Final Score").setText("88:88");
    // The lines shown only now and then.
    for (const char* line : {"Panel Complete/Medal Box/Table Place", "Panel Principal/Split/Split Box", "Panel Principal/Race/Race Box"})
        f.play.find(canvas + line)->setActive(true);
    f.play.frames(2);  // the panels' texts take the language on their first frame
    EXPECT_EQ(f.label(canvas + "Panel Pause/Resume/Label").text, LanguageManager::GetText("ui_resume"));
    EXPECT_GE(f.checkAll(*f.play.find("Game UI")), 16);
    // The ghost switch shows "on" above; its other state too.
    f.check(f.label(canvas + "Panel Pause/Ghosts/Label"), LanguageManager::GetText("ui_ghosts_off"));

    // The records' lines, each with every text it can show: the medal won, the next
    // medal's time, the place in the table, the split and a raced ghost's time.
    const std::string medals = canvas + "Panel Complete/Medal Box/";
    for (const char* key : {"ui_medal_gold", "ui_medal_silver", "ui_medal_bronze", "ui_medal_not_won"})
        f.check(f.label(medals + "Medal Line"), LanguageManager::GetText(key));
    for (const char* key : {"ui_medal_next_gold", "ui_medal_next_silver", "ui_medal_next_bronze", "ui_medal_all_won"})
        f.check(f.label(medals + "Next Medal"), fmt::format(fmt::runtime(LanguageManager::GetText(key)), "88:88"));
    f.check(f.label(medals + "Table Place"), fmt::format(fmt::runtime(LanguageManager::GetText("ui_table_place")), "5"));
    f.check(f.label(canvas + "Panel Principal/Split/Split Box/Split Time"), "+88.88");
    f.check(f.label(canvas + "Panel Principal/Race/Race Box/Race Time"),
            fmt::format(fmt::runtime(LanguageManager::GetText("ui_race_time")), "88:88.88"));

    // The founders' hints in the dialog box.
    TextGraphic& hint = f.label(canvas + "Dialog/Panel Dialog/Text");
    for (int level = 1; level <= LevelController::maxCurrentLevel; ++level)
        f.check(hint, LanguageManager::GetText(fmt::format("ui_hint_level_{}", level)));

    // The advertisement overlay, with both countdowns.
    // The stand-in answers on its own thread: wait for the interstitial before showing it.
    AdsManager& adsManager = *f.play.find("Game/LevelController")->getComponent<AdsManager>();
    for (int i = 0; i < 600 && !adsManager.interstitialAd(); ++i) f.play.frames(1);
    ASSERT_TRUE(adsManager.interstitialAd()) << "the interstitial never loaded";
    adsManager.ShowInterstitialAd();
    f.play.frames(1);
    AdNetwork* ads = AdNetwork::find();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(ads->overlay(), nullptr);
    EXPECT_GE(f.checkAll(*ads->overlay()), 4);
    TextGraphic& countdown = *ads->overlay()->transform().find("Countdown")->gameObject().getComponent<TextGraphic>();
    const auto& texts = f.play.engine().services().get<AdOverlayTexts>();
    EXPECT_NE(countdown.text.find(AdOverlayTexts::fill(texts.text(ad_text::kEndsIn, ""), "").substr(0, 3)), std::string::npos)
        << "the countdown speaks the language";
    f.check(countdown, AdOverlayTexts::fill(texts.text(ad_text::kRewardIn, ""), "30"));
    f.expectMostGrew(0.5);
}

// The options panel with each of its three pages, and every state of the
// accessibility page's switches in their boxes.
TEST_P(InterfaceTextFit, EveryOptionsTextFitsItsBox) {
    TextFit f(std::get<0>(GetParam()), std::get<1>(GetParam()), "Menu");
    ASSERT_TRUE(f.play.loaded());
    const std::string box = "Canvas/Panel Option/Box/";
    f.play.find("Canvas/Panel Option")->setActive(true);
    f.play.frames(3);
    EXPECT_GE(f.checkAll(*f.play.find("Canvas/Panel Option")), 10);
    f.play.find(box + "Graphics")->setActive(false);
    f.play.find(box + "Accessibility")->setActive(true);
    f.play.frames(2);
    EXPECT_EQ(f.label(box + "Accessibility/ui_camera_sensitivity Label").text, LanguageManager::GetText("ui_camera_sensitivity"));
    EXPECT_GE(f.checkAll(*f.play.find("Canvas/Panel Option")), 19);
    for (const char* row : {"Invert Horizontal", "Invert Vertical", "Auto Turn", "Reduced Motion", "Air Jump"})
        for (const char* key : {"ui_option_off", "ui_option_on"})
            f.check(f.label(box + "Accessibility/" + row + "/Label"), LanguageManager::GetText(key));
    for (const char* key : {"ui_speed_100", "ui_speed_90", "ui_speed_80", "ui_speed_70"})
        f.check(f.label(box + "Accessibility/Game Speed/Label"), LanguageManager::GetText(key));
    for (const char* key : {"ui_walk_hold", "ui_walk_toggle"})
        f.check(f.label(box + "Accessibility/Walk Mode/Label"), LanguageManager::GetText(key));
    for (const char* key : {"ui_text_100", "ui_text_125", "ui_text_150"})
        f.check(f.label(box + "Accessibility/Text Size/Label"), LanguageManager::GetText(key));
    f.expectMostGrew(0.75);

    // The controls page: every row, and the widest names a key or pad button can show.
    f.play.find(box + "Accessibility")->setActive(false);
    f.play.find(box + "Controls")->setActive(true);
    f.play.frames(2);
    EXPECT_EQ(f.label(box + "Controls/Jump Label").text, LanguageManager::GetText("ui_key_jump"));
    EXPECT_GE(f.checkAll(*f.play.find("Canvas/Panel Option")), 50);
    std::vector<std::string> names = {"Right Shift", "Right Ctrl", "Keypad Enter"};
    for (const char* key : {"ui_keyname_space", "ui_keyname_return", "ui_keyname_escape", "ui_keyname_left_shift", "ui_keyname_up",
                            "ui_keyname_down", "ui_keyname_left", "ui_keyname_right", "ui_pad_left_stick", "ui_pad_right_stick",
                            "ui_pad_cross", "ui_pad_circle", "ui_pad_square", "ui_pad_triangle"})
        names.push_back(LanguageManager::GetText(key));
    for (PadKind kind : {PadKind::Generic, PadKind::Xbox, PadKind::PlayStation, PadKind::Nintendo})
        for (InputControlType b : padbindings::buttons()) names.push_back(controlnames::padLabel(kind, b));
    for (const std::string& name : names)
        for (const char* row : {"Walk Key", "Walk Pad", "TiltDown Key", "Restart Pad"})
            f.check(f.label(box + "Controls/" + row + "/Label"), name);
    TextGraphic& message = f.label(box + "Controls/Message");
    for (const char* key : {"ui_controls_press_key", "ui_controls_press_button", "ui_controls_defaults_done"})
        f.check(message, LanguageManager::GetText(key));
    f.check(message, fmt::format(fmt::runtime(LanguageManager::GetText("ui_controls_taken")),
                                 LanguageManager::GetText("ui_keyname_left_shift"), LanguageManager::GetText("ui_key_mouse_look")));
}

// The hub's records: the medal's name, the table of five at its widest, the counts.
TEST_P(InterfaceTextFit, TheHubsRecordsFitTheirBoxes) {
    TextFit f(std::get<0>(GetParam()), std::get<1>(GetParam()), "");
    ASSERT_TRUE(f.play.engine().scenes().loadSceneNow("Hub"));
    f.play.frames(2);
    const std::string records = "Hub UI/Canvas/Level Info/Box/Records/";
    f.play.find("Hub UI/Canvas/Level Info")->setActive(true);
    f.play.frames(2);
    for (const char* key : {"ui_medal_gold", "ui_medal_silver", "ui_medal_bronze", "ui_medal_none"})
        f.check(f.label(records + "Medal Name"), LanguageManager::GetText(key));
    f.check(f.label(records + "Best Runs"), LanguageManager::GetText("ui_best_runs"));
    f.check(f.label(records + "No Runs"), LanguageManager::GetText("ui_no_runs"));
    std::string table;
    for (int i = 1; i <= 5; ++i) table += fmt::format("{}{}.  88:88.88   28/12/2024", i > 1 ? "\n" : "", i);
    f.check(f.label(records + "Table"), table);
    f.check(f.label("Hub UI/Canvas/Panel Game/Medal Count/Gold Count"), "22");
    f.expectMostGrew(0.25);
}

// The designed size and the largest the options offer (125 % lies between them).
INSTANTIATE_TEST_SUITE_P(SixLanguagesTwoSizes, InterfaceTextFit,
                         ::testing::Combine(::testing::Values("en", "es", "fr", "de", "it", "pt"), ::testing::Values(100, 150)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, int>>& i) {
                             return fmt::format("{}_{}", std::get<0>(i.param), std::get<1>(i.param));
                         });

}  // namespace
