/*
 * Builds the input services in dependency order: the keyboard first, then the input system that
 * refers to it, then the controllers unless the engine is headless; a separate call registers the
 * on-screen control components by name.
 */
#include "platform/input/InputModule.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSdlBackend.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchLookArea.h"
#include "platform/input/TouchManager.h"
#include "platform/input/TouchStick.h"

InputSystem& installInput(Engine& engine) {
    Keyboard* keyboard = engine.services().find<Keyboard>();
    // A Keyboard added earlier is kept, so code already holding it sees the same state.
    if (!keyboard) keyboard = &engine.services().emplace<Keyboard>();
    auto& input = engine.services().emplace<InputSystem>(engine, *keyboard);
    if (!engine.options().headless) openSdlGamepads(engine);
    return input;
}

void registerInputComponents(ComponentRegistry& registry) {
    registry.add<TouchManager>("TouchManager");
    registry.add<TouchStick>("TouchStick");
    registry.add<TouchLookArea>("TouchLookArea");
    registry.add<TouchButton>("TouchButton");
}
