// The pause panel's ghost switch: a button whose label says whether ghosts show
// ("ui_ghosts_on" / "ui_ghosts_off"); a click flips the preference and shows or hides
// the level's ghost at once.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

template <class T>
class TypeBuilder;
class ComponentRegistry;
class RichTextLabel;

class GhostToggle : public Component {
public:
    Ref<RichTextLabel> label;

    void OnEnable() override;
    void Toggle();
    void refreshLabel();

    static void Describe(TypeBuilder<GhostToggle>& t);
};

// Registers the ghost components the scenes name (GhostToggle).
void registerGhostComponents(ComponentRegistry& registry);
