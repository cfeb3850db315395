/*
 * Switches off a level's on-screen controls, passing over list entries that refer to no object.
 */
#include "game/player/TouchControlsGroup.h"

void TouchControlsGroup::Hide() {
    for (auto& c : controls)
        if (GameObject* g = c.get()) g->setActive(false);
}

void TouchControlsGroup::Describe(TypeBuilder<TouchControlsGroup>& t) {
    t.field("controls", &TouchControlsGroup::controls).operation("Hide", &TouchControlsGroup::Hide);
}
