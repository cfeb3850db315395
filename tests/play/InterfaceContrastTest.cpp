// Every text of the interface, in each of the six languages, against what is drawn
// behind it: WCAG's contrast ratio at least 4.5 : 1 for body text and 3 : 1 for large
// text. The screens are painted through a painter that keeps every fill in order;
// behind each glyph lies what was filled under its middle before it, over a world
// that may be any colour (black, white, or the text's own colour: a text over the 3D
// world needs a panel under it or an outline round it). An outlined text is measured
// against its outline. Large text: 24 px, or 18.7 px bold, on the 1280 x 720 screen
// the game is drawn for (36 and 28 canvas units at the 1920 x 1080 reference).
#include "game/level/LevelController.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/SystemLanguage.h"
#include "game/player/AccessOptions.h"
#include "game/records/SplitLabel.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"
#include "support/ScenePlay.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

namespace {

constexpr float kBody = 4.5f, kLarge = 3.0f;
constexpr float kLargeUnits = 36, kLargeBoldUnits = 28;

float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(const Color& c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }
float contrast(const Color& a, const Color& b) {
    float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
Color over(const Color& top, const Color& below) {
    float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

std::string pathOf(const GameObject& g) {
    GameObject* parent = g.transform().parentObject();
    return parent ? pathOf(*parent) + "/" + g.name() : g.name();
}

// Keeps the frame's fills in order and, for each text, its own glyphs (the last batch
// it draws: shade and outline come before) and how many fills lay down before them.
class BackdropPainter : public UiPainter {
public:
    struct Fill {
        UiRect rect;
        Color color;
    };
    struct Drawn {
        std::vector<GlyphQuad> glyphs;
        size_t fillsBefore = 0;
        UiRect clip;  // what of the screen it may show in
    };
    std::vector<Fill> fills;
    std::map<const Component*, Drawn> texts;

    void beginFrame(Vec2 screen) override {
        fills.clear();
        texts.clear();
        clips_ = {{0, 0, screen.x, screen.y}};
    }
    void setWorldTransform(const Mat4* m) override { world_ = m != nullptr; }
    void beginPart(const Component* c) override { current_ = c; }
    void drawRect(const UiRect& r, const Color& c) override {
        if (!world_) fills.push_back({r, c});
    }
    void drawImage(const UiRect& r, const std::string& texture, const Color& c, const Vec4&, float) override {
        // Shadows fall outside what casts them, icons and the selection frame are not
        // backgrounds; panels and buttons are taken at their tint (their lightest part).
        if (world_ || texture == Image::kShadowSprite || texture.find("/icons/") != std::string::npos ||
            texture.find("frame.png") != std::string::npos)
            return;
        fills.push_back({r, c});
    }
    void drawGlyphs(const GlyphAtlas&, const std::vector<GlyphQuad>& q) override {
        if (world_ || !current_) return;  // labels on signs in the world are part of the world
        texts[current_] = {q, fills.size(), clips_.back()};
    }
    void pushClip(const UiRect& r) override { clips_.push_back(clips_.back().intersect(r)); }
    void popClip() override {
        if (clips_.size() > 1) clips_.pop_back();
    }

private:
    std::vector<UiRect> clips_{UiRect{0, 0, 1e6f, 1e6f}};
    bool world_ = false;
    const Component* current_ = nullptr;
};

struct Result {
    float ratio;
    float needed;
};

// The lowest contrast of a text's glyphs against what lies behind them.
Result measure(const BackdropPainter& p, const Component& c, const BackdropPainter::Drawn& d, const Fonts& fonts, float scale) {
    auto* text = dynamic_cast<const TextGraphic*>(&c);
    bool large = false;
    if (text) {
        auto* rt = c.gameObject().getComponent<RectTransform>();
        TextLayoutResult r = text->layout(fonts, rt ? rt->rect().size() : Vec2(1000, 1000), scale);
        large = !r.glyphs.empty();
        for (const PlacedGlyph& g : r.glyphs) large = large && g.style.size >= (g.style.bold ? kLargeBoldUnits : kLargeUnits);
    } else if (auto* dd = dynamic_cast<const Dropdown*>(&c)) {
        large = dd->fontSize >= kLargeUnits;  // its designed size: the text size may shrink back to it
    }
    float needed = large ? kLarge : kBody;
    float worst = 100;
    bool outlined = text && text->outlineWidth >= 2 && text->outlineColor.a >= 0.95f;
    for (const GlyphQuad& q : d.glyphs) {
        if (!d.clip.contains(q.rect.center())) continue;  // scrolled or clipped out of sight
        if (outlined) {
            worst = std::min(worst, contrast(over(q.color, text->outlineColor), text->outlineColor));
            continue;
        }
        Vec2 at = q.rect.center();
        Color glyph = q.color;
        glyph.a = 1;
        for (Color world : {Color(0, 0, 0, 1), Color(1, 1, 1, 1), glyph}) {
            Color behind = world;
            for (size_t i = 0; i < d.fillsBefore; ++i)
                if (p.fills[i].rect.contains(at)) behind = over(p.fills[i].color, behind);
            worst = std::min(worst, contrast(over(q.color, behind), behind));
        }
    }
    return {worst, needed};
}

class Contrast {
public:
    // `percent`: the player's text size (the interface takes it up at its next layout).
    explicit Contrast(const std::string& scene, std::tuple<const char*, int> param)
        : lang_(fmt::format("{} at {} %", std::get<0>(param), std::get<1>(param))),
          play(scene, BR_ASSET_DIR, DisplaySetup{}, [lang = std::string(std::get<0>(param))](CommandLine& o) {
              o.gameOptions["lang"] = lang;
              o.ads = "nofill";
          }) {
        play.engine().services().get<UiSystem>().setScreenSize({1280, 720});
        play.engine().services().get<PreferenceStore>().setInt(accessibility::kTextSizeKey, std::get<1>(param));
    }

    // Paints the screen as it stands and checks every text drawn; returns how many.
    int check(const std::string& screen) {
        UiSystem& ui = play.engine().services().get<UiSystem>();
        ui.paint(painter);
        int n = 0;
        for (auto& [c, drawn] : painter.texts) {
            if (drawn.glyphs.empty()) continue;
            // A control that cannot be used is greyed on purpose (WCAG leaves it out).
            if (auto* g = dynamic_cast<const Graphic*>(c); g && !(g->groupTint == Color::white())) continue;
            Result r = measure(painter, *c, drawn, ui.resources().fonts(), ui.resources().textScale());
            ++n;
            std::string shown;
            if (auto* t = dynamic_cast<const TextGraphic*>(c)) shown = t->text.substr(0, 40);
            EXPECT_GE(r.ratio, r.needed) << lang_ << ", " << screen << ": \"" << shown << "\" at " << pathOf(c->gameObject()) << " has "
                                         << fmt::format("{:.2f}", r.ratio) << " : 1 against what lies behind it";
        }
        return n;
    }
    void show(const std::string& path, bool on = true) {
        GameObject* g = play.find(path);
        if (!g) throw std::runtime_error("no " + path);
        g->setActive(on);
    }
    TextGraphic& label(const std::string& path) {
        GameObject* g = play.find(path);
        if (!g) throw std::runtime_error("no " + path);
        return *g->getComponent<TextGraphic>();
    }

    std::string lang_;
    ScenePlay play;
    BackdropPainter painter;
};

class InterfaceContrast : public ::testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    void SetUp() override { LanguageManager::reset(); }
    void TearDown() override {
        LanguageManager::reset();
        clearSystemLanguageOverride();
    }
};

TEST_P(InterfaceContrast, EveryLevelPanelTextStandsOutFromWhatIsBehindIt) {
    Contrast c("Level1", GetParam());
    ASSERT_TRUE(c.play.loaded());
    c.play.frames(2);
    const std::string canvas = "Game UI/Canvas/";
    TextGraphic& best = c.label(canvas + "Panel Principal/Best Time/Best");
    best.setEnabled(true);
    best.setText("88:88");
    c.show(canvas + "Panel Principal/Best Time");
    c.label(canvas + "Panel Complete/Final Score").setText("88:88");
    // The split line in its "behind" red (the "ahead" green is lighter still) and a raced ghost's time.
    c.show(canvas + "Panel Principal/Split/Split Box");
    c.play.find(canvas + "Panel Principal/Split")->getComponent<SplitLabel>()->show(8888);
    c.show(canvas + "Panel Principal/Race/Race Box");
    c.label(canvas + "Panel Principal/Race/Race Box/Race Time").setText("Rival 88:88.88");
    EXPECT_GE(c.check("HUD"), 5);
    c.play.find(canvas + "Panel Principal/Split")->getComponent<SplitLabel>()->show(-8888);
    EXPECT_GE(c.check("HUD, ahead"), 5);
    // The completion panel's medal lines, all shown.
    c.label(canvas + "Panel Complete/Medal Box/Medal Line").setText(LanguageManager::GetText("ui_medal_silver"));
    c.label(canvas + "Panel Complete/Medal Box/Next Medal").setText(LanguageManager::GetText("ui_medal_all_won"));
    c.label(canvas + "Panel Complete/Medal Box/Table Place").setText(LanguageManager::GetText("ui_table_place"));
    for (const char* panel : {"Panel Pause", "Panel GameOver", "Panel Complete", "Dialog/Panel Dialog"}) {
        c.show(canvas + panel);
        if (std::string(panel) == "Dialog/Panel Dialog")
            c.label(canvas + "Dialog/Panel Dialog/Text").setText(LanguageManager::GetText("ui_hint_level_1"));
        c.play.frames(40);  // the texts take the language; entrances play out
        EXPECT_GE(c.check(panel), 3) << panel;
        c.show(canvas + panel, false);
    }
}

TEST_P(InterfaceContrast, EveryMenuPageTextStandsOutFromWhatIsBehindIt) {
    Contrast c("Menu", GetParam());
    ASSERT_TRUE(c.play.loaded());
    c.play.frames(5);
    EXPECT_GE(c.check("title"), 2);
    const std::string canvas = "Canvas/";
    c.show(canvas + "Title Panel", false);
    struct Page {
        const char* path;
        int texts;
    };
    for (Page page : {Page{"Main Panel", 7}, Page{"Panel Option", 6}, Page{"Panel Skin", 4}, Page{"Panel Credits", 2}}) {
        c.show(canvas + page.path);
        c.play.frames(40);
        EXPECT_GE(c.check(page.path), page.texts) << page.path;
        if (std::string(page.path) == "Panel Option") {
            c.show(canvas + "Panel Option/Box/Graphics", false);
            c.show(canvas + "Panel Option/Box/Audio");
            c.play.frames(2);
            EXPECT_GE(c.check("audio options"), 6);
            c.show(canvas + "Panel Option/Box/Audio", false);
            c.show(canvas + "Panel Option/Box/Accessibility");
            c.play.frames(2);
            EXPECT_GE(c.check("accessibility options"), 19);
            c.show(canvas + "Panel Option/Box/Accessibility", false);
            c.show(canvas + "Panel Option/Box/Controls");
            c.play.frames(2);
            c.label(canvas + "Panel Option/Box/Controls/Message").setText(LanguageManager::GetText("ui_controls_taken"));
            // The greyed stick rows are left out, as every disabled control's text is.
            EXPECT_GE(c.check("controls options"), 35);
            c.show(canvas + "Panel Option/Box/Controls", false);
        }
        if (std::string(page.path) == "Panel Skin") {
            // The locked skin's hint under the unlock button, over the stage.
            c.show(canvas + "Panel Skin/Actions/Ad Hint");
            c.play.frames(2);
            EXPECT_GE(c.check("skin page with its hint"), 5);
        }
        c.show(canvas + page.path, false);
    }
}

TEST_P(InterfaceContrast, TheLoadingScreenTextsStandOut) {
    Contrast c("Boot", GetParam());
    ASSERT_TRUE(c.play.loaded());
    c.play.frames(2);
    EXPECT_GE(c.check("logo"), 1);
    c.show("Canvas/Panel Icon", false);
    c.show("Canvas/Panel Load");
    c.play.frames(2);
    EXPECT_GE(c.check("loading"), 3);
}

TEST_P(InterfaceContrast, EveryHubPanelTextStandsOutFromWhatIsBehindIt) {
    // The hub loads after the start-up (as from the menu), not as the first scene.
    Contrast c("", GetParam());
    bool hub = c.play.engine().scenes().loadSceneNow("Hub");
    if (!hub)
        for (auto& l : c.play.engine().log().captured()) std::cerr << l.text << "\n";
    ASSERT_TRUE(hub);
    c.play.frames(5);
    c.check("hub");
    const std::string canvas = "Hub UI/Canvas/";
    c.label(canvas + "Level Info/Box/Level Title").setText("Level 22");
    c.label(canvas + "Level Info/Box/Best Time").setText("88:88");
    c.label(canvas + "Level Info/Box/Date Best Time").setText("28/12/2024");
    c.show(canvas + "Level Info/Box/Not There Yet");
    c.label(canvas + "Level Info/Box/Records/Medal Name").setText(LanguageManager::GetText("ui_medal_none"));
    c.label(canvas + "Level Info/Box/Records/Table")
        .setText(
            "1.  88:88.88   28/12/2024\n2.  88:88.88   28/12/2024\n"
            "3.  88:88.88   28/12/2024\n4.  88:88.88   28/12/2024\n"
            "5.  88:88.88   28/12/2024");
    for (const char* panel : {"Level Info", "Panel Pause", "Dialog/Panel Dialog"}) {
        c.show(canvas + panel);
        if (std::string(panel) == "Dialog/Panel Dialog")
            c.label(canvas + "Dialog/Panel Dialog/Text").setText(LanguageManager::GetText("ui_hint_level_1"));
        c.play.frames(20);
        EXPECT_GE(c.check(panel), 1) << panel;
        c.show(canvas + panel, false);
    }
}

// The designed text size and the largest the options offer.
INSTANTIATE_TEST_SUITE_P(SixLanguagesTwoSizes, InterfaceContrast,
                         ::testing::Combine(::testing::Values("en", "es", "fr", "de", "it", "pt"), ::testing::Values(100, 150)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, int>>& i) {
                             return fmt::format("{}_{}", std::get<0>(i.param), std::get<1>(i.param));
                         });

}  // namespace
