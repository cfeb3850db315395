// The selection system: the currently selected widget, which keyboard and gamepad
// navigation moves and submit presses; pointer and touch clicks select and press
// what they hit.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Selectable.h"

#include <functional>
#include <string>
#include <vector>

class Engine;

class PanelFocus;

// One frame of navigation input from a device: a direction (x right, y up; the
// stick or d-pad, held), submit pressed this frame, and cancel (Escape, a pad's B)
// pressed this frame.
struct NavigationInput {
    Vec2 move{0};
    bool submit = false;
    bool cancel = false;
};

// One frame of pointer input in screen pixels.
struct PointerInput {
    bool present = false;
    Vec2 position{0};
    bool down = false, held = false, up = false;
    float scroll = 0;
};

// A widget the pointer can reach this frame, in draw order.
struct HitTarget {
    Ref<Component> component;  // a Selectable or a raycast Graphic
    UiRect screen;
    UiRect clip;
};

class EventSystem {
public:
    static constexpr float kRepeatDelay = 0.5f;
    static constexpr float kRepeatInterval = 0.1f;
    static constexpr float kDeadZone = 0.5f;

    // The engine's selection system, or null when the interface is not installed.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    Selectable* currentSelected() const;
    // Null clears the selection.
    void SetSelectedGameObject(GameObject* object);

    // Panels that open give their first control the selection, so keyboard and gamepad
    // work on them at once: the request is kept until the start of the next interface
    // step, when the panel's controls are active and laid out. `first` (when set, active
    // and interactable) is taken instead of the first interactable widget in child order.
    void focusFirstControl(GameObject& panel, GameObject* first = nullptr);
    // A panel with PanelFocus opens: it remembers what was selected before it (to give
    // it back when it closes), becomes the top of the open panels and asks for its
    // first control.
    void panelOpened(PanelFocus& focus);
    // A closing panel takes a selection inside it along and hands it back to what was
    // selected before it opened (once that can be used again), else to the panel below
    // it. With no panel left open nothing stays selected, so in play Space and A go
    // back to the game instead of pressing a hidden button.
    void panelClosed(GameObject& panel);
    // The first interactable widget under `root` (itself included), depth first in
    // child order; null when there is none.
    static Selectable* firstControlIn(GameObject& root);
    // The open panel whose controls hold `object` (the innermost), or null.
    PanelFocus* panelOf(GameObject& object) const;
    // The panel opened last that is still open, or null.
    PanelFocus* topPanel() const;
    // Cancel (Escape or a pad's B) ran the top panel's onCancel in this frame's
    // interface step, or closed an open drop-down list: game code that reads the same
    // keys leaves that press alone.
    bool cancelTaken() const { return cancelTaken_; }
    // While a control waits for a key or button of its own (the controls page taking a
    // new binding), keys and pads neither move the selection, press it nor cancel:
    // the press is the control's. The pointer still works.
    void holdNavigation(bool on) { navigationHeld_ = on; }
    bool navigationHeld() const { return navigationHeld_; }

    // The frame drawn around the selected widget, so the selection shows at a glance.
    Color highlightColor{1.0f, 0.82f, 0.25f, 1};
    float highlightWidth = 8;     // canvas units, outside the widget's rectangle
    std::string highlightSprite;  // a rounded frame texture (tools/gen-ui-textures); empty: four bars

    // Devices beyond the keyboard (gamepads, the game's own input devices).
    void addNavigationSource(std::function<NavigationInput()> source) { navSources_.push_back(std::move(source)); }
    void setPointerSource(std::function<PointerInput()> source) { pointerSource_ = std::move(source); }

    // Where navigation from `from` in a direction leads; null when nowhere.
    Selectable* findNeighbour(Selectable& from, MoveDirection d, const std::vector<Selectable*>& candidates) const;

    // One frame: navigation and pointer over this frame's targets (draw order).
    void process(Engine& engine, const std::vector<HitTarget>& targets, std::vector<Selectable*> selectables, Selectable* overlay);
    // What the pointer is over and holding (for the colour states).
    Selectable* hovered() const { return hovered_.get(); }
    Selectable* pressed() const { return pressed_.get(); }

private:
    NavigationInput gather(Engine& engine) const;
    PointerInput pointer(Engine& engine) const;
    void navigate(Engine& engine, const NavigationInput& in, const std::vector<Selectable*>& selectables);
    void pointerStep(const PointerInput& p, const std::vector<HitTarget>& targets, Selectable* overlay);

    void resolveFocus();
    // A selection that can no longer be used (hidden, not interactable, gone) while a
    // panel is open moves to the nearest usable control of that panel.
    void repairSelection();
    void cancel(const NavigationInput& in, Selectable* overlay);
    void select(Selectable* s) { SetSelectedGameObject(s ? &s->gameObject() : nullptr); }

    struct OpenPanel {
        Ref<PanelFocus> focus;
        Ref<GameObject> panel;
        Ref<GameObject> returnTo;
    };
    void prunePanels();

    Ref<GameObject> selected_;
    std::vector<OpenPanel> open_;
    // What to give the selection back to once it can be used (a closed panel's return
    // control whose own panel shows again in the same step).
    Ref<GameObject> pendingReturn_;
    // Taken from a closing panel in this step: the control that opened the next panel.
    Ref<GameObject> clearedThisStep_, clearedReturn_;
    bool cancelTaken_ = false;
    bool navigationHeld_ = false;
    Ref<GameObject> focusPanel_, focusFirst_;
    Ref<Selectable> hovered_, pressed_;
    std::vector<std::function<NavigationInput()>> navSources_;
    std::function<PointerInput()> pointerSource_;
    int heldDirection_ = -1;
    double nextRepeat_ = 0;
};
