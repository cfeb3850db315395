/*
 * Builds the achievements screen as a canvas of its own in the engine's persistent scene, with one
 * row per entry, and closes it again on request. The close button and the back keys polled in
 * OnUpdate both end in the platform's closeAchievementsUI, so the overlay does not take itself
 * down. It holds the platform as a plain pointer, which has to stay valid for as long as the
 * overlay can be updated or clicked.
 */
#include "platform/sdk/AchievementsOverlay.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/sdk/OverlayWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PanelFocus.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace overlay_widgets;

namespace {

// Above the game's canvases, below an advertisement's.
constexpr int kSortingOrder = 29000;
// The step from one row to the next: 54 units of row and a gap of 8.
constexpr float kRowHeight = 62;

}  // namespace

GameObject& AchievementsOverlay::create(Engine& engine, GamesPlatform& platform, const AchievementsScreen& screen) {
    const std::vector<AchievementEntry>& entries = screen.entries;
    Scene& scene = engine.persistentScene();
    GameObject& root = scene.createObject("Achievements Overlay");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>().sortingOrder = kSortingOrder;

    // The backdrop takes every touch, so the menu below does not react while it
    // shows.
    GameObject& backdrop = scene.createObject("Backdrop", &root.transform());
    backdrop.addComponent<RectTransform>().stretchToParent();
    backdrop.addComponent<Image>().color = Color(0.02f, 0.05f, 0.04f, 0.92f);

    GameObject& sheet = scene.createObject("Sheet", &root.transform());
    // The 200 covers the header and the space under the rows. Five entries give 510: the last row
    // starts 130 + 4 * 62 = 378 below the sheet's top and ends at 432, which leaves 78 free.
    float height = 200 + kRowHeight * static_cast<float>(entries.size());
    place(sheet, {0.5f, 0.5f}, {0, 0}, {1100, height});
    sheet.addComponent<Image>().color = Color(0.1f, 0.14f, 0.12f, 1);

    GameObject& header = scene.createObject("Header", &sheet.transform());
    place(header, {0.5f, 1}, {0, -20}, {1000, 90}).pivot = {0.5f, 1};
    label(header, screen.heading, 60, Color(0.45f, 0.85f, 0.5f, 1), TextAlign::MiddleLeft, true);

    auto& overlay = root.addComponent<AchievementsOverlay>();
    // OnUpdate uses this pointer without a null check, so it is set as soon as the component
    // exists.
    overlay.platform_ = &platform;
    for (size_t i = 0; i < entries.size(); ++i) {
        GameObject& row = scene.createObject("Achievement " + std::to_string(i + 1), &sheet.transform());
        // The pivot at the top edge makes the offset the row's top, so adding entries extends the
        // list downwards.
        place(row, {0.5f, 1}, {0, -130 - kRowHeight * static_cast<float>(i)}, {1000, kRowHeight - 8}).pivot = {0.5f, 1};
        row.addComponent<Image>().color = Color(0.16f, 0.21f, 0.18f, 1);
        GameObject& medal = scene.createObject("Medal", &row.transform());
        place(medal, {0, 0.5f}, {34, 0}, {36, 36});
        medal.addComponent<Image>().color = Color(0.45f, 0.45f, 0.45f, 1);  // locked: grey
        GameObject& text = scene.createObject("Title", &row.transform());
        place(text, {0, 0.5f}, {70, 0}, {900, kRowHeight - 8});
        label(text, entries[i].title, 36, Color::white(), TextAlign::MiddleLeft);
        // Kept in the order of the rows, so an index into the titles is also the row's index.
        overlay.titles_.push_back(entries[i].title);
    }

    GameObject& close = scene.createObject("Close", &sheet.transform());
    place(close, {1, 1}, {-20, -20}, {90, 90}).pivot = {1, 1};
    close.addComponent<Image>().color = Color(0.92f, 0.92f, 0.92f, 1);
    auto& closeButton = close.addComponent<Button>();
    // The selection stays on the screen's one button while it shows.
    closeButton.navigation = NavigationMode::None;
    GameObject& cross = scene.createObject("X", &close.transform());
    cross.addComponent<RectTransform>().stretchToParent();
    label(cross, "X", 56, Color::black(), TextAlign::MiddleCenter, true);
    overlay.close_ = &closeButton;
    // The listener copies this pointer and does not keep the platform alive.
    GamesPlatform* owner = &platform;
    closeButton.onClick.addListener([owner] { owner->closeAchievementsUI(); });
    // A panel of its own: Escape and B close it (OnUpdate) and reach no page below.
    auto& focus = root.addComponent<PanelFocus>();
    // Set before panelOpened, so the event system already finds the close button as the panel's
    // first selection. With no current event system the screen is still built, only not announced.
    focus.firstSelected = &close;
    if (EventSystem* events = EventSystem::current()) events->panelOpened(focus);
    return root;
}

void AchievementsOverlay::OnUpdate() {
    // The press that opened the screen must not close it again.
    if (opening_) {
        opening_ = false;
        return;
    }
    // Both services are looked up on each update and either may be missing; the other still closes
    // the screen. Pressing both in one frame makes a single close call.
    Engine& e = engine();
    auto* keyboard = e.services().find<Keyboard>();
    auto* input = e.services().find<InputSystem>();
    bool back = (keyboard && keyboard->wentDown(Key::Escape)) || (input && input->activeDevice().action2().wasPressed());
    if (back) platform_->closeAchievementsUI();
}
