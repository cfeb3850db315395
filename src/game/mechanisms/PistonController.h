// The push zone of a piston: while active, every body inside its trigger volume
// starts each physics step from rest and is pushed along the zone's right axis.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"

namespace Brambel::Core::Plataforms {

class PistonController : public Component {
public:
    bool isActive = false;
    float force = 20;

    // Flips the zone on or off (bound to the piston's onPressedEvent in the
    // scene).
    void SetActive() { isActive = !isActive; }

    void OnTriggerEnter(Collider& other) override { push(other); }
    void OnTriggerStay(Collider& other) override { push(other); }

    static void Describe(TypeBuilder<PistonController>& t);

private:
    void push(Collider& other);
};

}  // namespace Brambel::Core::Plataforms
