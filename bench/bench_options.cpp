// The options panel's figures: how long the frame after a quality change takes (the
// change applied at once, then that frame drawn) against a frame without a change, in
// the OptionsAndSkins scene drawn offscreen at 1280 x 720; and the size of settings.dat.
#include "game/frontend/GameOptionManager.h"
#include "game/frontend/OptionsAndSkinsTrial.h"
#include "platform/render/RenderService.h"
#include "platform/ui/Dropdown.h"
#include "playkit/ScenePlay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    ScenePlay play("OptionsAndSkins", BR_ASSET_DIR, DisplaySetup{DisplaySetup::Kind::Offscreen, 1280, 720});
    if (!play.loaded()) {
        std::fprintf(stderr, "OptionsAndSkins did not load\n");
        return 1;
    }
    Engine& e = play.engine();
    if (!e.services().get<RenderService>().hasGpu()) std::printf("(no GPU: logic only)\n");
    play.frames(10);
    GameObject* menu = play.find("Menu");
    menu->getComponent<OptionsAndSkinsTrial>()->OpenOptions();
    play.seconds(0.5f);
    auto* options = play.find("Canvas/Panel Option/Box")->getComponent<GameOptionManager>();
    Dropdown* quality = options->GraphicsDropDown.get();

    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::vector<double> change, plain, applyOnly;
    for (int i = 0; i < 40; ++i) {
        const auto t0 = Clock::now();
        play.frames(1);
        plain.push_back(ms(Clock::now() - t0));

        const auto t1 = Clock::now();
        quality->setValue(i % 2 == 0 ? 0 : 2);  // applies, stores settings.dat
        const auto t2 = Clock::now();
        play.frames(1);
        change.push_back(ms(Clock::now() - t1));
        applyOnly.push_back(ms(t2 - t1));
    }
    std::printf("frame without a change: %.2f ms (median of %zu)\n", median(plain), plain.size());
    std::printf(
        "quality change applied and its frame drawn: %.2f ms (median; of which the change itself, "
        "with the write of settings.dat, %.3f ms)\n",
        median(change), median(applyOnly));
    const auto size = std::filesystem::file_size(play.dataDir() / "settings.dat");
    std::printf("settings.dat: %ju bytes\n", static_cast<std::uintmax_t>(size));
    return 0;
}
