// A watcher that turns about the vertical axis to face its target, but only
// within a window of headings; outside it, it holds the last heading that was
// inside.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Brambel::Core::Plataforms {

class Tracker : public Component {
public:
    // What to face. Left empty in a level (the character is made when the level
    // starts), it is the object tagged "Player".
    Ref<GameObject> target;
    float min = 20;   // exclusive, degrees
    float max = 180;  // inclusive, degrees
    float lastangle = 0;

    void OnPhysicsStep() override;

    static void Describe(TypeBuilder<Tracker>& t);
};

}  // namespace Brambel::Core::Plataforms
