// The lava's companion: keeps its light under the player at the lava's height
// and hangs the heat effect object in front of the main camera.
#pragma once

#include "platform/assets/TypeBuilder.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Brambel::Core::Plataforms {

class LavaController : public Component {
public:
    Ref<GameObject> LavaLight;
    Ref<GameObject> LavaCamera;
    Ref<GameObject> player;
    float currentPosY = 0;

    // Where the effect object hangs below the main camera.
    static constexpr Vec3 kCameraEffectPosition{0, -0.24f, 0.4f};

    void OnStart() override;
    void OnPhysicsStep() override;

    static void Describe(TypeBuilder<LavaController>& t);

private:
    bool looked_ = false;
};

}  // namespace Brambel::Core::Plataforms
