// A platform that spins about its own vertical axis and carries the player
// standing on it, by making itself the player's parent until the player leaves.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Brambel::Core::Plataforms {

class PlataformRotator : public Component {
public:
    // Degrees per second.
    float rotationSpeed = 1;
    bool isRotateOnStart = true;
    bool playerOnPlataform = false;
    // The player's parent before it was carried (empty: it was a root).
    Ref<GameObject> lastParent;

    void DoAction(bool action) { canRotate = action; }
    bool rotating() const { return canRotate; }

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(TypeBuilder<PlataformRotator>& t);

private:
    bool canRotate = false;
};

}  // namespace Brambel::Core::Plataforms
