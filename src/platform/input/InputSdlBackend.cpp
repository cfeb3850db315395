/*
 * Translates SDL events into calls on the InputSystem and keeps the opened game controllers.
 * openSdlGamepads stores an SdlGamepads object among the engine's services, and
 * handleSdlInputEvent looks it up again for each event. A controller is opened when its "added"
 * event arrives and given a slot; its later events carry an SDL instance id, which is mapped back
 * to that slot. Mouse positions are converted to window fractions on the way, the same scale in
 * which SDL reports fingers. Without an InputSystem no event is handled.
 */
#include "platform/input/InputSdlBackend.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchManager.h"

#include <SDL.h>
#include <fmt/format.h>

#include <map>

namespace {

PadKind kindOf(SDL_GameControllerType type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE: return PadKind::Xbox;
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return PadKind::PlayStation;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return PadKind::Nintendo;
        default: break;
    }
#if SDL_VERSION_ATLEAST(2, 24, 0)
    // The Joy-Con types exist only from SDL 2.24 on, so they can't be cases of the switch above
    // when building against an older SDL.
    if (type == SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT || type == SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT ||
        type == SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR)
        return PadKind::Nintendo;
#endif
    return PadKind::Generic;
}

// Open controllers by SDL instance id, with the service slot each one took.
class SdlGamepads {
public:
    ~SdlGamepads() {
        // Controllers are closed while the subsystem is still running. It is quit only if
        // openSdlGamepads managed to start it, which keeps SDL's init count balanced.
        for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
        if (opened_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    bool opened_ = false;
    struct Pad {
        SDL_GameController* controller;
        int slot;
    };
    std::map<SDL_JoystickID, Pad> pads_;

    // Takes a device index, which is valid only for the "added" event and shifts as devices come
    // and go. Everything after that goes by the instance id, which stays the same while the
    // controller is connected.
    void added(InputSystem& input, int deviceIndex) {
        if (!SDL_IsGameController(deviceIndex)) return;
        SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
        if (!gc) {
            logWarning(fmt::format("A gamepad couldn't be opened: {}", SDL_GetError()));
            return;
        }
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
        // SDL counts how often a controller is opened, so this close gives back only the extra
        // reference and the pad already in the map keeps working.
        if (pads_.count(id)) {
            SDL_GameControllerClose(gc);
            return;
        }
        // Takes the lowest free slot: with 0 and 2 in use the new pad gets 1. Asking the service
        // rather than pads_ also skips slots held by scripted pads, for which connectPad would
        // return the existing device.
        int slot = 0;
        while (input.pad(slot)) ++slot;
        const char* name = SDL_GameControllerName(gc);
        bool rumble = SDL_GameControllerHasRumble(gc) == SDL_TRUE;
        // The rumble callback keeps the raw controller pointer, so the controller has to stay open
        // for as long as the device may call it. SDL may have no name for the pad, hence the
        // fallback.
        GamepadDevice& device = input.connectPad(
            slot, name ? name : "Gamepad",
            [gc](float low, float high) {
                // SDL caps one request at 0xFFFF ms; stopping sends zeros.
                Uint32 ms = (low > 0 || high > 0) ? 0xFFFF : 0;
                // Scales 0 to 1 onto SDL's 16-bit range: 0.5 becomes 32767 and 1.0 becomes 65535.
                // Anything above 1 would not fit into a Uint16.
                SDL_GameControllerRumble(gc, static_cast<Uint16>(low * 0xFFFF), static_cast<Uint16>(high * 0xFFFF), ms);
            },
            rumble);
        device.setKind(kindOf(SDL_GameControllerGetType(gc)));
        pads_[id] = {gc, slot};
    }
    void removed(InputSystem& input, SDL_JoystickID id) {
        auto it = pads_.find(id);
        if (it == pads_.end()) return;
        // The disconnect stops the vibration, which can still reach the controller through the
        // rumble callback, so it has to come before the close.
        input.handlePadDisconnect(it->second.slot);
        SDL_GameControllerClose(it->second.controller);
        pads_.erase(it);
    }
    int slotOf(SDL_JoystickID id) const {
        auto it = pads_.find(id);
        return it == pads_.end() ? -1 : it->second.slot;
    }
};

Vec2 windowFraction(Uint32 windowId, int x, int y) {
    int w = 0, h = 0;
    // An unknown window leaves the size at 0, and the result is then 0 instead of a division by
    // zero. In a 1280 by 720 window, (320, 180) gives (0.25, 0.25). Relative motion goes through
    // here too and keeps its sign.
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    return {w > 0 ? static_cast<float>(x) / static_cast<float>(w) : 0.f, h > 0 ? static_cast<float>(y) / static_cast<float>(h) : 0.f};
}

Key keyOf(SDL_Scancode sc) {
    if (sc == SDL_SCANCODE_AC_BACK) return Key::Escape;
    // Relies on Key using the same numbers as SDL's scancodes.
    return static_cast<Key>(static_cast<int>(sc));
}

MouseButton mouseButtonOf(Uint8 b) {
    return b == SDL_BUTTON_RIGHT ? MouseButton::Right : b == SDL_BUTTON_MIDDLE ? MouseButton::Middle : MouseButton::Left;
}

}  // namespace

void openSdlGamepads(Engine& engine) {
    auto& pads = engine.services().emplace<SdlGamepads>();
    // Buttons by their place on the pad, not by their label: "a" is the bottom face
    // button on every pad (the menus' confirm), whatever it is called on it.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // On failure the SdlGamepads service stays in place, empty and with opened_ false, so its
    // destructor doesn't quit a subsystem that never started.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        logWarning(fmt::format("Gamepads are not available: {}", SDL_GetError()));
        return;
    }
    pads.opened_ = true;
}

