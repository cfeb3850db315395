// Put on a panel: whenever the panel opens, its first control takes the keyboard and
// gamepad selection, and when it closes the selection goes with it. Menus can then be
// driven by arrows, Enter, Space, the d-pad and A from the moment they show.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

template <class T>
class TypeBuilder;

class PanelFocus : public Component {
public:
    // The control to select first; empty: the panel's first interactable widget in
    // child order.
    Ref<GameObject> firstSelected;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<PanelFocus>& t);
};
