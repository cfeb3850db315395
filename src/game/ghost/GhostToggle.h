// A ghost switch (the pause panel's, the options panel's): a button whose label says
// whether ghosts show (the text of onKey or offKey); a click flips the preference and,
// in a level, shows or hides its ghost at once.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <string>

template <class T>
class TypeBuilder;
class ComponentRegistry;
class RichTextLabel;

class GhostToggle : public Component {
public:
    Ref<RichTextLabel> label;
    std::string onKey = "ui_ghosts_on";
    std::string offKey = "ui_ghosts_off";

    void OnEnable() override;
    void Toggle();
    void refreshLabel();

    static void Describe(TypeBuilder<GhostToggle>& t);
};

// Registers the ghost components the scenes name (GhostToggle).
void registerGhostComponents(ComponentRegistry& registry);
