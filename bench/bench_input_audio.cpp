// Input poll cost with three devices attached; audio mixing cost with 32 playing 3D sources.
#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchLookArea.h"
#include "platform/input/TouchManager.h"
#include "platform/input/TouchStick.h"

#include <benchmark/benchmark.h>
#include <AL/al.h>

#include <cmath>

namespace {

// A keyboard-backed device that turns held keys into the stick and button values other devices
// report. It gives the poll benchmark a third device beside the pad and the touch controls, so all
// three are live in each tick.
class KeysDevice : public InputDevice {
public:
    explicit KeysDevice(Keyboard& k) : InputDevice("Keys"), k_(k) {}
    void update(uint64_t, float) override {
        // Each axis is the positive key minus the negative one: W alone gives (0, 1), and A with D
        // gives 1 - 1 = 0, so opposite keys cancel. W with D gives (1, 1), passed on without
        // scaling to length 1.
        updateLeftStickWithValue({float(k_.held(Key::D)) - float(k_.held(Key::A)), float(k_.held(Key::W)) - float(k_.held(Key::S))});
        updateRightStickWithRawValue(Vec2(0));
        updateWithState(InputControlType::Action1, k_.held(Key::Space));
    }
    // Held by reference, not owned: the keyboard has to outlive the device.
    Keyboard& k_;
};

void InputPollThreeDevices(benchmark::State& state) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    InputSystem& input = installInput(engine);
    input.attachDevice(std::make_shared<KeysDevice>(input.keyboard()));
    input.handlePadConnect(0);
    GameObject& root = engine.activeScene().createObject("Touch");
    root.addComponent<TouchManager>();
    engine.activeScene().createObject("Stick", &root.transform()).addComponent<TouchStick>();
    engine.activeScene().createObject("Look", &root.transform()).addComponent<TouchLookArea>();
    engine.activeScene().createObject("Jump", &root.transform()).addComponent<TouchButton>();
    // One whole frame runs before the timed loop, which from then on calls only the input tick and
    // no engine frame.
    engine.runFrame(1 / 60.f);
    input.handleKey(Key::W, true);
    input.handlePadAxis(0, PadAxis::LeftX, 0.7f);
    input.handleTouch(1, TouchPhase::Down, {0.2f, 0.8f});
    float x = 0.2f;
    for (auto _ : state) {
        // Slides the touch from 0.2 to just past 0.3 in steps of 0.001, then back to 0.2, so no
        // tick sees a finger at rest. The moves reuse id 1, the id of the press above.
        x = x > 0.3f ? 0.2f : x + 0.001f;
        input.handleTouch(1, TouchPhase::Move, {x, 0.8f});
        input.runTick(1 / 60.f, 0);
        benchmark::DoNotOptimize(input.activeDevice().direction().x());
    }
}
BENCHMARK(InputPollThreeDevices);

std::shared_ptr<AudioClip> sine(float seconds) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * 48000));
    // 0.0576 radians a sample at 48,000 samples a second is 0.0576 * 48000 / 6.2832, about 440 Hz.
    // The peak of 10,000 stays inside the int16 range, so the cast can't overflow.
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(10000 * std::sin(0.0576f * float(i)));
    return std::make_shared<AudioClip>("sine", std::move(s), 1, 48000);
}

// One iteration mixes one second of sound (60 frames of 1/60 s).
void AudioMix32Sources3D(benchmark::State& state) {
    Engine engine(Engine::Options{.headless = true, .seed = 1, .echoLog = false});
    AudioSystem& audio = installAudio(engine, true);
    auto clip = sine(2.0f);
    engine.activeScene().createObject("Main Camera").addComponent<AudioListener>();
    for (int i = 0; i < 32; ++i) {
        auto& s = engine.activeScene().createObject("s").addComponent<AudioSource>();
        s.playOnAwake = false;
        s.setClip(clip);
        // The clip lasts two seconds and the benchmark mixes far more than that; without looping
        // the sources would run out and later iterations would mix fewer voices.
        s.loop = true;
        s.spatialBlend = 1;
        s.maxDistance = 40;
        // Pitches run from 0.90 to 1.09 and start over at source 20, so neighbouring sources play
        // the one shared clip at different rates.
        s.pitch = 0.9f + 0.01f * float(i % 20);
        s.transform().setPosition({std::cos(float(i)) * 10, 0, std::sin(float(i)) * 10});
        s.Play();
    }
    for (auto _ : state) {
        for (int f = 0; f < 60; ++f) audio.renderFor(1.0 / 60.0);
    }
    // Read after the loop, so a figure below 32 shows that some sources were not playing by the
    // end.
    state.counters["voices"] = double(audio.playingVoices());
}
BENCHMARK(AudioMix32Sources3D)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