bool handleSdlInputEvent(Engine& engine, const SDL_Event& e) {
    InputSystem* input = engine.services().find<InputSystem>();
    if (!input) return false;
    SdlGamepads* pads = engine.services().find<SdlGamepads>();
    switch (e.type) {
        case SDL_KEYDOWN:
            // Auto-repeat of a held key is swallowed, so holding it counts as one press.
            if (!e.key.repeat) input->handleKey(keyOf(e.key.keysym.scancode), true);
            return true;
        case SDL_KEYUP: input->handleKey(keyOf(e.key.keysym.scancode), false); return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches that SDL also reports as mouse clicks come through the finger events.
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            input->handleMouseButton(mouseButtonOf(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                                     windowFraction(e.button.windowID, e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            input->handleMouseMove(windowFraction(e.motion.windowID, e.motion.x, e.motion.y),
                                   windowFraction(e.motion.windowID, e.motion.xrel, e.motion.yrel));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Down : e.type == SDL_FINGERUP ? TouchPhase::Up : TouchPhase::Move;
            // SDL already reports finger positions as fractions of the window, so they need no
            // windowFraction.
            input->handleTouch(static_cast<int>(e.tfinger.fingerId), phase, {e.tfinger.x, e.tfinger.y});
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (pads) pads->added(*input, e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pads) pads->removed(*input, e.cdevice.which);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            int slot = pads ? pads->slotOf(e.caxis.which) : -1;
            // The slot is -1 for a controller that was never opened or is already removed. The
            // bound is checked before the cast, so axes PadAxis doesn't know are dropped.
            if (slot >= 0 && e.caxis.axis < static_cast<Uint8>(PadAxis::Count))
                input->handlePadAxis(slot, static_cast<PadAxis>(e.caxis.axis), static_cast<float>(e.caxis.value) / 32767.0f);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            int slot = pads ? pads->slotOf(e.cbutton.which) : -1;
            if (slot >= 0 && e.cbutton.button < static_cast<Uint8>(PadButton::Count))
                input->handlePadButton(slot, static_cast<PadButton>(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        // A phone's app switch, a hidden browser tab (SDL's emscripten back end reports it
        // as the window hidden) or a minimised window.
        case SDL_APP_WILLENTERBACKGROUND: input->handleHidden(); return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                input->handleHidden();
                return true;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input->handleFocusLost();
                return true;
            }
            // A height of 0 is skipped because it would divide by zero; 1920 by 1080 gives about
            // 1.78. The event still returns false, so the caller can handle the resize as well.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && e.window.data2 > 0)
                if (TouchManager* tm = input->touchManager())
                    tm->aspect = static_cast<float>(e.window.data1) / static_cast<float>(e.window.data2);
            return false;
        default: return false;
    }
}
