// Put on a panel: whenever the panel opens, its first control takes the keyboard and
// gamepad selection, and when it closes the selection goes back to what was selected
// before it opened. Up and Down walk the panel's controls in its navigation order, a
// control that stops being usable hands the selection to its neighbour in that order,
// and cancel (Escape, a pad's B) runs the panel's onCancel. Menus can then be driven
// by arrows, Enter, Space, Escape, the d-pad, A and B from the moment they show.
#pragma once

#include "platform/assets/Event.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

template <class T>
class TypeBuilder;
class Selectable;

class PanelFocus : public Component {
public:
    // The control to select first; empty: the first usable control in the order.
    Ref<GameObject> firstSelected;
    // The navigation order of Up and Down (hidden and not interactable entries are
    // skipped); empty: Up and Down go to the nearest control that way, as Left and
    // Right always do (a row of buttons).
    std::vector<Ref<GameObject>> order;
    // What cancel does while this is the top open panel (empty: nothing, the press is
    // still taken so it reaches no panel below).
    Event onCancel;

    void OnEnable() override;
    void OnDisable() override;

    // Every control of the order (without one, the panel's controls in child order,
    // depth first), usable or not, so that a hidden one still has a place to hand the
    // selection on from.
    std::vector<Selectable*> controls() const;
    // `s` has a place in the explicit order.
    bool inOrder(const Selectable& s) const;
    // The control after (`step` 1) or before (-1) `from` in the order that can be
    // used now; null at the end.
    Selectable* next(const Selectable& from, int step) const;
    // The first selected control when usable, else the first usable one in the order.
    Selectable* firstUsable() const;
    static bool usable(const Selectable* s);

    static void Describe(TypeBuilder<PanelFocus>& t);
};
