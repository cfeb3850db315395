#include "platform/app/MainLoop.h"

#include <emscripten.h>

#include <utility>

namespace {

std::function<bool()>& current() {
    static std::function<bool()> frame;
    return frame;
}

void oneFrame() {
    if (current()()) return;
    emscripten_cancel_main_loop();
    current() = nullptr;
}

}  // namespace

void runMainLoop(std::function<bool()> frame) {
    current() = std::move(frame);
    // 0 frames a second: the browser's own frame callback; no simulated infinite loop, so
    // main returns and the runtime stays (the page keeps running without exiting).
    emscripten_set_main_loop(oneFrame, 0, 0);
}
