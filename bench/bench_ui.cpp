// What the interface costs per frame (a screen of 200 labelled buttons) and what the
// tweening service costs with 1,000 tweens running.
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"
#include "platform/tween/TweenModule.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <vector>

namespace {

constexpr int kWidgets = 200;

// A 20 x 10 grid of buttons, each an image with a text label as its child.
std::vector<Text*> buildScreen(Engine& engine) {
    GameObject& canvas = engine.activeScene().createObject("Canvas");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>();
    std::vector<Text*> labels;
    for (int i = 0; i < kWidgets; ++i) {
        GameObject& b = engine.activeScene().createObject(fmt::format("Button {}", i), &canvas.transform());
        auto& rt = b.addComponent<RectTransform>();
        rt.anchoredPosition = {-855 + (i % 20) * 90.0f, 450 - (i / 20) * 100.0f};
        rt.sizeDelta = {84, 60};
        b.addComponent<Image>();
        b.addComponent<Button>();
        GameObject& l = engine.activeScene().createObject("Label", &b.transform());
        l.addComponent<RectTransform>().stretchToParent();
        auto& text = l.addComponent<Text>();
        text.text = fmt::format("Item {}", i);
        text.fontSize = 22;
        text.alignment = TextAlign::MiddleCenter;
        labels.push_back(&text);
    }
    return labels;
}

void runUi(benchmark::State& state, bool changingText) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    UiSystem& ui = installUi(engine);
    CountingPainter painter;
    ui.setPainter(&painter);
    std::vector<Text*> labels = buildScreen(engine);
    engine.runFrame(1 / 60.f);  // glyphs into the atlas before timing
    int frame = 0;
    size_t drawCalls = 0, glyphs = 0;
    for (auto _ : state) {
        if (changingText)
            for (size_t i = 0; i < labels.size(); ++i) labels[i]->setText(fmt::format("{} {}", i, frame));
        painter.reset();
        engine.runFrame(1 / 60.f);
        drawCalls = painter.drawCalls();
        glyphs = painter.glyphs;
        ++frame;
    }
    state.counters["drawCalls"] = double(drawCalls);
    state.counters["glyphs"] = double(glyphs);
    ui.setPainter(nullptr);
}

// Layout, selection and painting of 200 labelled buttons through the counting painter.
void BM_UiFrame200Widgets(benchmark::State& state) { runUi(state, false); }
BENCHMARK(BM_UiFrame200Widgets)->Unit(benchmark::kMicrosecond);

// The same with every label's text changed each frame (counters, timers).
void BM_UiFrame200WidgetsChangingText(benchmark::State& state) { runUi(state, true); }
BENCHMARK(BM_UiFrame200WidgetsChangingText)->Unit(benchmark::kMicrosecond);

// One update of 1,000 endless tweens on position, scale and rotation.
void BM_TweenUpdate1000(benchmark::State& state) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    Tweens& tweens = installTween(engine);
    for (int i = 0; i < 1000; ++i) {
        GameObject& o = engine.activeScene().createObject(fmt::format("Box {}", i));
        TweenOptions opt{.ease = Ease::InOutQuad, .pingPong = true};
        switch (i % 3) {
            case 0: tweens.moveLocal(o, {float(i), 5, 0}, 2, opt); break;
            case 1: tweens.scale(o, {2, 2, 2}, 1.5f, opt); break;
            default: tweens.rotate(o, {0, 180, 0}, 3, opt); break;
        }
    }
    for (auto _ : state) tweens.update(1 / 60.f, 1 / 60.f);
    state.counters["running"] = double(tweens.runningCount());
}
BENCHMARK(BM_TweenUpdate1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
