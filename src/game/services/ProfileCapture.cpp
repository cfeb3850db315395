/*
 * A tool for taking pictures of the skins. Key releases step through the collection and put the
 * chosen skin on the stage, while releasing the left mouse button starts a capture that finishes
 * at the end of the frame. A capture copies a region of the screen into screencap, then has the
 * render service write the screenshot under a name made from the size and the local time. It needs
 * OnStart to have sized the buffer first.
 */
#include "game/services/ProfileCapture.h"

#include "platform/assets/TemplateRef.h"
#include "platform/assets/TypeBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Keyboard.h"
#include "platform/render/RenderService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PicturesFolder.h"
#include "platform/tween/Tweens.h"

#include <fmt/format.h>

#include <filesystem>

namespace {

// The region read into the tool's own picture before a shot.
constexpr int kRegionX = 198, kRegionY = 98, kRegionW = 298, kRegionH = 198;

}  // namespace

void ProfileCapture::OnStart() {
    screencapWidth = kCaptureWidth;
    screencapHeight = kCaptureHeight;
    // Three bytes per pixel, red, green and blue, all starting at zero.
    screencap.assign(static_cast<std::size_t>(kCaptureWidth * kCaptureHeight * 3), 0);
}

void ProfileCapture::OnUpdate() {
    auto* keyboard = engine().services().find<Keyboard>();
    if (!keyboard) return;
    if (keyboard->mouseWentUp(MouseButton::Left)) startRoutine(Capture());
    if (keyboard->wentUp(Key::Keypad1) || keyboard->wentUp(Key::Num8)) {
        // The index is not clamped: one step past either end leaves the stage empty, and each
        // further step needs one step back before a skin shows again.
        currentSkin -= 1;
        AddGame();
    }
    if (keyboard->wentUp(Key::Keypad2) || keyboard->wentUp(Key::Num9)) {
        currentSkin += 1;
        AddGame();
    }
}

void ProfileCapture::AddGame() {
    if (!skinsCollecion) return;
    // The old skin is removed before the range check, so an index out of range clears the stage.
    if (GameObject* old = Player.get()) engine().destroy(*old);
    Player.reset();
    const auto& skins = skinsCollecion->Skins;
    if (currentSkin < 0 || currentSkin >= static_cast<int>(skins.size())) return;
    GameObject* spot = initialPosition.get();
    GameObject* shown = instantiate(skins[static_cast<std::size_t>(currentSkin)].SkinTemplate, spot ? &spot->transform() : nullptr);
    Player.reset(shown);
    if (!shown) return;
    // Kept inactive while it is sent to the spot, so it is not switched on before the move has
    // been asked for.
    shown->setActive(false);
    if (spot) Tweens::of(engine()).move(*shown, *spot, 0);
    shown->setActive(true);
}

std::string ProfileCapture::fileName(int width, int height, const std::tm& t) {
    // tm_year counts from 1900 and tm_mon from 0: 124, 2 and 5 at 14:07:09 end the name in
    // "2024-03-05_14-07-09.png".
    return fmt::format("screen_{}x{}_{:04d}-{:02d}-{:02d}_{:02d}-{:02d}-{:02d}.png", width, height, t.tm_year + 1900, t.tm_mon + 1,
                       t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

std::string ProfileCapture::fileName(int width, int height) const {
    const std::time_t now = clock();
    std::tm local{};
    // localtime_r fills the caller's own struct, not the static one that localtime shares between
    // callers.
    localtime_r(&now, &local);
    return fileName(width, height, local);
}

std::string ProfileCapture::pictureFolder() {
    // The user's pictures folder comes first, then "screenshots" in the data folder; an empty
    // result means that neither can be used.
    std::string folder = userPicturesFolder();
    if (!folder.empty()) return folder;
    auto* data = Engine::current().services().find<DataFolder>();
    if (!data) return {};
    folder = data->file("screenshots");
    std::error_code ec;
    // With an error code this call reports failure without throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        logError(fmt::format("The screenshot folder '{}' cannot be made: {}", folder, ec.message()));
        return {};
    }
    return folder;
}

Routine ProfileCapture::Capture() {
    // Waits until the frame is drawn, so the pixels read below belong to a complete picture.
    co_await WaitForEndOfFrame();
    auto* render = engine().services().find<RenderService>();
    if (!render) co_return;
    const ScreenPixels screen = render->readScreen();
    for (int y = 0; y < kRegionH && y < screencapHeight; ++y)
        for (int x = 0; x < kRegionW && x < screencapWidth; ++x) {
            const int sx = kRegionX + x, sy = kRegionY + y;
            // Points outside the screen are skipped, so on a small screen those pixels keep what
            // the buffer held before.
            if (sx >= screen.width || sy >= screen.height) continue;
            // The screen has four bytes per pixel and the buffer three, so alpha is dropped. On a
            // screen 1000 wide, the region's first pixel (198, 98) is read from byte (98 * 1000 +
            // 198) * 4 = 392792 and lands at byte 0.
            const std::size_t from = (static_cast<std::size_t>(sy) * screen.width + sx) * 4;
            const std::size_t to = (static_cast<std::size_t>(y) * screencapWidth + x) * 3;
            for (int c = 0; c < 3; ++c) screencap[to + c] = screen.rgba[from + c];
        }
    const std::string folder = pictureFolder();
    if (folder.empty()) {
        logError("There is no folder to save the screenshot in");
        co_return;
    }
    const std::string file = folder + "/" + fileName(screencapWidth, screencapHeight);
    // The file comes from the render service, not from screencap, and success is logged only when
    // it reports that the write worked.
    if (render->writeScreenshot(file)) logInfo("Screenshot saved: " + file);
}

void ProfileCapture::Describe(TypeBuilder<ProfileCapture>& t) {
    t.field("skinsCollecion", &ProfileCapture::skinsCollecion)
        .field("initialPosition", &ProfileCapture::initialPosition)
        .field("Player", &ProfileCapture::Player)
        .operation("AddGame", &ProfileCapture::AddGame);
}
